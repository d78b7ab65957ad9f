// pagehalf: writes the half-size copy of every page of compiled art sheets.
//   pagehalf COMPILED_SHEET.json...
// Each page <sheet>_N.png gets <sheet>_N.half.png beside it, halved by the
// game's own function, so the game reads it in place of decoding the page and
// halving it (the same pixels, a quarter of the decoding). Copies left over
// from an earlier, larger build of a sheet are removed.
#include <SDL.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sdl/page_halving.hpp"

namespace {

namespace fs = std::filesystem;
using hopland::SurfacePtr;

struct Fault : std::runtime_error {
  Fault(const fs::path& file, const std::string& what)
      : std::runtime_error(file.string() + ": " + what) {}
};

// The page's pixels, 4 bytes each in the order B, G, R, A (SDL's ARGB8888).
std::vector<std::uint8_t> read_page(const fs::path& file, int& w, int& h) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, file.c_str()))
    throw Fault(file, std::string("cannot read the page: ") + png.message);
  png.format = PNG_FORMAT_BGRA;
  w = static_cast<int>(png.width), h = static_cast<int>(png.height);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
  if (!png_image_finish_read(&png, nullptr, pixels.data(), w * 4, nullptr))
    throw Fault(file, std::string("cannot read the page: ") + png.message);
  return pixels;
}

void write_page(const fs::path& file, SDL_Surface* image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image->w);
  png.height = static_cast<png_uint_32>(image->h);
  png.format = PNG_FORMAT_BGRA;
  const fs::path tmp = file.string() + ".tmp";
  if (!png_image_write_to_file(&png, tmp.c_str(), 0, image->pixels, image->pitch, nullptr))
    throw Fault(tmp, std::string("cannot write the half-size page: ") + png.message);
  fs::rename(tmp, file);
}

void halve_sheet(const fs::path& sheet_json) {
  std::ifstream in(sheet_json);
  if (!in) throw Fault(sheet_json, "cannot be read");
  nlohmann::json sheet;
  try {
    in >> sheet;
  } catch (const nlohmann::json::exception& e) {
    throw Fault(sheet_json, e.what());
  }
  const fs::path dir = sheet_json.parent_path();
  const std::string name = sheet.value("sheet", "");
  std::size_t count = 0;
  for (const auto& page : sheet.at("pages")) {
    const fs::path file = dir / page.at("file").get<std::string>();
    int w = 0, h = 0;
    std::vector<std::uint8_t> pixels = read_page(file, w, h);
    SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4,
                                                       SDL_PIXELFORMAT_ARGB8888));
    std::string error;
    SurfacePtr half = view ? hopland::halved_page(view.get(), error) : nullptr;
    if (!half) throw Fault(file, error.empty() ? SDL_GetError() : error);
    write_page(hopland::half_page_file(file.string()), half.get());
    ++count;
  }
  for (std::size_t p = count;; ++p) {
    const fs::path stale = dir / (name + "_" + std::to_string(p) + ".half.png");
    if (!fs::remove(stale)) break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: pagehalf COMPILED_SHEET.json...\n";
    return 2;
  }
  try {
    for (int i = 1; i < argc; ++i) halve_sheet(argv[i]);
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
