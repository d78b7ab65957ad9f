#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/screenshot.hpp"
#include "platform/sdl/image_fixture.hpp"

namespace hopland {
namespace {

namespace fs = std::filesystem;
using test::Image;

// pagehalf is built beside the data folder it fills.
fs::path pagehalf() {
  return fs::path(HOPLAND_DEFAULT_DATA_DIR).parent_path() / "tools/pagehalf/pagehalf";
}

// A page of odd size whose every pixel differs from its neighbours, with
// translucent and clear pixels among them, and a piece drawn from it at half
// size and less (as the characters are on a 1280-pixel screen).
class HalfPages : public ::testing::Test {
 protected:
  HalfPages() : dir_("HalfPages") {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    Image page(37, 21);
    for (int y = 0; y < page.h; ++y)
      for (int x = 0; x < page.w; ++x)
        page.set(x, y,
                 Color{static_cast<std::uint8_t>(x * 7 + y * 3), static_cast<std::uint8_t>(x * y),
                       static_cast<std::uint8_t>(255 - x * 5)},
                 static_cast<std::uint8_t>((x + y) % 5 == 0 ? 0 : 60 + (x * 11 + y) % 196));
    EXPECT_TRUE(test::write_png(dir_ / "t_0.png", page));
    std::ofstream(dir_ / "t.json") << R"({"sheet": "t", "pages": [{"file": "t_0.png"}]})";
    bank_.atlas_files.push_back((dir_ / "t_0.png").string());
    Sprite s;
    s.width = 31, s.height = 17;
    s.frames = {SpriteFrame{0, 3, 2, 31, 17}};
    piece_ = bank_.add(s);
  }

  Image shoot(const std::string& name) {
    Frame f;
    f.view = Box{0, 0, 40, 30};
    f.port_w = 40, f.port_h = 30;
    f.background = Color{20, 40, 60};
    Canvas room(f.room);
    room.sprite(piece_, 0, 2, 2, 0.5, 0.5);
    room.sprite(piece_, 0, 20, 12, -0.5, 0.5);
    room.sprite(piece_, 0, 5, 20, 0.4, 0.4);
    std::string error;
    EXPECT_TRUE(save_screenshot(f, bank_, dir_.path(), dir_ / name, &error)) << error;
    return test::read_png(dir_ / name);
  }

  test::TempDir dir_;
  SpriteBank bank_;
  SpriteId piece_ = kNoSprite;
};

TEST_F(HalfPages, TheBuildsHalfSizeCopyDrawsWhatThePageHalvedDraws) {
  const Image halved_here = shoot("halved_here.png");
  ASSERT_EQ(std::system((pagehalf().string() + " '" + (dir_ / "t.json").string() + "'").c_str()),
            0);
  const Image copy = test::read_png(dir_ / "t_0.half.png");
  EXPECT_EQ(copy.w, 18);
  EXPECT_EQ(copy.h, 10);
  EXPECT_EQ(shoot("from_copy.png").rgba, halved_here.rgba);

  // The copy is what is read: a copy of another colour shows.
  Image green(18, 10);
  green.fill(0, 0, 18, 10, Color{0, 255, 0});
  ASSERT_TRUE(test::write_png(dir_ / "t_0.half.png", green));
  EXPECT_EQ(shoot("green.png").at(5, 5), (Color{0, 255, 0}));
}

TEST_F(HalfPages, AnUnreadableCopyFallsBackToThePageItself) {
  const Image halved_here = shoot("halved_here.png");
  std::ofstream(dir_ / "t_0.half.png") << "not a picture";
  EXPECT_EQ(shoot("after.png").rgba, halved_here.rgba);
}

}  // namespace
}  // namespace hopland
