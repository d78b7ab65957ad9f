/*
 * Defines what each kind of block does when struck. Block::step calls react() while breakbrick is
 * 1, so a reaction has to end that state: most remove the block or turn it into an empty one. The
 * blocks that release items place them relative to their own corner before they change.
 */
#include "level/bricks.hpp"

#include "core/created_types.hpp"
#include "level/debris.hpp"
#include "platform/audio.hpp"
#include "platform/room.hpp"
#include "player/player.hpp"

namespace hopland {

namespace {
constexpr double kBlockShine = 0.2;

// Where the released items appear, from the block's top-left corner.
constexpr double kItemDx = 0, kItemDy = -64;
constexpr double kShootDx = -3, kShootDy = -69;

void release(Block& block, const char* type, double dx, double dy) {
  block.room().create(type, block.x + dx, block.y + dy);
}

// The size of the player now: a layout without a Player counts as small.
bool player_is_big(const Room& room) {
  const Instance* p = room.first(Kind::Player);
  const auto* player = dynamic_cast<const Player*>(p);
  // Big means more than 0 hp.
  return player && player->hp > 0;
}
}  // namespace

void CoinBlock::create() {
  Block::create();
  frame_speed = kBlockShine;
}

void CoinBlock::react() {
  audio().play("sfx_coin", false);
  Instance& left = room().create(created_type::kEmptyBlock, x, y);
  left.depth = depth;
  // These are set after creation, because EmptyBlock::create resets both to 0. breakbrick starts
  // the bounce at once, and mute leaves the coin sound to play alone.
  auto& empty = static_cast<Block&>(left);
  empty.breakbrick = 1;
  empty.mute = 1;
  room().create(created_type::kCoinPop, x, y);
  remove();
}

void Brick::react() {
  shatter(*this, created_type::kBrokenBlock);
  audio().play("sfx_break", false);
  remove();
}

void HardBrick::react() {
  // breakbrick stays 1 here, so step() asks again at each update.
  if (!player_is_big(room())) return;
  shatter(*this, created_type::kBrokenBlock2);
  audio().play("sfx_break", false);
  remove();
}

void PowerUpBrick::react() {
  audio().play("sfx_break", false);
  // The size is read when the block reacts, not when it was placed.
  if (player_is_big(room()))
    release(*this, created_type::kPowerupShoot, kShootDx, kShootDy);
  else
    release(*this, created_type::kPowerUp, kItemDx, kItemDy);
  become_empty();
}

void PowerUpCoinBlock::create() {
  Block::create();
  frame_speed = kBlockShine;
}

void ShootBrick::react() {
  audio().play("sfx_break", false);
  release(*this, created_type::kPowerupShoot, kShootDx, kShootDy);
  become_empty();
}

void StarBrick::react() {
  audio().play("sfx_break", false);
  release(*this, created_type::kStar, kItemDx, kItemDy);
  become_empty();
}

}  // namespace hopland
