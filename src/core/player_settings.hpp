#pragma once
#include "platform/control_bindings.hpp"

namespace hopland {

class Audio;
class Game;
class SaveStore;

// The options of the settings screen, as the save holds them. Each one is
// read with its default and kept within its range, so a hand-edited or
// damaged value gives a sound setting, never a silent or invisible game.
struct PlayerSettings {
  static constexpr double kVolumeStep = 0.1;
  static constexpr double kTouchSizeMin = 0.8, kTouchSizeMax = 1.5, kTouchSizeStep = 0.1;
  static constexpr double kTouchOpacityMin = 0.2, kTouchOpacityMax = 1, kTouchOpacityStep = 0.1;

  double music_volume = 1;
  double effects_volume = 1;
  double touch_size = 1;     // times the controls' own size on the glass
  double touch_opacity = 1;  // times each control's own opacity
  double reduce_flashing = 0;
  ControlBindings bindings;

  friend bool operator==(const PlayerSettings&, const PlayerSettings&) = default;
};

// In one opening of the store. A binding to a key the game does not know, or
// to a reserved one, is the action's default; two actions saved on one key
// keep the first and give the second its default back.
[[nodiscard]] PlayerSettings read_player_settings(SaveStore& store);
// The game's save's options, or the defaults in a game without a save.
[[nodiscard]] PlayerSettings saved_player_settings(const Game& game);
// Writes every option, in one opening.
void write_player_settings(SaveStore& store, const PlayerSettings& settings);

// `value` moved by `steps` steps, kept within [low, high] and on the step grid.
[[nodiscard]] double step_setting(double value, int steps, double step, double low, double high);

// Music and effects volumes into the sound device.
void apply_sound_settings(Audio& audio, const PlayerSettings& settings);
// What the save says, put to work at start-up: the volumes and the
// bindings. The touch controls and the player's blink read their options
// when a level makes them.
void apply_saved_settings(Game& game);

}  // namespace hopland
