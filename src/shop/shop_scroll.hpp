#pragma once
#include <vector>

#include "platform/instance.hpp"

namespace hopland {

class Room;

// A row of the scrolling list: one frame after it is made it moves down by
// 200 units for each row above it (plus its own extra) and keeps that
// height as its home, to which resetting the list brings it back.
class ShopRow {
 public:
  static constexpr double kRowGap = 200;
  virtual ~ShopRow() = default;
  void place_row(Instance& self, double index, double extra = 0);
  void go_home(Instance& self) const;
  [[nodiscard]] bool placed() const { return placed_; }
  [[nodiscard]] double home() const { return home_; }

 private:
  double home_ = 0;
  bool placed_ = false;
};

// Rows draw only inside the room: the list's frame covers them everywhere
// else in it, and a display taller than the shop shows beyond the room's
// top and bottom edges, where nothing covers them.
void clip_row_to_room(Canvas& canvas, const Room& room);

struct ShopRowRef {
  Instance* inst;
  ShopRow* row;
};
// The list's rows: buy buttons and hat, suit and power icons, in id order.
[[nodiscard]] std::vector<ShopRowRef> shop_rows(const Room& room);

// The list's scroller. A finger on the right half of the room drags the
// list along with it, unit for unit whatever the display's size (pointers
// come in view units); let go, the list flies
// on with a tenth of the last frame's move, one unit slower every frame,
// and stops dead at either end. On the left half (the preview) nothing
// scrolls and a flight waits until the pointer comes back.
//
// It also remembers the offset at the last press anywhere: a tap on a row
// counts only when the list has not moved more than 3 units since.
class Scroll final : public Instance {
 public:
  static constexpr double kTapSlack = 3;

  double offset = 0;    // 0 at the top, negative as the list moves up
  double drag = 0;      // 1 while a finger drags
  double prev_y = 0;    // the finger's last height in view units
  double momentum = 0;  // units per frame
  double dir = -1;      // 1 down, -1 up
  double limit = -780;  // the lowest offset of the page shown (or last shown)
  double press_offset = 0;

  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override;

  void reset();
  // True while the list is where it was at the last press.
  [[nodiscard]] bool still_since_press() const;
  [[nodiscard]] double upper_limit() const;
  // Moves the list (every row with it) to stand `target` from its top.
  void move_to(double target);

 private:
  void update_limit();
  double pointer_x_ = -1;  // where the pointer was last seen, in room units
};

// True when the room's list has not moved since the last press (always
// true in a room without a scroller).
[[nodiscard]] bool list_still(const Room& room);

}  // namespace hopland
