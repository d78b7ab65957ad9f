/*
 * Draws short texts, saves the picture and measures the box of bright pixels they leave, so the
 * tests judge where the ink lies and how large it is rather than the shape of the letters. The
 * fixture's ink() makes the whole trip from text to box. A test that needs a font list calls
 * write_fonts() before it; otherwise the text is drawn without one. Sizes are mostly compared with
 * each other, not with fixed numbers.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/screenshot.hpp"
#include "platform/sdl/image_fixture.hpp"

namespace hopland {
namespace {

using test::Image;
using test::TempDir;

// The smallest box holding every pixel brighter than mid grey.
struct Ink {
  // The box starts inside out, so the first ink pixel sets all four sides. Without ink, right
  // stays at -1 and width() would give -1048576, which is why the tests ask any() first.
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  [[nodiscard]] bool any() const { return right >= 0; }
  // Both ends belong to the box, hence the 1: ink on a single row has top equal to bottom and
  // height 1.
  [[nodiscard]] int height() const { return bottom - top + 1; }
  [[nodiscard]] int width() const { return right - left + 1; }
};

Ink ink_of(const Image& img) {
  Ink ink;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const Color c = img.at(x, y);
      // Comparing the sum with 384 spares a division. A pixel of 128, 128, 128 does not count, so
      // the faint rims of smoothed letters are left out.
      if (c.r + c.g + c.b > 3 * 128) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
    }
  return ink;
}

class TextShot : public ::testing::Test {
 protected:
  TextShot() : dir_(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    // Opening a file for writing does not create its folder, so this must exist before
    // write_fonts() is called.
    std::filesystem::create_directories(dir_ / "fonts");
  }

  void write_fonts(const std::string& json) {
    // The temporary stream closes at the end of the statement, so the list is complete on disk
    // before the next shot. A second call replaces the first list.
    std::ofstream(dir_ / "fonts" / "fonts.json") << json;
  }

  Ink ink(const std::string& font, const std::string& text, double x, double y, HAlign h, VAlign v,
          double scale = 1, int port_scale = 1) {
    Frame f;
    f.view = Box{0, 0, 200, 120};
    // A larger port adds pixels while the view stays at 200 x 120 units. The box returned is in
    // pixels, so a port_scale of 2 should double it.
    f.port_w = 200 * port_scale;
    f.port_h = 120 * port_scale;
    Canvas(f.screen).text(font, text, x, y, h, v, kWhite, 1, scale);
    std::string error;
    EXPECT_TRUE(save_screenshot(f, bank_, dir_.path(), dir_ / "t.png", &error)) << error;
    return ink_of(test::read_png(dir_ / "t.png"));
  }

  TempDir dir_;
  SpriteBank bank_;
};

TEST_F(TextShot, AlignmentPlacesTheTextAroundItsPoint) {
  const Ink left = ink("any", "HOP", 100, 60, HAlign::Left, VAlign::Top);
  ASSERT_TRUE(left.any());
  EXPECT_GE(left.left, 100);
  EXPECT_LE(left.left, 104);
  EXPECT_GE(left.top, 60);
  const Ink right = ink("any", "HOP", 100, 60, HAlign::Right, VAlign::Bottom);
  ASSERT_TRUE(right.any());
  EXPECT_LE(right.right, 100);
  EXPECT_GE(right.right, 96);
  EXPECT_LE(right.bottom, 60);
  const Ink centre = ink("any", "HOP", 100, 60, HAlign::Center, VAlign::Middle);
  ASSERT_TRUE(centre.any());
  EXPECT_NEAR((centre.left + centre.right) / 2.0, 100, 2);
  // Capitals leave the room for descenders empty, so their ink sits off the line's middle and gets
  // more slack than sideways.
  EXPECT_NEAR((centre.top + centre.bottom) / 2.0, 60, 4);
  EXPECT_EQ(centre.width(), left.width());
}

TEST_F(TextShot, HashBreaksTheLine) {
  const Ink one = ink("any", "HOP", 10, 10, HAlign::Left, VAlign::Top);
  const Ink two = ink("any", "HOP#HOP", 10, 10, HAlign::Left, VAlign::Top);
  ASSERT_TRUE(one.any() && two.any());
  EXPECT_EQ(two.width(), one.width());
  // The ink of two lines is one line step plus one ink height. With letters 10 high, these bounds
  // ask for a step between 10 and 20: the lines do not touch, and no blank line fits between them.
  EXPECT_GT(two.height(), 2 * one.height());
  EXPECT_LT(two.height(), 3 * one.height());
}

TEST_F(TextShot, RoleSizeScaleAndPortSizeAllGrowTheText) {
  write_fonts(R"({"font_big": {"file": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                               "size": 48}})");
  // This role is not in the list just written, so it shows that a valid list still leaves other
  // roles on the fallback.
  const Ink fallback = ink("unknown_role", "H", 10, 10, HAlign::Left, VAlign::Top);
  const Ink big = ink("font_big", "H", 10, 10, HAlign::Left, VAlign::Top);
  const Ink scaled = ink("unknown_role", "H", 10, 10, HAlign::Left, VAlign::Top, 2);
  const Ink on_big_port = ink("unknown_role", "H", 10, 10, HAlign::Left, VAlign::Top, 1, 2);
  ASSERT_TRUE(fallback.any() && big.any() && scaled.any() && on_big_port.any());
  EXPECT_NEAR(big.height(), 2 * fallback.height(), 2);
  EXPECT_NEAR(scaled.height(), 2 * fallback.height(), 2);
  EXPECT_NEAR(on_big_port.height(), 2 * fallback.height(), 2);
}

TEST_F(TextShot, BrokenFontListFallsBackAndStillDraws) {
  // The four lists fail at different depths: not JSON at all, a list where an object belongs, an
  // entry without a file, and a file that does not exist.
  for (const char* json : {"{ not json", R"(["a list"])", R"({"font_x": {"size": 30}})",
                           R"({"font_x": {"file": "/no/such/font.ttf", "size": 30}})"}) {
    write_fonts(json);
    EXPECT_TRUE(ink("font_x", "HOP", 10, 10, HAlign::Left, VAlign::Top).any()) << json;
  }
}

}  // namespace
}  // namespace hopland
