#include "core/dev_room_link.hpp"

#include "core/transition.hpp"
#include "platform/room.hpp"

namespace hopland {

namespace {
constexpr Color kLinkFill{40, 60, 110};
}  // namespace

void DevRoomLink::touch_press(const Pointer&) {
  if (used_) return;
  used_ = true;
  room().create<Transition>(x, y).rm = rm;
}

void DevRoomLink::draw(Canvas& canvas) {
  const Box b = box();
  canvas.rect(b, kLinkFill, 0.8 * alpha);
  canvas.rect(b, kWhite, alpha, true);
  canvas.shadowed_text("font_main", text.empty() ? rm : text, (b.left + b.right) / 2,
                       (b.top + b.bottom) / 2, HAlign::Center, VAlign::Middle, alpha);
}

}  // namespace hopland
