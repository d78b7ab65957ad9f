#include "results/hint_panel.hpp"

#include <algorithm>

#include "core/created_types.hpp"
#include "core/easing.hpp"
#include "platform/optional_types.hpp"
#include "platform/room.hpp"
#include "results/pause_dummy.hpp"

namespace hopland {

namespace {
// Until it has its art the panel is a plain box of the picture's size.
constexpr Box kPlainBox{-400, -150, 400, 150};
constexpr double kPanelWidth = 800, kPanelHeight = 300;  // the picture, unscaled
// Of the view: the share of its width the panel may take, and of its
// height (what is left below it is the player's).
constexpr double kWidthShare = 0.625, kHeightShare = 0.45;
constexpr double kTopMargin = 24;
// On a large screen it need not be large to be read.
constexpr double kLargest = 0.8;
// A tap anywhere on the screen sends it off, once it has been in sight a
// moment: a finger that was on its way to the jump button when the hint
// came down does not dismiss it unread.
constexpr int kTapAnywhereAfter = 20;
constexpr Color kParchment{255, 244, 220};
// The hint sits a little above the panel's middle, the way on at its foot,
// on the reference screen. The hint is in the large letters, so that a
// phone held at arm's length shows it a few millimetres tall.
constexpr const char* kTextFont = "font_large";
constexpr double kTextScale = 0.9;
constexpr const char* kGoOnFont = "font_main";
constexpr double kTextRise = 20;
constexpr double kGoOnDrop = 92;
constexpr double kGoOnAlpha = 0.8;
}  // namespace

// It comes down over the view the player is looking at, wherever that is
// in the level: from one view height above the view to hang near the
// view's top, clear of the player below it (a phone's view stands with the
// player's feet low in it, a desktop's with them in the lower half). On a
// phone's small view the panel takes as much of the width as leaves the
// player in sight, so its letters are as large as they can be there.
void HintPanel::create() {
  const View& v = room().view;
  xscale = yscale =
      std::min({kLargest, v.w * kWidthShare / kPanelWidth, v.h * kHeightShare / kPanelHeight});
  x = v.x + v.w / 2;
  y = v.y - v.h;
  target_ = v.y + (kTopMargin + kPanelHeight / 2) * yscale;
  frame_speed = 0;
  if (sprite == kNoSprite && !local_box) local_box = kPlainBox;
  set_countdown(kFreezeCountdown, 1);
}

void HintPanel::countdown(int index) {
  if (index != kFreezeCountdown || close == 1) return;
  make_still_copies(room(), {Kind::Player});
  // The governor goes, as for a pause: kept through the stand-still it
  // would take the whole of it for one slow frame and skip drawing for
  // seconds after; the panel brings a fresh one when play goes on.
  for (Instance* governor : room().all(Kind::FrameSkipGovernor)) governor->remove();
  room().deactivate_all(this);
  activate_still_copies(room());
  // With the frame-skip governor switched off, drawing must not be left
  // off for the frame it was skipping.
  game().set_drawing_enabled(true);
}

void HintPanel::touch_press(const Pointer&) { close = 1; }

// The keyboard and the pads tap it away too: Enter, space, Escape or the
// back key, pad A or B.
bool HintPanel::dismissed_by_keys() const {
  const Input& in = input();
  if (in.pressed(Key::Enter) || in.pressed(Key::Space) || in.back_pressed()) return true;
  for (int slot = 0; slot < kPadSlots; ++slot) {
    const Gamepad& pad = in.pad(slot);
    if (pad.connected && (pad.buttons[kPadA].pressed || pad.buttons[kPadB].pressed)) return true;
  }
  return false;
}

bool HintPanel::tapped_anywhere() const {
  for (const Pointer& p : input().pointers())
    if (p.pressed) return true;
  return false;
}

void HintPanel::step() {
  if (shown < kTapAnywhereAfter) ++shown;
  if (close != 1 && (dismissed_by_keys() || (shown >= kTapAnywhereAfter && tapped_anywhere())))
    close = 1;
  if (close != 1) return;
  speed_y -= kLeaveAcceleration;
  if (activate == 0) {
    remove_still_copies(room());
    room().activate_all();
    create_if_registered(room(), created_type::kFrameSkipGovernor, x, y);
    activate = 1;
  }
  if (y < kGoneAbove * xscale) remove();
}

// Removal is tested after the move too, so a panel that left the player's
// activity window in this frame is not left behind switched off. The
// height it goes at is scaled with the panel, so a small panel goes before
// it leaves that window as well.
void HintPanel::end_step() {
  y = smooth_approach(y, target_, kEase);
  if (close == 1 && y < kGoneAbove * xscale) remove();
}

void HintPanel::draw(Canvas& canvas) {
  if (sprite == kNoSprite)
    canvas.rect(box(), kParchment);
  else
    Instance::draw(canvas);
  canvas.text(kTextFont, text, x, y - kTextRise * xscale, HAlign::Center, VAlign::Middle,
              kTextColour, alpha, xscale * kTextScale);
  canvas.text(kGoOnFont, kGoOn, x, y + kGoOnDrop * xscale, HAlign::Center, VAlign::Middle,
              kTextColour, alpha * kGoOnAlpha, xscale);
}

void HintPanel::fields(FieldVisitor& v) {
  v.field("text", text);
  v.field("close", close);
  v.field("activate", activate);
}

void HintSpot::step() {
  const Instance* player = room().first(Kind::Player);
  if (!player || player->x < x) return;
  Instance& panel = room().create(created_type::kHintPanel, x, y);
  if (auto* hint = dynamic_cast<HintPanel*>(&panel)) hint->text = text;
  remove();
}

}  // namespace hopland
