#include "frontend/consent_dialog.hpp"

#include <algorithm>
#include <cmath>

#include "core/save_access.hpp"
#include "core/save_keys.hpp"
#include "frontend/button_focus.hpp"
#include "frontend/menu_title.hpp"
#include "platform/room.hpp"
#include "services/ad_service.hpp"

namespace hopland {

namespace {
// The two choices stand one above the other at the foot of the picture;
// every bound is exclusive, so a press on a border line chooses nothing.
struct Bands {
  double half_width, refuse_top, split, give_bottom;
};
constexpr Bands kLandscapeBands{110, 120, 170, 200};
constexpr Bands kPortraitBands{170, 200, 250, 280};
constexpr Color kFocusColour{255, 178, 40};  // the buttons' highlight gold

double approach_snapped(double value, double target, double fraction, double snap) {
  value += (target - value) * fraction;
  return std::abs(target - value) < snap ? target : value;
}
}  // namespace

ConsentDialog::Choice ConsentDialog::choice_at(bool landscape_layout, double dx, double dy) {
  const Bands& b = landscape_layout ? kLandscapeBands : kPortraitBands;
  if (!(std::abs(dx) < b.half_width)) return Choice::None;
  if (dy > b.refuse_top && dy < b.split) return Choice::Refuse;
  if (dy > b.split && dy < b.give_bottom) return Choice::Give;
  return Choice::None;
}

Box ConsentDialog::answer_box(Choice choice) const {
  const Bands& b = landscape == 1 ? kLandscapeBands : kPortraitBands;
  const double top = choice == Choice::Give ? b.split : b.refuse_top;
  const double bottom = choice == Choice::Give ? b.give_bottom : b.split;
  return {x - b.half_width, y + top, x + b.half_width, y + bottom};
}

void ConsentDialog::create() {
  double gdpr = kNotAnswered;
  {
    SaveStore::Opening save(save_store(*this));
    gdpr = save.read_number(save_key::gdpr, kNotAnswered);
  }
  if (gdpr >= 0) {
    remove();
    return;
  }
  landscape = room().width > room().height ? 1 : 0;
  sprite = sprites().id(landscape == 1 ? "consent_landscape" : "consent_portrait");
  frame_speed = 0;
  overlay = 0;
  fading_out = 0;
  chosen = 0;
  released = 0;
  x = room().width / 2;
  y = -height() / 2;
  target_y = room().height / 2;
  // The room stands still behind the question: the menu's entrance ends now,
  // so the still picture shows it at rest with all its buttons.
  for (Instance* inst : room().everything())
    if (auto* title = dynamic_cast<Title*>(inst); title && !title->removed()) title->settle();
}

// The room goes on for the one frame in which the dialog takes its picture
// of the screen; from the next frame on it stands still under the picture.
void ConsentDialog::begin_step() {
  if (captured_ && !frozen_ && released == 0) freeze();
}

void ConsentDialog::freeze() {
  frozen_ = true;
  frozen_ids_.clear();
  for (Instance* inst : room().everything())
    if (inst != this && inst->active() && !inst->removed()) frozen_ids_.push_back(inst->id());
  room().deactivate_all(this);
}

// Only what the dialog froze wakes up again: objects that were switched off
// before it opened stay off.
void ConsentDialog::release() {
  released = 1;
  for (std::int64_t id : frozen_ids_)
    if (Instance* inst = room().find(id)) room().set_active(*inst, true);
  frozen_ids_.clear();
  set_countdown(kRemoveCountdown, kRemoveDelay);
}

void ConsentDialog::step() {
  test_presses();
  y = approach_snapped(y, target_y, kSlide, kSnap);
  overlay = fading_out == 1 ? std::max(0.0, overlay - kOverlayStep)
                            : std::min(kOverlayMax, overlay + kOverlayStep);
  if (chosen == 1 && released == 0 && y <= -height() / 2) release();
}

// The keyboard and the pads: the first arrow or Enter shows the highlight
// on the upper answer, the arrows move it to the other, Enter or pad A
// answers with the highlighted one.
void ConsentDialog::test_keys() {
  const FocusInput in = read_focus_input(input(), stick_x_, stick_y_);
  if (in.dx == 0 && in.dy == 0 && !in.confirm_pressed) return;
  if (focus == 0) {
    focus = kFocusRefuse;
    return;
  }
  if (in.dy != 0 || in.dx != 0) focus = focus == kFocusRefuse ? kFocusGive : kFocusRefuse;
  if (in.confirm_pressed) choose(focus == kFocusGive ? kGiven : kRefused);
}

// Every finger held down counts, wherever it went down: the choice is made
// where the finger is while the dialog stands where it stands now.
void ConsentDialog::test_presses() {
  if (chosen == 1) return;
  test_keys();
  if (chosen == 1) return;
  for (const Pointer& p : input().pointers()) {
    if (!p.down) continue;
    const double px = p.x + room().view.x, py = p.y + room().view.y;
    const Choice c = choice_at(landscape == 1, px - x, py - y);
    if (c == Choice::None) continue;
    choose(c == Choice::Give ? kGiven : kRefused);
    return;
  }
}

void ConsentDialog::choose(double value) {
  chosen = 1;
  if (AdService* ads = game().find<AdService>()) ads->set_consent(static_cast<int>(value));
  {
    SaveStore::Opening save(save_store(*this));
    save.write_number(save_key::gdpr, value);
  }
  target_y = -height();
  fading_out = 1;
}

void ConsentDialog::countdown(int index) {
  if (index == kRemoveCountdown) remove();
}

void ConsentDialog::draw_screen(Canvas& canvas) {
  const View& v = room().view;
  if (!captured_) {
    // What lies under the dialog now is the live room; keep it as the picture.
    canvas.capture(kCaptureSlot);
    captured_ = true;
  } else if (released == 0) {
    canvas.draw_capture(kCaptureSlot, 0, 0);
  }
  canvas.rect(Box{0, 0, v.w, v.h}, kBlack, overlay);
  if (sprite != kNoSprite) {
    canvas.sprite(sprite, 0, x - v.x, y - v.y);
  } else {
    const double w = landscape == 1 ? 300 : 380;
    const Box b{x - v.x - w / 2, y - v.y - height() / 2, x - v.x + w / 2, y - v.y + height() / 2};
    canvas.rect(b, Color{255, 244, 220});
  }
  if (focus != 0 && chosen == 0) {
    const Box a = answer_box(focus == kFocusGive ? Choice::Give : Choice::Refuse).moved(-v.x, -v.y);
    // a gold band with a dark rim, as plain as a press, inside the gap between the answers
    for (int grow = 0; grow < 5; ++grow)
      canvas.rect(Box{a.left - grow, a.top - grow, a.right + grow, a.bottom + grow},
                  grow == 4 ? Color{43, 29, 46} : kFocusColour, 1, /*outline*/ true);
  }
}

// A room change while the question stands takes the dialog with it; the
// frozen objects go with their room.
void ConsentDialog::room_end() { frozen_ids_.clear(); }

void ConsentDialog::fields(FieldVisitor& v) {
  v.field("landscape", landscape);
  v.field("target_y", target_y);
  v.field("overlay", overlay);
  v.field("fading_out", fading_out);
  v.field("chosen", chosen);
  v.field("released", released);
  v.field("focus", focus);
}

}  // namespace hopland
