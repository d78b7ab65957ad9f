#include "level/power_ups.hpp"

#include <array>
#include <string>

#include "core/created_types.hpp"
#include "core/game_state.hpp"
#include "core/save_access.hpp"
#include "core/save_indices.hpp"
#include "core/save_keys.hpp"
#include "level/pickup_effects.hpp"
#include "platform/room.hpp"
#include "player/player.hpp"
#include "player/star_sound.hpp"
#include "player/throw_looks.hpp"

namespace hopland {

namespace {
constexpr double kCandySpin = 0.3;
constexpr double kBurstSpeed = 0.4;
constexpr double kBadgeSpin = 0.15;
constexpr double kStarScale = 0.75;
constexpr double kStarGravity = 0.25;
// A star this far below the room's bottom edge can never come back.
constexpr double kStarLostBelow = 100;

// Shown when the look of the chosen power has not been drawn.
constexpr const char* kThrowBadge = "powerup_shoot";

// Slides the candy or the extra life: to the right, falling unless ground is
// within `probe` below (the candy probes by its own falling speed).
void slide(Instance& self, double probe, double fall) {
  self.speed_x = PowerUp::kSlide;
  if (self.room().overlaps(self, Kind::Solid, 0, probe)) {
    self.speed_y = 0;
    self.gravity = 0;
  } else {
    self.gravity = fall;
  }
}

// Whether a wall stands in the way `dx` across: terrain beside the box, not
// the ground it rests on, and never a plank, which blocks nobody sideways.
bool wall_ahead(const Instance& self, double dx) {
  const Room& r = self.room();
  return r.overlaps(self, Kind::Solid, dx, -1) && !r.overlaps(self, Kind::OneWay, dx, -1);
}
}  // namespace

// --- candy -------------------------------------------------------------------

void PowerUp::create() {
  frame_speed = kCandySpin;
  speed_x = kSlide;
  ensure_box(*this, {4, 28, 60, 64});
  contact_kinds = bit(Kind::Player);
}

void PowerUp::step() { slide(*this, speed_y, kFall); }

void PowerUp::contact(Instance& other) {
  Player* player = as_player(other);
  if (!player) return;
  restart_sound(audio(), kCoinSound);
  player->hp = 1;
  player->damaged = 1;
  // Replaces a running star's countdown: the invincibility ends with it.
  player->set_countdown(Player::kDamageCountdown, kBlinkFrames);
  game_state().score += 1000;
  room().change_type(*this, created_type::kCandyExplosion);
}

void CandyExplosion::create() {
  speed_x = speed_y = gravity = 0;
  contact_kinds = 0;
  frame = 0;
  frame_speed = kBurstSpeed;
  if (sprite == kNoSprite) remove();
}

// --- extra life --------------------------------------------------------------

void ExtraLife::create() {
  frame_speed = 0;
  heading = 1;
  speed_x = PowerUp::kSlide;
  ensure_box(*this, {6, 8, 58, 64});
  contact_kinds = bit(Kind::Player);
}

void ExtraLife::step() {
  slide(*this, kGroundProbe, PowerUp::kFall);
  // A life that landed fast has sunk into the ground: it stands on it.
  for (int i = 0; i < kMaxLift && gravity == 0 && speed_y == 0 &&
                  room().overlaps(*this, Kind::Solid) && !room().overlaps(*this, Kind::OneWay);
       ++i)
    y -= 1;
  // It turns back at a wall rather than slide into the rock (and out into a
  // pit or a shaft beyond it).
  if (wall_ahead(*this, heading * kSlide)) heading = -heading;
  speed_x = heading * kSlide;
}

void ExtraLife::contact(Instance& other) {
  if (!as_player(other)) return;
  audio().stop(kCoinSound);
  audio().play("sfx_1up", false);
  remove();
  game_state().lives += 1;
  game_state().score += 1000;
}

// --- throwing power ----------------------------------------------------------

void PowerupShoot::create() {
  double bullet = 0;
  {
    SaveStore::Opening save(save_store(*this));
    bullet = read_index(save, saved_index::bullet);
  }
  const ThrowLook& look = throw_look(bullet);
  const SpriteId shot = sprites().id(look.sprite);
  sprite = shot != kNoSprite ? shot : sprites().id(kThrowBadge);
  // The shot looks are drawn at their throwing scale; the badge as it is.
  const double scale = shot != kNoSprite ? look.scale : 1.0;
  const Instance* player = room().first(Kind::Player);
  const bool facing_left = player && player->xscale < 0;
  xscale = facing_left ? -scale : scale;
  yscale = scale;
  frame_speed = kBadgeSpin;
  ensure_box(*this, {-26, -26, 26, 26});
  contact_kinds = bit(Kind::Player);
  // Released at the brick's corner, it settles over the brick's middle.
  x += 32;
  y += 30;
}

void PowerupShoot::contact(Instance& other) {
  Player* player = as_player(other);
  if (!player) return;
  restart_sound(audio(), kCoinSound);
  remove();
  player->shoot = 1;
  game_state().score += 2000;
}

// --- star --------------------------------------------------------------------

void Star::create() {
  speed_x = 3.5;
  speed_y = -4;
  gravity = kStarGravity;
  xscale = yscale = kStarScale;
  frame_speed = 0.2;
  ensure_box(*this, {6, 6, 58, 62});
  contact_kinds = bit(Kind::Player);
}

void Star::step() {
  if (y > room().height + kStarLostBelow) remove();
}

void Star::contact(Instance& other) {
  Player* player = as_player(other);
  if (!player) return;
  restart_sound(audio(), kCoinSound);
  player->invincible = 1;
  player->damaged = 1;
  player->set_countdown(Player::kDamageCountdown, kInvincibleFrames);
  remove();
  game_state().score += 1000;
  // The cue rings a little high while the star lasts; the end of the
  // invincibility, the goal and the player's death set it back.
  audio().set_pitch(kStarSoundCue, kStarPitch);
  audio().play(kStarSoundCue, false);
}

}  // namespace hopland
