#pragma once
#include "platform/instance.hpp"
#include "platform/room.hpp"

namespace hopland {

// Gives a drawing-only object a box over the whole room, so that wherever the
// camera goes it lies inside the player's activity window and is never
// switched off (the backdrop, the shader markers). It has no kind, so no
// query ever finds it.
inline void cover_whole_room(Instance& inst) {
  inst.local_box = Box{-inst.x, -inst.y, inst.room().width - inst.x, inst.room().height - inst.y};
}

}  // namespace hopland
