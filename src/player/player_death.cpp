#include "player/player_death.hpp"

#include "core/created_types.hpp"
#include "core/game_state.hpp"
#include "core/level_numbers.hpp"
#include "core/save_access.hpp"
#include "core/save_indices.hpp"
#include "core/save_keys.hpp"
#include "platform/audio.hpp"
#include "platform/optional_types.hpp"
#include "platform/room.hpp"
#include "player/player.hpp"
#include "player/star_sound.hpp"
#include "roles/play_mode.hpp"
#include "services/game_service_posts.hpp"

namespace hopland {

namespace {
// The outfit the save holds, for a body with no player to take it from.
Outfit saved_outfit(const SaveStore::Opening& save) {
  return {read_index(save, saved_index::player), read_index(save, saved_index::hat),
          read_index(save, saved_index::suit)};
}
}  // namespace

void PlayerDeath::create() {
  {
    SaveStore::Opening save(save_store(*this));
    if (GameServices* services = game().find<GameServices>()) post_coin_balance(*services, save);
  }
  take_from_player();
  audio().set_pitch(kStarSoundCue, 1);

  speed_x = 0;
  speed_y = kHopSpeed;
  gravity = kHopGravity;
  frame = 0;
  frame_speed = 1;
  audio().play("sfx_death", false);

  set_countdown(kPositionCountdown, kPositionDelay);
  set_countdown(kFailureCountdown, kFailureDelay);
  set_countdown(kLifeLossCountdown, kLifeLossDelay);

  SaveStore::Opening save(save_store(*this));
  // A classic run's save loses the life at once, so quitting now cannot
  // keep it; the run's own counter, which the display shows, follows later.
  // A level played from the level select has no lives to lose: a classic
  // run waiting meanwhile keeps its own.
  if (in_classic_run()) save.write_number(save_key::lives, game_state().lives - 1);
  // The level select opens its list at the level the player just lost.
  if (auto number = level_number_of_room(room().name()))
    save.write_number(save_key::current_level, *number);
}

void PlayerDeath::take_from_player() {
  if (Instance* player = room().nearest(Kind::Player, x, y)) {
    xscale = player->xscale;
    yscale = player->yscale;
    if (const auto* p = dynamic_cast<const Player*>(player)) {
      spritedead = p->spritedead;
      costumedead = p->costumedead;
      spriteheaddead = p->spriteheaddead;
      costumeheaddead = p->costumeheaddead;
    }
  } else {
    // Laid out by hand (a picture of the hop): the figure the save wears.
    SaveStore::Opening save(save_store(*this));
    const Outfit o = saved_outfit(save);
    spritedead = figure_sprite_name(o, FigureLayer::Body, FigurePose::Dead);
    costumedead = figure_sprite_name(o, FigureLayer::Suit, FigurePose::Dead);
    spriteheaddead = figure_sprite_name(o, FigureLayer::Head, FigurePose::Dead);
    costumeheaddead = figure_sprite_name(o, FigureLayer::Hat, FigurePose::Dead);
    if (xscale == 1 && yscale == 1) xscale = yscale = 0.5;
  }
  auto id = [&](const std::string& name) { return name.empty() ? kNoSprite : sprites().id(name); };
  art_.set(FigurePose::Dead, FigureLayer::Body, id(spritedead));
  art_.set(FigurePose::Dead, FigureLayer::Suit, id(costumedead));
  art_.set(FigurePose::Dead, FigureLayer::Head, id(spriteheaddead));
  art_.set(FigurePose::Dead, FigureLayer::Hat, id(costumeheaddead));
  // the body's own animation drives the frame of every layer
  sprite = art_.get(FigurePose::Dead, FigureLayer::Body);
}

void PlayerDeath::countdown(int index) {
  switch (index) {
    case kPositionCountdown:
      record_death_position();
      break;
    case kFailureCountdown:
      open_failure_panel();
      break;
    case kLifeLossCountdown:
      lose_life_in_classic_run();
      break;
    default:
      break;
  }
}

void PlayerDeath::record_death_position() {
  SaveStore::Opening save(save_store(*this));
  save.write_number(save_key::deathxpos, x);
  save.write_number(save_key::deathypos, y);
  // Only a revive reward sets it again.
  save.write_number(save_key::revive, 0);
}

void PlayerDeath::open_failure_panel() {
  create_if_registered(room(), created_type::kLevelFailed, x, y);
  for (Kind k : {Kind::Controls, Kind::Pause, Kind::LevelControl})
    for (Instance* inst : room().all(k)) inst->notify(kDisappear);
}

bool PlayerDeath::in_classic_run() const { return classic_mode(room()); }

void PlayerDeath::lose_life_in_classic_run() {
  if (!in_classic_run()) return;
  {
    SaveStore::Opening save(save_store(*this));
    save.write_number(save_key::hp, 0);
    save.write_number(save_key::shoot, 0);
  }
  if (game_state().lives > 0) game_state().lives -= 1;
}

void PlayerDeath::draw(Canvas& canvas) {
  draw_figure(canvas, art_, FigurePose::Dead, frame, {x, y, xscale, yscale, alpha});
}

void PlayerDeath::fields(FieldVisitor& v) {
  v.field("spritedead", spritedead);
  v.field("costumedead", costumedead);
  v.field("spriteheaddead", spriteheaddead);
  v.field("costumeheaddead", costumeheaddead);
}

}  // namespace hopland
