// What the player looks like until the full outfit drawing arrives: the
// character's own layers in the current pose, or a plain box where the art
// is missing.
#include "player/player.hpp"
#include "player/player_body.hpp"

namespace hopland {

namespace {
constexpr const char* kPoseNames[] = {"idle", "run", "jump"};
constexpr const char* kLayerNames[] = {"body", "head", "hair", "arm"};
constexpr Color kStandInColor{230, 90, 60};
}  // namespace

std::string character_sprite(int character, const char* layer, const char* pose) {
  return "char" + std::to_string(character) + "_" + layer + "_" + pose;
}

void Player::choose_art() {
  const int character = static_cast<int>(player);
  spriteidle = character_sprite(character, "body", "idle");
  spriterun = character_sprite(character, "body", "run");
  spritejump = character_sprite(character, "body", "jump");
  spritedead = character_sprite(character, "body", "dead");
  for (int p = 0; p < 3; ++p)
    for (int l = 0; l < 4; ++l) {
      // a hat covers the character's own hair
      const bool hidden = l == 2 && head_costume != 0;
      layers_[p][l] =
          hidden ? kNoSprite
                 : sprites().id(character_sprite(character, kLayerNames[l], kPoseNames[p]));
    }
}

void Player::set_pose(Pose p) {
  if (p != pose_) frame = 0;
  pose_ = p;
  sprite = layers_[static_cast<int>(p)][0];
}

void Player::draw(Canvas& canvas) {
  if (sprite == kNoSprite) {
    canvas.rect(box(), kStandInColor);
    return;
  }
  for (SpriteId layer : layers_[static_cast<int>(pose_)])
    if (layer != kNoSprite) canvas.sprite(layer, frame, x, y, xscale, yscale);
}

}  // namespace hopland
