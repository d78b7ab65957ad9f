#pragma once
#include "platform/instance.hpp"

namespace hopland {

// The level select's horizontal drag scroller. The screen stays where it
// is; the scroller moves its content (every LevelTile and every object of
// kind ParentScrollRight) by each change of its offset. It opens near the
// level reached last, follows a dragging finger, and glides on after the
// finger lets go, slowing by one unit a frame.
class ScrollRight final : public Instance {
 public:
  // The list moves 200 units left for every two levels, 2800 at most.
  static constexpr double kColumnShift = 200;
  static constexpr double kMinOffset = -2800;

  double offset = 0;     // 0 at the laid-out place, negative once moved left
  double scroll = 0;     // 1 while a drag is under way
  double prevx = 0;      // the finger's x of the last frame
  double momentum = 0;   // units a frame of the glide after release
  double scrolldir = 0;  // 0 toward smaller x, 1 toward larger x
  double usemomentum = 1;

  // Where the list opens for "current level" L: the column of L at the
  // left; any value outside 1..36 (or not whole) opens at 0.
  [[nodiscard]] static double opening_offset(double current_level);

  void create() override;
  void room_start() override;
  void begin_step() override;
  void step() override;
  void draw(Canvas&) override {}
  void fields(FieldVisitor& v) override;

  // The largest offset: the list may move right only as far as the room
  // is wider than the view (not at all in a one-screen room).
  [[nodiscard]] double max_offset() const;
  // Moves the content by `to` − offset and takes the new offset.
  void move_to(double to);

 private:
  void open_once();
  void drag();
  void glide();
  void keep_focus_in_view();

  double opening_ = 0;
  bool opened_ = false;
  int finger_ = -1;
};

}  // namespace hopland
