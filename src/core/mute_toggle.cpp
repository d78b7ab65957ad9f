#include "core/mute_toggle.hpp"

#include "core/music.hpp"
#include "core/save_access.hpp"
#include "core/save_keys.hpp"

namespace hopland {

namespace {
// Until the toggle has its art it is a plain box that can still be touched.
constexpr Box kPlainBox{-32, -32, 32, 32};
}  // namespace

void MuteToggle::create() {
  mute = read_mute(save_store(*this));
  frame_speed = 0;
  frame = mute == 1 ? kMutedFrame : kSoundFrame;
  if (sprite == kNoSprite && !local_box) local_box = kPlainBox;
}

void MuteToggle::step() {
  apply_mute(audio(), mute);
  frame = mute == 1 ? kMutedFrame : kSoundFrame;
}

void MuteToggle::touch_press(const Pointer&) {
  mute = 1 - mute;
  SaveStore::Opening o(save_store(*this));
  o.write_number(save_key::mute, mute);
}

void MuteToggle::draw(Canvas& canvas) {
  if (sprite != kNoSprite) {
    Instance::draw(canvas);
    return;
  }
  const Box b = box();
  canvas.rect(b, mute == 1 ? kTextShadow : kWhite, alpha);
  canvas.text("font_main", mute == 1 ? "MUTED" : "SOUND", (b.left + b.right) / 2,
              (b.top + b.bottom) / 2, HAlign::Center, VAlign::Middle, kBlack, alpha);
}

}  // namespace hopland
