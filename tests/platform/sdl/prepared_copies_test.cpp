// Drawing in software, a piece drawn again and again comes from a prepared
// copy (scaled, mirrored and, when opaque, tinted once). The first picture of
// a room is drawn the ordinary way, later ones from the copies: they must be
// the same picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/screenshot.hpp"
#include "platform/sdl/image_fixture.hpp"
#include "support/test_paths.hpp"

namespace hopland {
namespace {

// Levels of difference allowed per colour channel. The copies are made as
// SDL makes them for a single draw, so none is expected where a copy is
// scaled, mirrored or tinted; a faded one is blended by SDL's plain blend,
// which rounds a level or two apart from its modulated one.
constexpr int kTolerance = 1;
constexpr int kFadedTolerance = 3;

int worst_difference(const test::Image& a, const test::Image& b) {
  int worst = 0;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) {
      const Color p = a.at(x, y), q = b.at(x, y);
      worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
  return worst;
}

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

  long backdrop_pixels = 0;
  const Color sky{0x9a, 0xd8, 0xf5};  // the room's background colour
  for (int y = 0; y < first.h; ++y)
    for (int x = 0; x < first.w; ++x)
      if (first.at(x, y) != sky) ++backdrop_pixels;
  EXPECT_LE(worst_difference(first, later), kTolerance);
  // the backdrop covers the view (its second copy cut at the right edge)
  EXPECT_GT(backdrop_pixels, 1280L * 700);
}

// A soft-edged piece drawn every way a copy is prepared for: scaled up,
// mirrored, tinted by the shader, at half scale, faded.
class PreparedPieces : public ::testing::Test {
 protected:
  PreparedPieces() : dir_("prepared-pieces-" + std::to_string(::getpid())) {
    unsetenv("DISPLAY");
    test::Image atlas(16, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const bool edge = x == 0 || y == 0 || x == 15 || y == 15;
        atlas.set(x, y,
                  Color{static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 90},
                  edge ? 120 : 255);
      }
    EXPECT_TRUE(test::write_png(dir_ / "atlas.png", atlas));
    bank_.atlas_files.push_back((dir_ / "atlas.png").string());
    Sprite s;
    s.name = "piece";
    s.width = s.height = 16;
    s.frames = {SpriteFrame{0, 0, 0, 16, 16}};
    piece_ = bank_.add(s);
  }

  Frame frame(bool faded) const {
    Frame f;
    f.view = Box{0, 0, 100, 50};
    f.port_w = 200;
    f.port_h = 100;  // two pixels per unit: every piece is scaled
    f.background = Color{30, 60, 90};
    Canvas room(f.room);
    const double alpha = faded ? 0.35 : 1;
    room.sprite(piece_, 0, 2, 2, 1, 1, 0, kWhite, alpha);
    room.sprite(piece_, 0, 40, 2, -1, 1, 0, kWhite, alpha);     // mirrored
    room.sprite(piece_, 0, 60, 2, 0.5, 0.5, 0, kWhite, alpha);  // half scale: drawn 1:1
    room.shader(true);
    room.sprite(piece_, 0, 2, 25, 1.5, -1.5);  // hazed, mirrored upside down
    room.shader(false);
    return f;
  }

  // The first picture is drawn the ordinary way, the third from prepared copies.
  int difference_of_first_and_third(bool faded) {
    OffscreenRenderer renderer(bank_, dir_.path());
    std::string error;
    for (int n = 1; n <= 3; ++n) {
      EXPECT_TRUE(renderer.render(frame(faded), &error)) << error;
      if (n != 2) {
        EXPECT_TRUE(renderer.save_png(dir_ / ("shot" + std::to_string(n) + ".png"), &error));
      }
    }
    return worst_difference(test::read_png(dir_ / "shot1.png"), test::read_png(dir_ / "shot3.png"));
  }

  test::TempDir dir_;
  SpriteBank bank_;
  SpriteId piece_ = kNoSprite;
};

// Opaque copies side by side over the whole port (a backdrop) leave the
// background out; where they leave a gap, the background shows there, not
// what an earlier frame drew.
TEST(PreparedCopies, BackgroundIsLeftOutOnlyUnderOpaqueCopiesCoveringThePort) {
  unsetenv("DISPLAY");
  test::TempDir dir("prepared-cover-" + std::to_string(::getpid()));
  test::Image atlas(16, 16);
  atlas.fill(0, 0, 16, 16, Color{40, 160, 70});
  ASSERT_TRUE(test::write_png(dir / "atlas.png", atlas));
  SpriteBank bank;
  bank.atlas_files.push_back((dir / "atlas.png").string());
  Sprite s;
  s.width = s.height = 16;
  s.frames = {SpriteFrame{0, 0, 0, 16, 16}};
  const SpriteId wall = bank.add(s);
  const Color background{200, 30, 30}, marker{0, 0, 255};
  auto frame = [&](double second_x, bool mark) {
    Frame f;
    f.view = Box{0, 0, 100, 50};
    f.port_w = 200;
    f.port_h = 100;
    f.background = background;
    Canvas room(f.room);
    room.shader(true);
    for (double x : {-60.0, 0.0, second_x})
      room.sprite(wall, 0, x, 0, 3.5, 3.5);  // 56 units a side
    room.shader(false);
    if (mark) room.rect(Box{56, 10, 60, 20}, marker);
    return f;
  };
  for (double second_x : {56.0, 60.0}) {
    OffscreenRenderer renderer(bank, dir.path());
    std::string error;
    for (int n = 1; n <= 3; ++n)
      ASSERT_TRUE(renderer.render(frame(second_x, n < 3), &error)) << error;
    ASSERT_TRUE(renderer.save_png(dir / "shot.png", &error)) << error;
    const test::Image shot = test::read_png(dir / "shot.png");
    const Color in_gap = shot.at(116, 30), elsewhere = shot.at(20, 30);
    EXPECT_EQ(in_gap, second_x == 56.0 ? elsewhere : background) << "second copy at " << second_x;
    EXPECT_NE(elsewhere, background);
  }
}

TEST_F(PreparedPieces, ScaledMirroredAndHazedLookTheSame) {
  EXPECT_LE(difference_of_first_and_third(false), kTolerance);
}

TEST_F(PreparedPieces, FadedLookTheSameWithinRounding) {
  EXPECT_LE(difference_of_first_and_third(true), kFadedTolerance);
}

}  // namespace
}  // namespace hopland
