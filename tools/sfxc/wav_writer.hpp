#pragma once
#include <filesystem>
#include <vector>

namespace hopland::sfx {

// Writes 16-bit mono PCM; throws std::runtime_error naming the file on failure.
void write_wav(const std::filesystem::path& file, const std::vector<float>& samples, int rate);

}  // namespace hopland::sfx
