#pragma once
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

}  // namespace hopland
