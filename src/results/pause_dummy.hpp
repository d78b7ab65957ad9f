#pragma once
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/instance.hpp"

namespace hopland {

// A still copy of an object while the game is paused: where it stood and
// how it looked when the pause began. It does nothing else. The picture is
// kept as the very draw calls the object made, so an object drawn in
// several layers (a walker's feet, a goal's flag) is kept whole.
class Dummy final : public Instance {
 public:
  // What `original` draws now; empty when it draws nothing, so that there
  // is nothing to keep.
  [[nodiscard]] static std::vector<DrawCmd> picture_of(Instance& original);
  // Takes the place and looks of `original`: position, picture, picture
  // index, scales, angle, opacity and depth, and its picture.
  void copy(const Instance& original, std::vector<DrawCmd> picture);
  void draw(Canvas& canvas) override;

  [[nodiscard]] const std::vector<DrawCmd>& picture() const { return picture_; }

 private:
  std::vector<DrawCmd> picture_;
};

// Still copies of the visible play field, made when the game stops: its
// kinds (terrain, blocks, enemies, hazards, coins, goal, springs), the
// short-lived effects that are of no kind, and `more` kinds on top (a hint
// that stops the player too keeps the player's picture). Whatever draws
// nothing (terrain boxes, markers) is left out.
void make_still_copies(Room& room, std::initializer_list<Kind> more = {});
// The types of no kind that keep their picture too, by name.
[[nodiscard]] std::span<const char* const> still_effect_types();
// Switched on again after everything else was switched off.
void activate_still_copies(Room& room);
// Removed when play goes on.
void remove_still_copies(Room& room);

}  // namespace hopland
