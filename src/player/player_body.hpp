#pragma once
#include <string>

#include "platform/geometry.hpp"

namespace hopland {

// The player's collision box in art units, before the drawing scale (0.5 big,
// 0.4 small), around the middle of the feet. The character art is drawn on a
// 256 × 256 frame with the feet's middle at (128, 256); the box reaches from
// the feet to the top of the head (the hair may poke out above) and is as
// wide as the body, narrower than the swinging arms, so that the player
// slips past corners the way its silhouette suggests.
inline constexpr Box kPlayerArtBox{-32, -200, 32, 0};

}  // namespace hopland
