#pragma once
#include <string>
#include <string_view>

namespace hopland {

class Audio;
class SaveStore;

inline constexpr std::string_view kMenuTrack = "menu_loop";

// The looping track of a level room: the tutorials play world 1's, Level k
// plays world ceil(k/5)'s ("world1" .. "world6"). Any other room that holds
// a LevelMusic (a test room, a room still being made) plays world 1's.
[[nodiscard]] std::string level_track(std::string_view room);

// Music runs on across rooms that want the same track; any other track, and
// every sound still playing, gives way to the new one.
void play_track(Audio& audio, const std::string& track);

// The "mute" setting (default 0), read in one opening of the store.
[[nodiscard]] double read_mute(SaveStore& store);
// Master volume 0 when muted, else 1: it silences music and effects alike.
void apply_mute(Audio& audio, double mute);

}  // namespace hopland
