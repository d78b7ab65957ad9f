#pragma once
#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

namespace hopland {

// Fades and transitions sit in front of everything else in the room.
inline constexpr double kFrontDepth = -1'000'000;

// Opacity a fade gains or loses per frame: twice as much in a 30-frame room,
// so a fade lasts about as long in seconds at either room speed.
[[nodiscard]] double fade_step(int room_speed);

class Room;

// The room and whatever the view shows beyond it (the menu's camera starts
// a whole view above the room), so a fade darkens the entire screen.
[[nodiscard]] Box whole_scene(const Room& room);

// A black cover over `area` at opacity `alpha`; anything above 1 is opaque.
void draw_black_cover(Canvas& canvas, const Box& area, double alpha);

}  // namespace hopland
