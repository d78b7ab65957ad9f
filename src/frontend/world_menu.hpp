#pragma once
#include <array>
#include <string_view>

#include "core/save_store.hpp"
#include "frontend/button.hpp"

namespace hopland {

// The world menus World1MenuRoom .. World6MenuRoom, one per world of five
// levels: the world's panel with its classic highscore and stars, the go
// button that starts a classic run of the world, and two arrows to the
// neighbouring worlds. Each button takes its world from the room it stands
// in, unless its `world` field names one.

// World 1..6 of a world menu room's name, else 0.
[[nodiscard]] int world_of_menu_room(std::string_view room);

// World 2..6 opens once the world before it has been finished in classic
// mode; world 1 is always open. Each world looks only at its predecessor.
[[nodiscard]] bool world_open(const SaveStore& save, int world);

// Starts a classic run of the world: single-level mode off, a run to
// resume, two lives, the world's first level and its score and coins at 0,
// all in one opening.
void start_classic_run(SaveStore& save, int world);

// The go button: one frame after creation it shows itself open or locked;
// an open one starts the world's classic run at its first level.
class GoButton final : public CommonButton {
 public:
  static constexpr int kOpenFrame = 0, kLockedFrame = 1;
  static constexpr int kLookCountdown = 0;
  double world = 0;  // 0: the room's world
  double open = 0;

  void countdown(int index) override;
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override;

 protected:
  void on_create() override;
  void on_release() override;
  [[nodiscard]] std::string fallback_label() const override;
};

// The arrow to the previous world (the one placed at x = 192) or the next
// one, going round from world 6 to world 1 and back. Larger than the other
// buttons, it rests at 1.5 and presses to 1.3.
class NextPreviousButton final : public CommonButton {
 public:
  static constexpr double kPreviousX = 192;
  static constexpr int kPreviousFrame = 0, kNextFrame = 1;
  double world = 0;  // 0: the room's world
  double previous = 0;

  [[nodiscard]] ButtonLook look() const override;
  void fields(FieldVisitor& v) override;
  // The world the arrow leads to from world 1..6.
  [[nodiscard]] static int target_world(int world, bool previous);

 protected:
  void on_create() override;
  void on_release() override;
  [[nodiscard]] std::string fallback_label() const override;
};

// The world's panel: its picture, "Highscore:" with the world's best
// classic result, and three stars: the first for the world finished in
// classic mode, the second for a highscore of 40000, the third for 80000.
// It has no action and never takes the highlight.
class WorldButton final : public ClassicScrollButton {
 public:
  static constexpr double kSecondStar = 40000, kThirdStar = 80000;
  double world = 0;  // 0: the room's world
  std::array<double, 6> completed{};
  std::array<double, 6> highscore{};

  // Filled stars of a world's completed key and highscore.
  [[nodiscard]] static int stars_of(double completed, double highscore);
  [[nodiscard]] int shown_world() const;

  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override;

 protected:
  void on_create() override;
  [[nodiscard]] std::string fallback_label() const override { return ""; }
};

}  // namespace hopland
