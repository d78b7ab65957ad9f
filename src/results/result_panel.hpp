#pragma once
#include <array>
#include <string>

#include "platform/instance.hpp"

namespace hopland {

// What both result panels share: they open inside the level room over the
// play field, count toward the next interstitial (every third panel shows
// one when it is ready), slide down from above the view into its upper half
// and show the run's score and coins, read every frame, so a doubling of the
// coins shows at once. Each makes its own row of buttons, which follow it.
class ResultPanel : public Instance {
 public:
  static constexpr double kPictureScale = 0.8;
  static constexpr double kSlideFactor = 0.05;
  static constexpr double kRestAboveMiddle =
      100;  // the panel rests this far above the view's middle
  static constexpr int kInterstitialEvery = 3;
  // The star row and the two text lines, from the panel's position.
  static constexpr std::array<double, 3> kStarX{-190, -20, 150};
  static constexpr double kStarY = -95;
  static constexpr double kSlotScale = 1.2;
  static constexpr double kTextX = -20, kScoreY = -10, kCoinsY = 80;
  static constexpr Color kTextColour{64, 11, 3};
  static constexpr Color kTextShadowColour{217, 117, 80};
  static constexpr double kShadowDx = 2, kShadowDy = 3;

  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;

  // The panel and its buttons are laid out for a 1280 × 720 view; a smaller
  // view (a phone shows 640 × 296 to 640 × 360, a tablet 640 × 480) draws
  // all of it at the scale that fits it whole, so nothing leaves the screen.
  static constexpr double kLayoutWidth = 1280, kLayoutHeight = 720;
  static constexpr double kTopMargin = 0.02;  // of half the view's height, above the banner
  [[nodiscard]] double layout_scale() const;

  // Where the panel comes to rest: T = view top + view height / 2 - 100.
  [[nodiscard]] double rest_y() const;
  // The growth (0..1) of star slot 0..2; the failure panel has none.
  [[nodiscard]] virtual double star_scale(int) const { return 0; }

 protected:
  virtual void create_buttons() = 0;

 private:
  void count_toward_interstitial();
  void place_in_view();
};

// The completion panel of single-level mode: the stars earned grow in one
// after another, 45 frames apart, each with a chime.
class LevelComplete final : public ResultPanel {
 public:
  static constexpr int kStarDelay = 45;
  static constexpr int kGrowFrames = 30;
  // Countdowns 1..3 start the stars; 0 is left free.
  static constexpr int kFirstStarCountdown = 1;

  double goal_stars = 1;  // 1..3
  std::array<double, 3> growing{0, 0, 0};
  std::array<double, 3> scale{0, 0, 0};

  void create() override;
  void countdown(int index) override;
  void step() override;
  void fields(FieldVisitor& v) override;
  [[nodiscard]] double star_scale(int i) const override { return scale.at(i); }

 protected:
  void create_buttons() override;
};

// The failure panel, in both modes: it also keeps the level's best score.
class LevelFailed final : public ResultPanel {
 public:
  void create() override;

 protected:
  void create_buttons() override;

 private:
  void raise_best_score();
};

// Whichever panel stands in the room, or null.
[[nodiscard]] ResultPanel* result_panel(const Room& room);

}  // namespace hopland
