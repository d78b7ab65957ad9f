/*
 * Checks how a port is scaled and centred in an output of another shape, and how output positions
 * map back to the port's units.
 */
#include "platform/sdl/letterbox.hpp"

#include <gtest/gtest.h>

namespace hopland {
namespace {

TEST(Letterbox, FitsThePortKeepingItsShape) {
  struct Case {
    int port_w, port_h, out_w, out_h;
    Letterbox want;
  };
  // In the fourth case the width limits the scale: 1080 * 1919 / 1920 is 1079.4, cut to 1079, and
  // half of the one spare row is 0. An empty port gets the whole output.
  for (const Case c :
       {Case{640, 360, 1280, 720, {0, 0, 1280, 720}},
        Case{640, 360, 1280, 1024, {0, 152, 1280, 720}},  // bars above and below
        Case{100, 100, 300, 200, {50, 0, 200, 200}},      // bars left and right
        Case{1920, 1080, 1919, 1080, {0, 0, 1919, 1079}}, Case{0, 0, 800, 600, {0, 0, 800, 600}}}) {
    const Letterbox got = fit_letterbox(c.port_w, c.port_h, c.out_w, c.out_h);
    EXPECT_EQ(got.x, c.want.x) << c.port_w << "x" << c.port_h << " in " << c.out_w << "x"
                               << c.out_h;
    EXPECT_EQ(got.y, c.want.y);
    EXPECT_EQ(got.w, c.want.w);
    EXPECT_EQ(got.h, c.want.h);
  }
}

TEST(Letterbox, WindowPositionsBecomeScreenUnits) {
  const Letterbox box = fit_letterbox(640, 360, 1280, 1024);  // y 152 .. 872
  EXPECT_DOUBLE_EQ(box.to_units_x(640, 640), 320);
  EXPECT_DOUBLE_EQ(box.to_units_y(152, 360), 0);
  EXPECT_DOUBLE_EQ(box.to_units_y(872, 360), 360);
  // (100 - 152) * 360 / 720 gives -26, not clamped to 0.
  EXPECT_LT(box.to_units_y(100, 360), 0);  // on the bar: outside the screen layer
}

}  // namespace
}  // namespace hopland
