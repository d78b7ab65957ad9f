#pragma once
#include <array>
#include <string>

#include "platform/instance.hpp"

namespace hopland {

// The pause menu: a panel that drops in over a darkened, frozen level with
// four actions (resume, restart, switch the controls for the next level
// start, quit to the menu) and the sound toggle beside it.
//
// Freezing: as it is made, every visible object of the play field's kinds
// leaves a still copy (a Dummy); one frame later everything but the panel
// is switched off and the copies, the player, the level's controller, the
// on-screen controls and the panel's own buttons are switched on again, so
// the picture stays while nothing moves. Resuming removes the copies,
// switches everything on, brings back a frame-skip governor and lets the
// panel fly off upwards.
//
// The panel is laid out on the 1280 × 720 reference screen and drawn at the
// controls' scale of the view (see ControlsFrame); the action zones are
// measured from its top-left corner on the reference.
class PauseMenu final : public Instance {
 public:
  static constexpr int kFreezeCountdown = 0;
  static constexpr double kPanelWidth = 424;
  static constexpr double kPanelHeight = 680;
  static constexpr double kEase = 0.15;
  static constexpr double kLeaveAcceleration = 5;
  static constexpr double kGoneAbove = -1000;  // on the reference screen
  static constexpr double kMessageShown = 2;   // 50 frames fully shown, 50 fading
  static constexpr double kMessageFade = 0.02;
  static constexpr double kDarkness = 0.75;
  static constexpr double kDarkStep = 0.025;
  // The controls message stands in the panel's header, where it covers
  // no button.
  static constexpr double kMessageX = 212, kMessageY = 110;
  static constexpr double kMessageHalfWidth = 190, kMessageHalfHeight = 34;
  // The level's figures stand on a card right of the panel, the sound toggle
  // left of its header (all on the reference screen).
  static constexpr double kFiguresGap = 28, kFiguresTop = 190, kFiguresSize = 300;
  static constexpr double kMuteGap = 84, kMuteY = 118, kMuteScale = 1.1;
  static constexpr const char* kRestartToChange = "RESTART THE LEVEL TO CHANGE THEM";

  // An action zone, relative to the panel's top-left corner.
  struct Zone {
    double left, top, right, bottom;
  };
  static constexpr double kZoneLeft = 31, kZoneRight = 393;
  static constexpr Zone kResumeZone{kZoneLeft, 217, kZoneRight, 315};
  static constexpr Zone kRestartZone{kZoneLeft, 330, kZoneRight, 426};
  static constexpr Zone kControlsZone{kZoneLeft, 446, kZoneRight, 549};
  static constexpr Zone kMenuZone{kZoneLeft, 556, kZoneRight, 650};

  double activate = 0;       // 1 once the resume step ran
  std::string text;          // the message; its lines end in CR LF
  double message_alpha = 0;  // the message's opacity, 0 to 2 (field "alpha")
  double alpha2 = 0;         // the darkening's opacity, 0 to 0.75
  double ac = 1;             // 1 while the darkening rises, 0 once resumed

  void create() override;
  void countdown(int index) override;
  void step() override;
  void end_step() override;
  void draw(Canvas& canvas) override;
  void draw_screen(Canvas& canvas) override;
  void fields(FieldVisitor& v) override;

  // The four actions; the panel's buttons call them.
  void resume();
  void restart();
  void toggle_controls();
  void quit_to_menu();

  // Play is paused and the panel has not been resumed from.
  [[nodiscard]] bool open() const;
  [[nodiscard]] double scale() const { return xscale; }
  // Centre of a zone in room units, where the panel stands now.
  [[nodiscard]] double zone_centre_x(const Zone& z) const;
  [[nodiscard]] double zone_centre_y(const Zone& z) const;

 private:
  void make_buttons();
  void freeze();
  void resume_step();
  void place_buttons();
  void leave();
  void place_mute();
  void draw_figures(Canvas& canvas) const;

  std::array<InstanceId, 4> buttons_{};
};

}  // namespace hopland
