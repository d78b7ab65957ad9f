#pragma once
#include <filesystem>

#include "song.hpp"

namespace hopland::music {

// Reads a song text; every fault is a SongError naming the file and line.
Song load_song(const std::filesystem::path& file);

}  // namespace hopland::music
