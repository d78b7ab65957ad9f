#pragma once
#include <string>
#include <string_view>

#include "level/level_figures.hpp"
#include "platform/instance.hpp"
#include "roles/play_mode.hpp"

namespace hopland {

// The per-room controller. In a level room it restores the run's lives,
// score and coins for the mode being played, knows the room's best score,
// starts the room's fade-in and draws the heads-up display; in every room
// it keeps the advertisement-ready flags up to date; in the main menu and
// the settings screen it asks the advertising consent question shortly
// after the room opens.
class LevelControl final : public Instance, public PlayMode {
 public:
  static constexpr int kConsentCountdown = 0;
  // Long enough for the menu's own fade-in to be under way before a dialog
  // covers it.
  static constexpr int kConsentDelay = 30;
  static constexpr double kFadeOutStep = 0.01;  // 100 frames from opaque to gone
  static constexpr double kFadeInStep = 0.1;

  double easy = 1;        // 1 single-level mode, 0 classic mode
  double best_score = 0;  // the room's best score; 0 outside level rooms
  double dissapear = 0;   // 1 once the level has ended: the display fades out
  double fadein = 1;      // 1 until the room's fade-in has been started
  double hud_alpha = 1;   // opacity of the whole display

  void create() override;
  void room_start() override;
  void step() override;
  void countdown(int index) override;
  void async_event(const AsyncEvent& event) override;
  void notify(std::string_view what) override;
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override;
  [[nodiscard]] bool classic() const override { return easy == 0; }

  // The three texts of the display as they read now: centre, right, left.
  struct HudTexts {
    std::string score, coins, left;
  };
  [[nodiscard]] HudTexts hud_texts() const;
  // The display is shown in level rooms only.
  [[nodiscard]] bool shows_hud() const;
  // The level's figures as they stand now.
  [[nodiscard]] LevelFigures figures() const;

 private:
  LevelHoldings at_start_;  // what the level held on its first frame
  bool counted_ = false;
  double play_frames_ = 0;  // frames played, pauses left out
  void restart_for_room();
  void read_best_score();
};

}  // namespace hopland
