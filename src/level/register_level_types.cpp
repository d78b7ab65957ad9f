/*
 * Adds the level controller, blocks, pickups, bursts and decorations to the type registry. The
 * kind given to a type decides which collision and room queries find it, and the optional depth
 * places it in front of or behind the rest. Types without a kind are not found by kind at all.
 */
#include "level/register_level_types.hpp"

#include "core/screen_fade.hpp"
#include "level/bricks.hpp"
#include "level/coin.hpp"
#include "level/debris.hpp"
#include "level/decorations.hpp"
#include "level/falling_brick.hpp"
#include "level/level_control.hpp"
#include "level/power_ups.hpp"

namespace hopland {

namespace {
// Pickups and bursts are drawn in front of the terrain and blocks they
// come out of; debris in front of everything in the level.
constexpr double kPickupDepth = -10;
constexpr double kEffectDepth = -20;
}  // namespace

void register_level_types(TypeRegistry& t) {
  // the display sits behind the fades (kFrontDepth) and the pause menu
  t.add<LevelControl>("LevelControl", Kind::LevelControl, kFrontDepth + 10);

  t.add<CoinBlock>("CoinBlock", Kind::Block, std::nullopt, "coin_block");
  t.add<Brick>("Brick", Kind::Block, std::nullopt, "brick");
  t.add<HardBrick>("HardBrick", Kind::Block, std::nullopt, "hard_brick");
  // The three bricks that carry something use the plain brick's sprite, and PowerUpCoinBlock the
  // coin block's, so the sprite given here does not tell them apart.
  t.add<PowerUpBrick>("PowerUpBrick", Kind::Block, std::nullopt, "brick");
  t.add<PowerUpCoinBlock>("PowerUpCoinBlock", Kind::Block, std::nullopt, "coin_block");
  t.add<ShootBrick>("ShootBrick", Kind::Block, std::nullopt, "brick");
  t.add<StarBrick>("StarBrick", Kind::Block, std::nullopt, "brick");
  // A kind of its own, so a query for Block does not find it.
  t.add<EmptyBlock>("EmptyBlock", Kind::EmptyBlock, std::nullopt, "empty_block");
  t.add<FallingBrick>("FallingBrick", Kind::Solid, std::nullopt, "falling_brick");
  t.add<BrokenBlock>("BrokenBlock", std::nullopt, kEffectDepth, "brick_debris");
  t.add<BrokenBlock2>("BrokenBlock2", std::nullopt, kEffectDepth, "hard_brick_debris");

  t.add<Coin>("Coin", Kind::Coin, std::nullopt, "coin");
  t.add<CoinPop>("CoinPop", std::nullopt, kPickupDepth, "coin_pop");
  t.add<PowerUp>("PowerUp", Kind::Pickup, kPickupDepth, "powerup");
  // A taken candy changes into this type in place; without the Pickup kind the burst no longer
  // counts as one.
  t.add<CandyExplosion>("CandyExplosion", std::nullopt, kEffectDepth, "candy_explosion");
  t.add<ExtraLife>("ExtraLife", Kind::Pickup, std::nullopt, "extra_life");
  // This sprite is only the starting one: create() puts the chosen throw's look in its place when
  // that sprite exists.
  t.add<PowerupShoot>("PowerupShoot", Kind::Pickup, kPickupDepth, "powerup_shoot");
  t.add<Star>("Star", Kind::Pickup, kPickupDepth, "star");
  t.add<Tomb>("Tomb", std::nullopt, std::nullopt, "tomb");
  t.add<Torch>("Torch", std::nullopt, std::nullopt, "torch");
  t.add<HitSpark>("HitSpark", std::nullopt, kEffectDepth, "hit_spark");
}

}  // namespace hopland
