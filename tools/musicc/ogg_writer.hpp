#pragma once
#include <filesystem>
#include <string>

#include "sequencer.hpp"

namespace hopland::music {

// Encodes the stereo loop as Ogg Vorbis (VBR at `quality`); the stream's
// final granule position is the exact frame count, so decoders return the
// loop to the sample. Throws std::runtime_error naming the file on failure.
void write_ogg(const std::filesystem::path& file, const Rendered& audio, double quality,
               const std::string& title);

}  // namespace hopland::music
