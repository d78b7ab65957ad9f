// Drawing in software, a piece drawn again and again comes from a prepared
// copy (scaled, mirrored and, when opaque, tinted once). The first picture of
// a room is drawn the ordinary way, later ones from the copies: they must be
// the same picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/sdl/image_fixture.hpp"
#include "support/test_paths.hpp"

namespace hopland {
namespace {

// Levels of difference allowed per colour channel. The copies are made as
// SDL makes them for a single draw, so none is expected.
constexpr int kTolerance = 1;

TEST(PreparedCopies, TheHazedBackdropLooksTheSameFromItsPreparedCopy) {
  test::TempDir dir("prepared-copies-" + std::to_string(::getpid()));
  const std::string cmd = "'" + test::game_exe().string() + "' --headless --room-file '" +
                          test::fixture("platform/rooms/hazed_backdrop.tmj").string() +
                          "' --frames 3 --screenshot 0:'" + (dir / "first.png").string() +
                          "' --screenshot 2:'" + (dir / "later.png").string() + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  const test::Image first = test::read_png(dir / "first.png");
  const test::Image later = test::read_png(dir / "later.png");
  ASSERT_EQ(first.w, 1280);
  ASSERT_EQ(first.h, 720);
  ASSERT_EQ(later.w, first.w);
  ASSERT_EQ(later.h, first.h);

  int worst = 0;
  long backdrop_pixels = 0;
  const Color sky{0x9a, 0xd8, 0xf5};  // the room's background colour
  for (int y = 0; y < first.h; ++y)
    for (int x = 0; x < first.w; ++x) {
      const Color a = first.at(x, y), b = later.at(x, y);
      worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      if (a != sky) ++backdrop_pixels;
    }
  EXPECT_LE(worst, kTolerance);
  // the backdrop covers the view (its second copy cut at the right edge)
  EXPECT_GT(backdrop_pixels, 1280L * 700);
}

}  // namespace
}  // namespace hopland
