#include "level/level_control.hpp"

#include <algorithm>

#include "core/created_types.hpp"
#include "core/game_state.hpp"
#include "core/level_numbers.hpp"
#include "core/room_catalogue.hpp"
#include "core/save_access.hpp"
#include "core/save_keys.hpp"
#include "level/pickup_effects.hpp"
#include "platform/optional_types.hpp"
#include "platform/room.hpp"
#include "services/ad_flags.hpp"

namespace hopland {

namespace {
// The two rooms whose layouts place a LevelControl to ask the consent
// question; they are also the only ones drawn through the full-screen buffer.
bool asks_consent(std::string_view room) {
  return room == named_room::kMenu || room == named_room::kSettings;
}
}  // namespace

void LevelControl::create() {
  const bool menu = asks_consent(room().name());
  game().set_use_buffer(menu);
  if (menu) set_countdown(kConsentCountdown, kConsentDelay);
  dissapear = 0;
  GameState& state = game_state();
  state.pausa = 0;
  {
    SaveStore::Opening save(save_store(*this));
    state.lives = read_carried_lives(save.store());
    easy = save.read_number(save_key::easy, 1);
    if (easy == 1) {
      state.score = 0;
      state.coins = 0;
    } else if (auto world = world_of_room(room().name())) {
      state.score = save.read_number(save_key::world_score(*world), 0);
      state.coins = save.read_number(save_key::world_coins(*world), 0);
    }
    fadein = 1;
  }
  read_best_score();
  hud_alpha = 1;
  // LevelMusic creates its LevelControl while the room is being built, when
  // the room's start has not yet been announced; doing the room-start work
  // here as well makes both orders the same.
  restart_for_room();
}

void LevelControl::room_start() { restart_for_room(); }

void LevelControl::restart_for_room() {
  dissapear = 0;
  if (easy == 1) {
    game_state().score = 0;
    game_state().coins = 0;
  }
  read_best_score();
}

void LevelControl::read_best_score() {
  best_score = 0;
  const auto keys = room_keys(room().name());
  if (!keys) return;
  SaveStore::Opening save(save_store(*this));
  best_score = save.read_number(keys->best_score_key, 0);
}

void LevelControl::step() {
  if (!counted_) {
    at_start_ = count_holdings(room());
    counted_ = true;
  }
  if (game_state().pausa == 0 && dissapear == 0) play_frames_ += 1;
  if (fadein == 1) {
    create_if_registered(room(), created_type::kFadeIn, x, y);
    fadein = 0;
  }
  if (dissapear == 1) {
    if (hud_alpha > 0) hud_alpha = std::max(0.0, hud_alpha - kFadeOutStep);
  } else if (hud_alpha < 1) {
    hud_alpha = std::min(1.0, hud_alpha + kFadeInStep);
  }
}

// Every coin the level holds is worth the same to the counter.
LevelFigures LevelControl::figures() const {
  const LevelHoldings now = count_holdings(room());
  LevelFigures f;
  f.coins_total = at_start_.coins * kCoinsPerCoin;
  f.coins_taken = std::max(0, at_start_.coins - now.coins) * kCoinsPerCoin;
  f.stars_total = at_start_.stars;
  f.stars_found = std::max(0, at_start_.stars - now.stars);
  f.seconds = room().speed > 0 ? play_frames_ / room().speed : 0;
  return f;
}

void LevelControl::countdown(int index) {
  // The dialog removes itself at once when the question was answered before.
  if (index == kConsentCountdown) create_if_registered(room(), created_type::kConsentDialog, x, y);
}

void LevelControl::async_event(const AsyncEvent& event) { apply_ad_event(event, game_state()); }

void LevelControl::notify(std::string_view what) {
  if (what == kDisappear) dissapear = 1;
}

void LevelControl::fields(FieldVisitor& v) {
  v.field("easy", easy);
  v.field("best_score", best_score);
  v.field("dissapear", dissapear);
  v.field("fadein", fadein);
  v.field("hud_alpha", hud_alpha);
}

}  // namespace hopland
