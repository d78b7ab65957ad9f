#pragma once
#include <filesystem>

namespace hopland {

// The application's private folder for the save file (SDL's preference
// path for "Hopland"); empty when the platform gives none.
std::filesystem::path default_save_dir();

}  // namespace hopland
