#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace hopland::artc {

// Renders every sprite of each compiled sheet (<sheet>.json and its pages),
// all frames in a row with the sprite's name, frame count and size, its origin
// (red cross) and collision box (blue), onto <out>/<sheet>_<n>.png.
// With a compositions file, figures stacked from several sprites (layers
// aligned on their origins, frame by frame) go to <out>/compositions_<n>.png.
// Faults are added to `errors`.
void write_contact_sheets(const std::vector<std::filesystem::path>& compiled,
                          const std::filesystem::path& compositions,
                          const std::filesystem::path& out_dir, std::vector<std::string>& errors);

}  // namespace hopland::artc
