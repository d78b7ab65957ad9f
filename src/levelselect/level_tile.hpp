#pragma once
#include <string>

#include "frontend/button.hpp"

namespace hopland {

// One level of the level select: a common button showing the level number
// and, below it, the best star result (TileStars). A tap on an unlocked
// tile plays the level in single-level mode; a drag that ends on it does
// not. The tiles set themselves up one frame after the room starts, all
// together in ascending level number, after the first visit's conversion
// of an older save.
class LevelTile final : public CommonButton {
 public:
  // Frames of the tile's art: a tutorial's tile open and locked, then each
  // world's, open and locked, in its world's colours and with its emblem.
  static constexpr int kUnlockedFrame = 0;
  static constexpr int kLockedFrame = 1;
  [[nodiscard]] static int frame_for(double level, bool open);
  // The star indicator stands this far below the tile's centre.
  static constexpr double kStarsBelow = 95;
  // A tap may see the list move by less than this since the press.
  static constexpr double kTapSlack = 3;
  // Countdowns run in index order within a frame: the one that clears the
  // conversion flag comes first, so when the set-up starts it, it fires in
  // the next frame.
  static constexpr int kConversionDoneCountdown = 0;
  static constexpr int kSetUpCountdown = 1;

  double level = 0;   // 1..36, set where the room is laid out
  std::string rm;     // the room the tile plays; "" for 36
  std::string nivel;  // the tile's star key
  double unlocked = 0;
  double viewx = 0;  // the scroller's offset at the last press anywhere

  void countdown(int index) override;
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override;

  // Takes the tile's room, key and look from its level and the key's value.
  void set_up(double key_value);
  [[nodiscard]] bool is_set_up() const { return set_up_; }

 protected:
  void on_create() override;
  void on_release() override;
  [[nodiscard]] std::string fallback_label() const override;

 private:
  bool set_up_ = false;
};

// The best result of an unlocked tile: picture index − 1 of a strip of
// four (no star yet, one, two, three stars), index being the tile's key.
class TileStars final : public Instance {
 public:
  double index = 1;
  void create() override;
  void step() override;
  void fields(FieldVisitor& v) override { v.field("index", index); }
};

// The level select's back button.
class LevelExit final : public CommonButton {
 protected:
  void on_create() override { goes_back = 1; }
  void on_release() override;
  [[nodiscard]] std::string fallback_label() const override { return "BACK"; }
};

// Sets up every tile of the room that is not yet, in ascending level
// number, running the first visit's conversion before any tile reads its
// key. Returns whether the conversion ran.
bool set_up_level_tiles(Room& room);

}  // namespace hopland
