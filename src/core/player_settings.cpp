/*
 * Carries the player's options between the save and the running game. Reading passes each number
 * through a default and a check, so the result is usable whatever the save holds; writing puts the
 * options back under the same keys. Both directions open the store themselves, and a nested
 * opening throws, so callers must not hold one. At start-up the saved options go on to the audio
 * groups and the input bindings.
 */
#include "core/player_settings.hpp"

#include <algorithm>
#include <cmath>

#include "core/save_access.hpp"
#include "core/save_keys.hpp"
#include "platform/audio.hpp"
#include "platform/input.hpp"

namespace hopland {

namespace {
// The finite test comes first because std::clamp hands a NaN straight back; an infinity also
// becomes the fallback, not the nearer end.
double within(double v, double low, double high, double fallback) {
  if (!std::isfinite(v)) return fallback;
  return std::clamp(v, low, high);
}
}  // namespace

// Rounding to the grid before stepping keeps repeated steps from piling up error: 0.73 moved one
// step of 0.1 gives 7 + 1 = 8, so 0.8.
double step_setting(double value, int steps, double step, double low, double high) {
  const double on_grid = std::round(value / step) + steps;
  return std::clamp(on_grid * step, low, high);
}

PlayerSettings read_player_settings(SaveStore& store) {
  using S = PlayerSettings;
  PlayerSettings s;
  SaveStore::Opening o(store);
  s.music_volume = within(o.read_number(save_key::music_volume, 1), 0, 1, 1);
  s.effects_volume = within(o.read_number(save_key::effects_volume, 1), 0, 1, 1);
  s.touch_size =
      within(o.read_number(save_key::touch_size, 1), S::kTouchSizeMin, S::kTouchSizeMax, 1);
  s.touch_opacity = within(o.read_number(save_key::touch_opacity, 1), S::kTouchOpacityMin,
                           S::kTouchOpacityMax, 1);
  s.reduce_flashing = o.read_number(save_key::reduce_flashing, 0) == 1 ? 1 : 0;

  // Actions take their saved keys in order; one the save gives a key that
  // an earlier action already took keeps what it has (swaps keep every key
  // on one action only).
  const ControlBindings defaults;
  for (std::size_t i = 0; i < kPlayActionCount; ++i) {
    const PlayAction a = kPlayActions[i];
    // Only slots before i count as taken, so an action may claim a key that a later one holds by
    // default. The search goes by position, so kPlayActions must run in slot order.
    const auto earlier = [&](const auto& slots, auto value) {
      return std::find(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(i), value) !=
             slots.begin() + static_cast<std::ptrdiff_t>(i);
    };
    const auto code = key_code_from_number(
        o.read_number(save_key::key_binding(a), static_cast<int>(defaults.key(a))));
    if (code && !earlier(s.bindings.keys, *code)) s.bindings.bind_key(a, *code);
    const double pad = o.read_number(save_key::pad_binding(a), defaults.pad_button(a));
    // The range test precedes the casts, since converting a double that no int can hold is
    // undefined; 2.5 fails the floor test.
    if (pad >= 0 && pad < kPadButtons && pad == std::floor(pad) &&
        !earlier(s.bindings.pad, static_cast<int>(pad)))
      s.bindings.bind_pad(a, static_cast<int>(pad));
  }
  return s;
}

PlayerSettings saved_player_settings(const Game& game) {
  SaveStore* store = game.find<SaveStore>();
  return store ? read_player_settings(*store) : PlayerSettings{};
}

// The values wait in memory until the store's next flush or end_frame write.
void write_player_settings(SaveStore& store, const PlayerSettings& s) {
  SaveStore::Opening o(store);
  o.write_number(save_key::music_volume, s.music_volume);
  o.write_number(save_key::effects_volume, s.effects_volume);
  o.write_number(save_key::touch_size, s.touch_size);
  o.write_number(save_key::touch_opacity, s.touch_opacity);
  o.write_number(save_key::reduce_flashing, s.reduce_flashing);
  for (PlayAction a : kPlayActions) {
    o.write_number(save_key::key_binding(a), static_cast<int>(s.bindings.key(a)));
    o.write_number(save_key::pad_binding(a), s.bindings.pad_button(a));
  }
}

void apply_sound_settings(Audio& audio, const PlayerSettings& s) {
  audio.set_group_volume(SoundGroup::Music, s.music_volume);
  audio.set_group_volume(SoundGroup::Effects, s.effects_volume);
}

void apply_saved_settings(Game& game) {
  const PlayerSettings s = saved_player_settings(game);
  apply_sound_settings(game.audio(), s);
  game.input().set_bindings(s.bindings);
}

}  // namespace hopland
