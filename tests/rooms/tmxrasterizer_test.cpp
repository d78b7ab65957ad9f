// Every shipped room opens in Tiled: Debian's tiled package brings
// tmxrasterizer, Tiled's own map reader and renderer without a window, and it
// renders each room of the catalogue to an image without an error, its
// objects drawn as their pictures where the game draws them. Skipped where
// Tiled is not installed (scripts/debian-packages-optional.txt).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/json_reader.hpp"
#include "support/test_paths.hpp"

// Private to this file, so that nothing else that compiles stb clashes.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include "support/scratch_dir.hpp"

namespace hopland::test {
namespace {

bool have_tiled() { return std::system("command -v tmxrasterizer >/dev/null 2>&1") == 0; }

std::string rasterize(const std::filesystem::path& map, const std::filesystem::path& png,
                      const std::string& how) {
  return "QT_QPA_PLATFORM=offscreen tmxrasterizer " + how + " '" + map.string() + "' '" +
         png.string() + "' >/dev/null 2>&1";
}

struct Rgba {
  int w = 0, h = 0;
  std::vector<unsigned char> px;
  [[nodiscard]] int alpha(int x, int y) const {
    return x < 0 || y < 0 || x >= w || y >= h ? 0
                                              : px[(static_cast<std::size_t>(y) * w + x) * 4 + 3];
  }
};

Rgba read_png(const std::filesystem::path& file) {
  Rgba img;
  int n = 0;
  if (unsigned char* p = stbi_load(file.c_str(), &img.w, &img.h, &n, 4)) {
    img.px.assign(p, p + static_cast<std::size_t>(img.w) * img.h * 4);
    stbi_image_free(p);
  }
  return img;
}

// A coin placed as its picture at (128, 192) shows in Tiled exactly as the
// picture with its middle there: the point where the game draws the coin.
TEST(Tiled, DrawsAnObjectAsItsPictureAtItsPlace) {
  if (!have_tiled()) GTEST_SKIP() << "tmxrasterizer (Debian's tiled package) is not installed";
  const auto tilesets = source_dir().parent_path() / "data" / "rooms" / "tilesets";
  const Rgba picture = read_png(tilesets / "objects" / "Coin.png");
  ASSERT_GT(picture.w, 0) << "the build paints Tiled's pictures (target tiled_object_pictures)";
  int coin = -1;
  const nlohmann::json tileset = read_json_file(tilesets / "objects.tsj");
  for (const auto& t : tileset.at("tiles"))
    if (t.at("type") == "Coin") coin = t.at("id").get<int>();
  ASSERT_GE(coin, 0);
  const auto dir = fresh_temp_dir("hopland-tmx-coin-");
  std::filesystem::create_directory_symlink(tilesets, dir / "tilesets");
  std::ofstream(dir / "coin.tmj")
      << R"({ "type": "map", "version": "1.8", "orientation": "orthogonal",
    "renderorder": "right-down", "infinite": false, "width": 6, "height": 6, "tilewidth": 64,
    "tileheight": 64, "nextlayerid": 2, "nextobjectid": 2,
    "tilesets": [ { "firstgid": 1, "source": "tilesets/objects.tsj" } ],
    "layers": [ { "id": 1, "type": "objectgroup", "name": "objects", "x": 0, "y": 0, "opacity": 1,
      "visible": true, "draworder": "index", "objects": [
        { "id": 1, "name": "", "type": "Coin", "gid": )" +
             std::to_string(coin + 1) + R"(, "x": 128, "y": 192,
          "width": )" +
             std::to_string(picture.w) + R"(, "height": )" + std::to_string(picture.h) + R"(,
          "rotation": 0, "visible": true } ] } ] })";
  ASSERT_EQ(std::system(rasterize(dir / "coin.tmj", dir / "coin.png", "--scale 1").c_str()), 0);
  const Rgba shown = read_png(dir / "coin.png");
  ASSERT_EQ(shown.w, 6 * 64);
  int painted = 0, off = 0;
  for (int y = 0; y < shown.h; ++y)
    for (int x = 0; x < shown.w; ++x) {
      const int want = picture.alpha(x - 128 + picture.w / 2, y - 192 + picture.h / 2);
      if (want > 128) ++painted;
      if (std::abs(shown.alpha(x, y) - want) > 16) ++off;
    }
  EXPECT_GT(painted, 1000) << "the coin's picture shows";
  EXPECT_EQ(off, 0) << "pixels of the coin out of place";
  std::filesystem::remove_all(dir);
}

TEST(Tiled, RendersEveryShippedRoom) {
  if (!have_tiled()) GTEST_SKIP() << "tmxrasterizer (Debian's tiled package) is not installed";
  const auto rooms = source_dir().parent_path() / "data" / "rooms";
  const auto out_dir = fresh_temp_dir("hopland-tmx-");
  std::filesystem::create_directories(out_dir);
  const nlohmann::json catalogue = read_json_file(rooms / "rooms.json");
  int rendered = 0;
  for (const auto& room : catalogue.at("rooms")) {
    const auto map = rooms / room.at("file").get<std::string>();
    const auto png = out_dir / (map.stem().string() + ".png");
    const std::string cmd = rasterize(map, png, "--size 512");
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    EXPECT_TRUE(std::filesystem::exists(png) && std::filesystem::file_size(png) > 0) << png;
    ++rendered;
  }
  EXPECT_GE(rendered, 46) << "the whole catalogue";
  std::filesystem::remove_all(out_dir);
}

}  // namespace
}  // namespace hopland::test
