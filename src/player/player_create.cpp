// The player's creation: where it starts, what it carries from the save and
// what it is made of.
#include "core/created_types.hpp"
#include "core/save_access.hpp"
#include "core/save_indices.hpp"
#include "core/save_keys.hpp"
#include "platform/optional_types.hpp"
#include "platform/room.hpp"
#include "player/player.hpp"
#include "player/player_body.hpp"
#include "player/star_sound.hpp"

namespace hopland {

namespace {
// Size and throwing ability on a first launch, before any level end wrote
// them: the player starts big and throws once it finds the power-up.
constexpr double kFirstHp = 1;
constexpr double kFirstShoot = 0;
}  // namespace

void Player::create() {
  local_box = kPlayerArtBox;
  load_from_save();
  create_if_registered(room(), created_type::kTouchControlsSpawner, x, y);
  set_countdown(kActivityCountdown, 1);
  set_movement_fields();
  choose_art();
  settle_pose();
}

void Player::load_from_save() {
  SaveStore::Opening save(save_store(*this));
  death_x_ = save.read_number(save_key::deathxpos, 0);
  death_y_ = save.read_number(save_key::deathypos, 0);
  if (save.read_number(save_key::revive, 0) == 1) {
    place_at_checkpoint();
    revive_pending_ = true;
    save.write_number(save_key::revive, 0);
    set_countdown(kReviveCountdown, 1);
  }
  player = read_index(save, saved_index::player);
  head_costume = read_index(save, saved_index::hat);
  costume = read_index(save, saved_index::suit);
  jump_upgrade = read_index(save, saved_index::jump_upgrade);
  run_upgrade = read_index(save, saved_index::run_upgrade);
  truehp = save.read_number(save_key::hp, kFirstHp);
  trueshoot = save.read_number(save_key::shoot, kFirstShoot);
  reduce_flashing = save.read_number(save_key::reduce_flashing, 0) == 1 ? 1 : 0;
  blink_.set_calm(reduce_flashing == 1);
}

void Player::place_at_checkpoint() {
  // Without a checkpoint the player starts where the layout put it.
  if (Instance* cp = room().nearest(Kind::Checkpoint, death_x_, death_y_)) {
    x = cp->x;
    y = cp->y;
    room().moved(*this);
  }
}

// Objects are made in layout order, so a checkpoint placed after the player
// does not exist yet when the player is created; once every object of the
// room is there, the revived player looks again.
void Player::room_start() {
  if (revive_pending_ && room().exists(Kind::Checkpoint)) {
    place_at_checkpoint();
    settle_pose();
  }
  revive_pending_ = false;
  // The first activity window, before anything is drawn, must already see
  // the camera on the player, or it would switch off the ground under a
  // player who starts (or revives) far from the layout's view.
  room().update_view();
}

void Player::set_movement_fields() {
  truesp = 7 + run_upgrade / 2;
  walksp = truesp;
  jumpsp = -25 - jump_upgrade / 1.5;
  grav = kGravity;
  accel = 0.4;
  animsp = 0.15;
  jumps = 1;
  jumps_used = jumps;
  motionspd = hsp = vsp = 0;
  dir = 1;
  thrown = 0;
  hp = truehp;
  shoot = trueshoot;
  damaged = invincible = shoot_alarm = 0;
  stopcontrol = death = 0;
  apply_scale();
}

void Player::settle_pose() {
  grounded = solid_below() ? 1 : 0;
  set_pose(grounded == 1 ? Pose::Idle : Pose::Jump);
  frame_speed = animsp;
}

void Player::countdown(int index) {
  switch (index) {
    case kDamageCountdown:
      damaged = 0;
      invincible = 0;
      audio().set_pitch(kStarSoundCue, 1);
      break;
    case kThrowCountdown:
      if (shoot_alarm > 0) {
        shoot_alarm -= 1;
        set_countdown(kThrowCountdown, 1);
      }
      break;
    case kActivityCountdown:
      activity_window();
      set_countdown(kActivityCountdown, kActivityPeriod);
      break;
    case kReviveCountdown:
      revive_clean_up();
      break;
    default:
      break;
  }
}

void Player::fields(FieldVisitor& v) {
  v.field("player", player);
  v.field("head_costume", head_costume);
  v.field("costume", costume);
  v.field("jump_upgrade", jump_upgrade);
  v.field("run_upgrade", run_upgrade);
  v.field("truehp", truehp);
  v.field("trueshoot", trueshoot);
  v.field("walksp", walksp);
  v.field("truesp", truesp);
  v.field("jumpsp", jumpsp);
  v.field("grav", grav);
  v.field("accel", accel);
  v.field("animsp", animsp);
  v.field("jumps", jumps);
  v.field("jumps_used", jumps_used);
  v.field("motionspd", motionspd);
  v.field("hsp", hsp);
  v.field("vsp", vsp);
  v.field("dir", dir);
  v.field("grounded", grounded);
  v.field("thrown", thrown);
  v.field("hp", hp);
  v.field("shoot", shoot);
  v.field("damaged", damaged);
  v.field("invincible", invincible);
  v.field("reduce_flashing", reduce_flashing);
  v.field("shoot_alarm", shoot_alarm);
  v.field("stopcontrol", stopcontrol);
  v.field("death", death);
  art_fields(v);
}

}  // namespace hopland
