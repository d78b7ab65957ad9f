#pragma once
#include "platform/instance.hpp"

namespace hopland {

struct PlayedLevel;
class SaveStore;

// The end of a level. The first time the player reaches it the level is
// won: control stops, the enemies on screen die, and as the flag finishes
// rising (30 frames later) the result is saved — stars, the star balance,
// the next level's unlock, the best score and the power state carried on —
// and the game services hear of it. 90 frames after the touch the game
// moves on: the completion panel in single-level mode, the next level or
// the next world's menu in a classic run. A classic run's carry-over is
// saved with the result, so that no moment between the two exists on disk.
class Goal final : public Instance {
 public:
  static constexpr int kEndCountdown = 0;
  static constexpr int kEndDelay = 90;
  // The flag rises through its six pictures at 0.2 a frame: 30 frames.
  static constexpr double kRiseSpeed = 0.2;
  static constexpr int kRiseFrames = 30;
  static constexpr double kRaisedFrame = 5;
  static constexpr double kOneStar = 2;  // the star key of a level finished with one star

  double activated = 0;
  double stars = kOneStar;

  void create() override;
  void step() override;
  void end_step() override;
  void countdown(int index) override;
  void fields(FieldVisitor& v) override {
    v.field("activated", activated);
    v.field("stars", stars);
  }

  // 1 once the result has been saved.
  [[nodiscard]] bool completed() const { return completed_; }

 private:
  void touch(Instance& player);
  void complete();
  // The level's own records; returns the star key as it stood before.
  double save_level_result(SaveStore& save, const PlayedLevel& level, bool classic);
  void request_review();
  void end_classic_level(const PlayedLevel& level);
  // The classic run's carry-over: the score and coins into the next level,
  // or at a world's end its highscore and the run closed.
  void record_classic_run(SaveStore& save, const PlayedLevel& level);

  int rise_ = 0;  // frames the flag has been rising
  bool completed_ = false;
};

}  // namespace hopland
