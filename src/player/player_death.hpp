#pragma once
#include <string>

#include "platform/instance.hpp"
#include "player/figure_drawing.hpp"

namespace hopland {

// The dead player: the body hops up and falls out of the view while the
// death is recorded in the save, the level's display is sent away and, a
// second later, the level-failed panel opens. In a classic run it also
// takes a life and the player's size and throwing for the next attempt.
class PlayerDeath final : public Instance {
 public:
  static constexpr int kPositionCountdown = 0;
  static constexpr int kFailureCountdown = 1;
  static constexpr int kLifeLossCountdown = 2;
  static constexpr int kPositionDelay = 1;  // one frame into the hop
  static constexpr int kFailureDelay = 60;
  static constexpr int kLifeLossDelay = 150;
  static constexpr double kHopSpeed = -18;
  static constexpr double kHopGravity = 1;

  // The dead pose's four layers, taken from the Player.
  std::string spritedead, costumedead, spriteheaddead, costumeheaddead;

  void create() override;
  void countdown(int index) override;
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override;

 private:
  void take_from_player();
  void record_death_position();
  void open_failure_panel();
  [[nodiscard]] bool in_classic_run() const;
  void lose_life_in_classic_run();

  FigureArt art_;
};

}  // namespace hopland
