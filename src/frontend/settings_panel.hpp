#pragma once
#include <string>

#include "core/player_settings.hpp"
#include "platform/instance.hpp"

namespace hopland {

// The settings screen's card, in the result panels' style: a ribbon with the
// screen's name and three pages chosen by tabs under it.
//   - OPTIONS: music and effects volume, the touch controls' size and
//     opacity (a step down and a step up each) and "reduce flashing";
//   - CONTROLS: the keyboard key and the pad button of each action (a tap,
//     a click, Enter or pad A on a cell waits for the new one) and a button
//     that gives every action its default back;
//   - CREDITS: the Credits block of the room on a dark board over the whole
//     card (the block is as tall as the screen), the tabs away and a close
//     button that brings the options back.
// Every change is written to the save at once and put to work: the volumes
// and the bindings now, the touch controls and the blink in the next level.
// It makes its own buttons; their places are given here, on the 960 × 540
// screen the menu rooms are laid out on.
class SettingsPanel final : public Instance {
 public:
  // Pages and options, by number (the page is a field of the dump).
  static constexpr int kOptions = 0, kControls = 1, kCredits = 2;
  static constexpr int kMusic = 0, kEffects = 1, kTouchSize = 2, kTouchOpacity = 3;
  static constexpr int kPages = 3;
  static constexpr int kOptionCount = 4;

  // Places on the laid-out screen (the panel stands at its middle).
  static constexpr double kTabY = 104;
  static constexpr double kTabX[kPages] = {265, 480, 695};
  static constexpr double kOptionRowY[5] = {176, 248, 320, 392, 464};
  static constexpr double kMinusX = 460, kPlusX = 760, kValueX = 610;
  static constexpr double kLabelX = 180;
  static constexpr double kHeaderY = 150;
  static constexpr double kBindingRowY[kPlayActionCount] = {192, 248, 304, 360, 416};
  static constexpr double kKeyCellX = 470, kPadCellX = 690;
  static constexpr double kRestoreY = 480;
  static constexpr double kCloseX = 762, kCloseY = 112;

  double page = kOptions;

  void create() override;
  void room_start() override;
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override;

  void show_page(int p);
  [[nodiscard]] const PlayerSettings& settings() const { return settings_; }
  // One step of an option (volumes by 10 %, sizes and opacities by 10 %).
  void step_option(int option, int steps);
  void toggle_flashing();
  void restore_default_controls();
  // The next key or pad button the player presses goes to the action.
  void start_capture(PlayAction action, bool pad);
  [[nodiscard]] bool waiting_for(PlayAction action, bool pad) const;
  // Called by the capture: false for a key or button no action may have.
  bool bind_key(PlayAction action, KeyCode code);
  bool bind_pad(PlayAction action, int button);
  void capture_ended();
  // The option's value as the screen shows it ("70%").
  [[nodiscard]] std::string option_text(int option) const;
  [[nodiscard]] double option_value(int option) const;

 private:
  void make_buttons();
  void keep();
  void draw_options(Canvas& canvas) const;
  void draw_controls(Canvas& canvas) const;

  PlayerSettings settings_;
  int capture_action_ = -1;
  bool capture_pad_ = false;
};

}  // namespace hopland
