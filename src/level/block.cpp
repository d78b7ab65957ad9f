/*
 * Gives blocks their common start and runs the empty block's bounce: a strike sets breakbrick,
 * step() animates while it is 1, and the end frame or the animation's end clears it.
 */
#include "level/block.hpp"

#include "core/created_types.hpp"
#include "platform/audio.hpp"
#include "platform/room.hpp"

namespace hopland {

void Block::create() {
  breakbrick = 0;
  mute = 0;
  // A box set before create() is kept.
  if (!local_box) local_box = Box{0, 0, kSize, kSize};
}

void Block::fields(FieldVisitor& v) {
  v.field("breakbrick", breakbrick);
  v.field("mute", mute);
}

void Block::become_empty() { room().change_type(*this, created_type::kEmptyBlock); }

void EmptyBlock::create() {
  Block::create();
  frame = 0;
  frame_speed = 0;
}

void EmptyBlock::step() {
  if (breakbrick == 1) {
    // Frame 0 at speed 0 is true just as a bounce begins, so the sound plays once.
    if (static_cast<int>(frame) == 0 && frame_speed == 0 && mute == 0)
      audio().play("sfx_hit", false);
    frame_speed = kBounceSpeed;
    // Without art there is no bounce to wait for.
    if (reached_frame(kBounceEndFrame) || frame_count() == 0) breakbrick = 0;
  } else {
    frame = 0;
    frame_speed = 0;
    mute = 0;
  }
}

void EmptyBlock::animation_end() { breakbrick = 0; }

}  // namespace hopland
