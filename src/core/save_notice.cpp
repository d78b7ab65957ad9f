/*
 * Shows the save warning and removes it once the store stops failing; create() runs the same step,
 * so position and removal are settled from the start.
 */
#include "core/save_notice.hpp"

#include "core/save_access.hpp"
#include "platform/room.hpp"

namespace hopland {

namespace {
constexpr double kMargin = 12;
constexpr double kTextScale = 0.75;
}  // namespace

void SaveNotice::create() { end_step(); }

void SaveNotice::end_step() {
  const View& v = room().view;
  x = v.x + v.w / 2;
  y = v.y + v.h / 2;
  if (!save_store(*this).saving_fails()) remove();
}

void SaveNotice::draw_screen(Canvas& canvas) {
  // Uses only the view's size, since drawing here is relative to the screen.
  const View& v = room().view;
  canvas.shadowed_text("font_small", kText, v.w / 2, v.h - kMargin, HAlign::Center, VAlign::Bottom,
                       1, kTextScale);
}

}  // namespace hopland
