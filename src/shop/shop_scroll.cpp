/*
 * Scrolls the shop's list by shifting the y of its rows, with the total shift kept in offset. Each
 * step refreshes the page's limit, reads the first pointer, then starts a drag, follows one or
 * lets the list fly on; drag and flight both end in move_to, which shifts the rows by the
 * difference. The offset noted at a press is what later tells a tap from a scroll.
 */
#include "shop/shop_scroll.hpp"

#include <algorithm>
#include <cmath>

#include "platform/game.hpp"
#include "platform/room.hpp"
#include "shop/buy_button.hpp"
#include "shop/shop_icons.hpp"
#include "shop/shop_page.hpp"

namespace hopland {

// --- ShopRow ---

void ShopRow::place_row(Instance& self, double index, double extra) {
  // Counted from ystart, not y, so a repeated call lands on the same height: index 2 is always 400
  // below the start, plus extra.
  self.y = self.ystart + kRowGap * index + extra;
  home_ = self.y;
  placed_ = true;
}

void ShopRow::go_home(Instance& self) const {
  // An unplaced row still has home_ at 0 and would jump to the room's top.
  if (!placed_) return;
  self.y = home_;
  self.room().moved(self);
}

namespace {
template <class T>
void collect(const Room& room, std::vector<ShopRowRef>& out) {
  for (Instance* i : room.all_of_type(room.game().types().of<T>()))
    if (!i->removed()) out.push_back({i, static_cast<T*>(i)});
}
}  // namespace

std::vector<ShopRowRef> shop_rows(const Room& room) {
  std::vector<ShopRowRef> rows;
  collect<Buy>(room, rows);
  collect<Hat>(room, rows);
  collect<Costume>(room, rows);
  collect<Powers>(room, rows);
  // The rows were gathered type by type; sorting by id mixes the types back into one order.
  std::sort(rows.begin(), rows.end(),
            [](const ShopRowRef& a, const ShopRowRef& b) { return a.inst->id() < b.inst->id(); });
  return rows;
}

// --- Scroll ---

void Scroll::create() {
  if (sprite == kNoSprite) set_sprite("shop_panel");
  frame_speed = 0;
  update_limit();
}

double Scroll::upper_limit() const {
  // A phone that shows more than the room's height keeps the list's top
  // where it stands.
  return std::max(0.0, room().height - room().view.h);
}

void Scroll::update_limit() {
  const auto page = shop_page(room());
  if (!page) {
    limit = kLimitOutsideShop;
  } else if (auto l = scroll_limit(*page)) {
    limit = *l;
  }
}

void Scroll::move_to(double target) {
  const double change = target - offset;
  offset = target;
  if (change == 0) return;
  for (const ShopRowRef& r : shop_rows(room())) {
    r.inst->y += change;
    room().moved(*r.inst);
  }
}

void Scroll::step() {
  update_limit();
  const auto& pointers = input().pointers();
  const Pointer* p = pointers.empty() ? nullptr : &pointers.front();
  if (p) {
    // Kept when no pointer is left, so a flight still knows which half the finger was last on.
    pointer_x_ = room().view.x + p->x;
    if (p->pressed) press_offset = offset;
  }
  // A drag ends wherever the finger comes up.
  if (drag == 1 && (!p || !p->down)) {
    // The momentum of the last dragged frame stays, and the flight starts on the next step.
    drag = 0;
    return;
  }
  if (pointer_x_ < room().width / 2) {
    // the finger may wander over the preview mid-drag; it takes up the
    // drag from where it comes back
    if (drag == 1 && p) prev_y = p->y;
    return;
  }
  const double upper = upper_limit();
  if (drag == 0) {
    if (p && p->pressed) {
      drag = 1;
      prev_y = p->y;
    }
    if (momentum > 0) {
      double target = dir < 0 ? offset - momentum : offset + momentum;
      if (target <= limit || target >= upper) {
        // The max keeps the bounds in order, which std::clamp requires, should limit lie above
        // upper.
        target = std::clamp(target, limit, std::max(limit, upper));
        momentum = 0;
      } else {
        momentum = std::max(0.0, momentum - 1);
      }
      move_to(target);
    }
    return;
  }
  const double change = p->y - prev_y;
  // A move of 37 gives momentum 4; one under 5 rounds to 0 and leaves no flight.
  momentum = std::abs(std::round(change / 10));
  dir = change > 0 ? 1 : -1;
  move_to(std::clamp(offset + change, limit, std::max(limit, upper)));
  // Follows the finger even while the list is held at an end, so turning back moves it at once.
  prev_y = p->y;
}

// The rows are not moved here; they must be sent home as well, or offset no longer matches them.
void Scroll::reset() {
  offset = 0;
  momentum = 0;
  press_offset = 0;
}

void clip_row_to_room(Canvas& canvas, const Room& room) {
  canvas.clip(Box{0, 0, room.width, room.height});
}

bool Scroll::still_since_press() const { return std::abs(offset - press_offset) <= kTapSlack; }

bool list_still(const Room& room) {
  const Scroll* s = room.first_of<Scroll>();
  return !s || s->still_since_press();
}

void Scroll::draw(Canvas& canvas) {
  // the list's frame, in front of the rows: they show only through its window
  if (sprite != kNoSprite) canvas.sprite(sprite, 0, x, y, xscale, yscale, 0, kWhite, alpha);
}

void Scroll::fields(FieldVisitor& v) {
  v.field("offset", offset);
  v.field("drag", drag);
  v.field("prev_y", prev_y);
  v.field("momentum", momentum);
  v.field("dir", dir);
  v.field("limit", limit);
  v.field("press_offset", press_offset);
}

}  // namespace hopland
