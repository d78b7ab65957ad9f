// Every shipped room opens in Tiled: Debian's tiled package brings
// tmxrasterizer, Tiled's own map reader and renderer without a window, and it
// renders each room of the catalogue to an image without an error. Skipped
// where Tiled is not installed (scripts/debian-packages-optional.txt).
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include "platform/json_reader.hpp"
#include "support/test_paths.hpp"
#include "support/scratch_dir.hpp"

namespace hopland::test {
namespace {

TEST(Tiled, RendersEveryShippedRoom) {
  if (std::system("command -v tmxrasterizer >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "tmxrasterizer (Debian's tiled package) is not installed";
  const auto rooms = source_dir().parent_path() / "data" / "rooms";
  const auto out_dir = fresh_temp_dir("hopland-tmx-");
  std::filesystem::create_directories(out_dir);
  const nlohmann::json catalogue = read_json_file(rooms / "rooms.json");
  int rendered = 0;
  for (const auto& room : catalogue.at("rooms")) {
    const auto map = rooms / room.at("file").get<std::string>();
    const auto png = out_dir / (map.stem().string() + ".png");
    const std::string cmd = "QT_QPA_PLATFORM=offscreen tmxrasterizer --size 512 '" + map.string() +
                            "' '" + png.string() + "' >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    EXPECT_TRUE(std::filesystem::exists(png) && std::filesystem::file_size(png) > 0) << png;
    ++rendered;
  }
  EXPECT_GE(rendered, 46) << "the whole catalogue";
  std::filesystem::remove_all(out_dir);
}

}  // namespace
}  // namespace hopland::test
