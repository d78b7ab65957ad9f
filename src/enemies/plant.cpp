#include "enemies/plant.hpp"

#include "core/created_types.hpp"
#include "core/game_state.hpp"
#include "enemies/thrower.hpp"
#include "platform/room.hpp"
#include "roles/hurtable.hpp"

namespace hopland {

namespace {
constexpr double kShotScore = 300;
constexpr double kBiteBreakScore = 200;  // an invincible player breaks the bite

// The idle plant is a walker that never walks: it falls and lands, and dies
// on the walker's death triggers with its dead animation.
const WalkerRow kPlantRow{created_type::kPlantIdle,
                          0,
                          0,
                          32,
                          5,
                          0.25,
                          {"plant_idle", "plant_idle", "plant_idle", "plant_dead"},
                          DeathFacing::Unflipped,
                          {-40, -150, 40, 0},
                          Kind::Enemy,
                          nullptr,
                          0.2,
                          0.8};

// The player's shot stops at any plant form; it leaves its spark as it goes.
bool stop_shot(Instance& other) {
  if (!other.is(Kind::Fireball)) return false;
  other.remove();
  return true;
}

void start_animation(Instance& self, const char* sprite, double speed) {
  self.set_sprite(sprite);
  self.frame = 0;
  self.frame_speed = speed;
}
}  // namespace

void set_plant_body(Instance& plant) {
  plant.mask = plant.sprites().id(std::string(kPlantRow.sprites.idle));
  if (plant.mask == kNoSprite)
    plant.local_box = kPlantRow.fallback_box;
  else
    plant.local_box.reset();
  plant.contact_kinds = bit(Kind::Player) | bit(Kind::Fireball);
}

PlantIdle::PlantIdle() : Walker(kPlantRow) {}

void PlantIdle::create() {
  Walker::create();
  set_plant_body(*this);
  set_countdown(kHideCountdown, kHideAfter);
  changed_ = false;
}

// The walker step with nothing to walk with: it falls, lands and turns to
// face the player before its death steps.
void PlantIdle::after_animating() { face_the_player(*this, dir, row().scale); }

void PlantIdle::countdown(int index) {
  if (index != kHideCountdown || changed_) return;
  changed_ = true;
  room().change_type(*this, created_type::kPlantHide);
}

void PlantIdle::contact(Instance& other) {
  if (changed_ || removed()) return;
  if (stop_shot(other)) {
    // One shot kills it, whatever its hit points.
    death = 1;
    game_state().score += kShotScore;
    return;
  }
  changed_ = true;
  room().change_type(*this, created_type::kPlantAttack);
}

void PlantAttack::create() {
  start_animation(*this, "plant_attack", kFrameSpeed);
  death = 0;
  gone_ = false;
  set_plant_body(*this);
}

void PlantAttack::step() {
  if (death != 1) return;
  gone_ = true;
  spawn_enemy_death(*this, "plant_dead", DeathFacing::Unflipped);
  remove();
}

void PlantAttack::contact(Instance& other) {
  if (gone_ || removed()) return;
  if (stop_shot(other)) {
    death = 1;
    game_state().score += kShotScore;
    return;
  }
  Hurtable* player = as_hurtable(other);
  if (!player) return;
  player->take_hit();
  if (player->is_invincible() && death != 1) {
    death = 1;
    game_state().score += kBiteBreakScore;
    player->bounce(player->jump_speed() / 4);
  }
}

void PlantAttack::animation_end() {
  if (gone_ || removed()) return;
  gone_ = true;
  room().change_type(*this, created_type::kPlantIdle);
}

void PlantAttack::fields(FieldVisitor& v) {
  v.field("hp", hp);
  v.field("death", death);
  v.field("dir", dir);
}

void PlantHide::create() {
  start_animation(*this, "plant_hide", kFrameSpeed);
  change = 0;
  set_plant_body(*this);
}

void PlantHide::animation_end() {
  // Out of sight: it holds the hidden frame; the wait starts the first time.
  frame = kHiddenFrame;
  frame_speed = 0;
  if (change == 0) {
    set_countdown(kHiddenCountdown, kHiddenFor);
    change = 1;
  }
}

void PlantHide::countdown(int index) {
  if (index == kHiddenCountdown) room().change_type(*this, created_type::kPlantAppear);
}

void PlantHide::contact(Instance& other) { stop_shot(other); }

void PlantHide::fields(FieldVisitor& v) {
  v.field("change", change);
  v.field("dir", dir);
}

void PlantAppear::create() {
  start_animation(*this, "plant_appear", kFrameSpeed);
  set_plant_body(*this);
}

void PlantAppear::contact(Instance& other) {
  if (stop_shot(other)) game_state().score += kShotScore;
}

void PlantAppear::animation_end() { room().change_type(*this, created_type::kPlantIdle); }

}  // namespace hopland
