#include "core/music.hpp"

#include "core/level_numbers.hpp"
#include "core/save_keys.hpp"
#include "core/save_store.hpp"
#include "platform/audio.hpp"

namespace hopland {

std::string level_track(std::string_view room) {
  const int world = world_of_room(room).value_or(1);
  return "world" + std::to_string(world);
}

void play_track(Audio& audio, const std::string& track) {
  if (audio.is_playing(track)) return;
  audio.stop_all();
  audio.play(track, true);
}

double read_mute(SaveStore& store) {
  SaveStore::Opening o(store);
  return o.read_number(save_key::mute, 0);
}

void apply_mute(Audio& audio, double mute) { audio.set_master_volume(mute == 1 ? 0 : 1); }

}  // namespace hopland
