#include "results/goal.hpp"

#include <algorithm>

#include "core/created_types.hpp"
#include "core/game_state.hpp"
#include "core/save_access.hpp"
#include "core/save_keys.hpp"
#include "level/level_control.hpp"
#include "platform/audio.hpp"
#include "platform/room.hpp"
#include "player/star_sound.hpp"
#include "results/level_mode.hpp"
#include "roles/enemy.hpp"
#include "roles/steered.hpp"
#include "services/game_service_posts.hpp"
#include "services/game_services.hpp"
#include "services/service_ids.hpp"
#include "services/services_config.hpp"

namespace hopland {

namespace {
// Until the goal has its art it is a post as tall as a flag would be.
constexpr Box kPlainBox{24, 0, 96, 256};
constexpr double kAchievementDone = 100;
}  // namespace

void Goal::create() {
  activated = 0;
  stars = kOneStar;
  frame = 0;
  frame_speed = 0;  // the flag waits, lowered, for the player
  if (sprite == kNoSprite && !local_box) local_box = kPlainBox;
}

void Goal::step() {
  if (activated != 0) return;
  if (Instance* player = room().overlapping(*this, Kind::Player)) touch(*player);
}

void Goal::touch(Instance& player) {
  frame_speed = kRiseSpeed;
  activated = 1;
  set_countdown(kEndCountdown, kEndDelay);
  kill_active_enemies(room());
  if (Steered* s = as_steered(player)) s->stop_control();
  // a star's quickened music ends with the level
  audio().set_pitch(kStarSoundCue, 1);
}

// The flag's rise is counted here rather than taken from the art, so the
// result is saved 30 frames after the touch whatever the art's frame count;
// it runs before the animation would wrap, so the flag never flickers back
// down.
void Goal::end_step() {
  if (activated != 1 || completed_) return;
  if (++rise_ >= kRiseFrames) complete();
}

void Goal::complete() {
  completed_ = true;
  frame = kRaisedFrame;
  frame_speed = 0;
  room().activate_kind(Kind::Coin);

  const Steered::Power carried = carried_power(room());
  stars = kOneStar + stars_carried(room()) - 1;  // the star key of that many stars

  const PlayedLevel level = played_level(*this);
  const bool classic = classic_mode(room());
  GameServices* services = game().find<GameServices>();
  {
    SaveStore::Opening save(save_store(*this));
    save.write_number(save_key::shoot, carried.shoot);
    save.write_number(save_key::hp, carried.hp);
    save.write_number(save_key::lives, game_state().lives);
    const double balance = save.read_number(save_key::stars, 0);
    if (level.room) {
      const double old = save_level_result(save.store(), level, classic);
      if (old < stars) save.write_number(save_key::stars, balance + stars - old);
    }
    // The run's carry-over goes with the level's result, in the same
    // opening: a game left from here on finds the level counted once, whole.
    if (classic && level.world) record_classic_run(save.store(), level);
  }

  for (Kind k : {Kind::Controls, Kind::Pause, Kind::LevelControl})
    for (Instance* inst : room().all(k)) inst->notify(kDisappear);

  // On iOS the coin balance goes to its leaderboard after every level.
  if (game().platform().os == OsKind::IOS && services) {
    SaveStore::Opening save(save_store(*this));
    post_coin_balance(*services, save);
  }
}

double Goal::save_level_result(SaveStore& save, const PlayedLevel& level, bool classic) {
  const int n = level.number;
  const bool is_tutorial = level.room->kind == LevelRoom::Kind::Tutorial;
  const int k = level.room->index;

  if (classic && level.world) {
    if (!level.world_end)
      save.write_number(save_key::classic_level, k + 1);
    else
      save.write_number(save_key::world_completed(*level.world), 1);
  }
  save.write_number(save_key::current_level, n + 1);

  const std::string own = save_key::star_key(n);
  const double old = save.read_number(own, kStarKeyLocked);
  if (old < stars) save.write_number(own, stars);

  const std::string next = save_key::star_key(n + 1);
  if (save.read_number(next, kStarKeyLocked) < kStarKeyUnlocked) {
    save.write_number(next, kStarKeyUnlocked);
    // Asked once: when Level1 or a world's last level opens what follows.
    if ((!is_tutorial && k == 1) || level.world_end) request_review();
  }

  GameServices* services = game().find<GameServices>();
  if (level.world_end && services && services->is_available())
    services->post_achievement(service_id::world_achievement(*level.world), kAchievementDone);

  const double score = game_state().score;
  double best = 0;  // the stored best; none is read for a classic level
  if (is_tutorial || !classic) {
    const std::string key =
        is_tutorial ? save_key::tutorial_best_score(k) : save_key::level_best_score(k);
    best = save.read_number(key, 0);
    if (score > best) save.write_number(key, score);
  }

  if (!is_tutorial && k == kLevelRoomCount && services && services->is_available())
    services->post_score(service_id::world_leaderboard(kWorldCount), std::max(score, best));
  return old;
}

// The store's review prompt, on iOS only; when the platform shows none, the
// game's store page opens instead.
void Goal::request_review() {
  if (game().platform().os != OsKind::IOS) return;
  if (game().dialogs().request_review()) return;
  if (const auto* config = game().find<ServicesConfig>(); config && !config->links.store.empty())
    game().dialogs().open_url(config->links.store);
}

void Goal::countdown(int index) {
  if (index != kEndCountdown) return;
  const PlayedLevel level = played_level(*this);
  // The tutorials are not part of any classic run: they always end on the
  // completion panel.
  if (classic_mode(room()) && level.world) {
    end_classic_level(level);
    return;
  }
  if (game().types().find(created_type::kLevelComplete))
    room().create(created_type::kLevelComplete, x, y);
}

void Goal::end_classic_level(const PlayedLevel& level) {
  game_state().games += 1;  // counts toward the next failure panel's interstitial
  {
    // again, with what the player picked up while the flag rose
    SaveStore::Opening save(save_store(*this));
    record_classic_run(save.store(), level);
  }
  const int w = *level.world;
  start_transition(*this,
                   level.world_end ? room_after_world(w) : level_room(level.room->index + 1));
}

// Written at the completion and again at the end of the countdown; the
// second time changes only what the last frames added.
void Goal::record_classic_run(SaveStore& save, const PlayedLevel& level) {
  const GameState& state = game_state();
  const int w = *level.world;
  if (!level.world_end) {
    save.write_number(save_key::world_score(w), state.score);
    save.write_number(save_key::world_coins(w), state.coins);
    return;
  }
  const double result = state.score + state.lives * 10000;
  if (result > save.read_number(save_key::world_highscore(w), 0))
    save.write_number(save_key::world_highscore(w), result);
  save.write_number(save_key::world_score(w), 0);
  save.write_number(save_key::world_coins(w), 0);
  save.write_number(save_key::last_world, last_world_after(w));
  save.write_number(save_key::classic, 0);
}

}  // namespace hopland
