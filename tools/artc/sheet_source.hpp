#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "frame_job.hpp"

namespace hopland::artc {

// One sprite of a sheet, ready to render: its frames as lists of SVG draws.
struct SpriteSource {
  std::string name;
  int width = 0, height = 0;
  double origin_x = 0, origin_y = 0;
  double box[4] = {0, 0, 0, 0};  // left, top, right, bottom from the frame's top-left
  bool trim = false;  // crop every frame to the sprite's painted area, moving origin and box
  std::vector<FrameJob> frames;
};

struct SheetSource {
  std::string name;  // the folder's name
  std::filesystem::path dir;
  std::vector<SpriteSource> sprites;  // by name
};

// Reads <dir>/sheet.json and the rigs it names. A fault in one sprite is added
// to `errors` ("file: what is wrong") and the other sprites are still read.
SheetSource load_sheet(const std::filesystem::path& dir, std::vector<std::string>& errors);

// Sprite and sheet names are lower snake case.
bool is_snake_case(const std::string& name);

}  // namespace hopland::artc
