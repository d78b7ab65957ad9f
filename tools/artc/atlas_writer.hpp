#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "sheet_source.hpp"

namespace hopland::artc {

inline constexpr int kMaxPageSide = 2048;

struct CompileStats {
  int sprites = 0, frames = 0, unique_frames = 0, pages = 0;
  long long page_pixels = 0;
};

// Renders every frame of the sheet, trims where asked, shares identical
// frames, packs them into pages and writes <out>/<sheet>_<n>.png and
// <out>/<sheet>.json. Faults are added to `errors` and nothing is written.
CompileStats compile_sheet(const SheetSource& sheet, const std::filesystem::path& out_dir,
                           std::vector<std::string>& errors);

}  // namespace hopland::artc
