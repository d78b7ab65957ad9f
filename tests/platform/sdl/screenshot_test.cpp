/*
 * Draws hand-built frames without a display, writes them as PNG files, reads those back and checks
 * chosen pixels against colours worked out by hand. The fixture gives each test a folder of its
 * own and a sprite bank with one two-frame sprite. A test usually records into a Frame's room and
 * screen layers through Canvas and passes the frame to shoot(), which saves and reloads it. Tests
 * about what is carried from one frame to the next keep a single OffscreenRenderer instead and
 * call render() repeatedly, with save_png() after the last frame of interest.
 */
#include "platform/screenshot.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/sdl/image_fixture.hpp"

namespace hopland {
namespace {

using test::Image;
using test::TempDir;

// Each of these has one full channel and two empty ones, so a swapped channel, a blend or a tint
// shows up plainly in the numbers.
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

// Expects a colour within a couple of levels of rounding.
void expect_near(Color got, Color want, int tolerance, const char* where) {
  // The channels are compared one by one, so a failure tells which is off. A tolerance of 0
  // demands the exact level; 1 lets a blend round either way.
  EXPECT_NEAR(got.r, want.r, tolerance) << where;
  EXPECT_NEAR(got.g, want.g, tolerance) << where;
  EXPECT_NEAR(got.b, want.b, tolerance) << where;
}

// A frame whose port shows the view one pixel per unit.
Frame plain_frame(int w, int h) {
  Frame f;
  f.view = Box{0, 0, static_cast<double>(w), static_cast<double>(h)};
  f.port_w = w;
  f.port_h = h;
  // On black, undrawn pixels read 0, 0, 0 and a half-opaque colour comes out at half its level,
  // which keeps the expected values easy to work out.
  f.background = kBlack;
  return f;
}

class Screenshot : public ::testing::Test {
 protected:
  // The folder is named after the running test, so tests of this fixture do not overwrite each
  // other's files.
  Screenshot() : dir_(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
    // The offscreen renderer must not need a display.
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    // An 8 x 8 arrow: red on its left half, blue on its right half, its
    // origin in the middle of the left edge.
    Image atlas(16, 8);
    atlas.fill(0, 0, 4, 8, kRed);
    atlas.fill(4, 0, 8, 8, kBlue);
    atlas.fill(8, 0, 16, 8, kGreen);  // a second frame, all green
    // The fatal ASSERT macros cannot be used in a constructor, so a failed write is only recorded
    // here and the test body still runs.
    EXPECT_TRUE(test::write_png(dir_ / "atlas.png", atlas));
    bank_.atlas_files.push_back((dir_ / "atlas.png").string());
    Sprite arrow;
    arrow.name = "arrow";
    arrow.width = arrow.height = 8;
    arrow.origin_x = 0;
    arrow.origin_y = 4;
    // A frame is the atlas index, then x, y, width and height on that page. Index 0 is the page
    // pushed just above, and the second frame starts at x 8, where the green begins.
    arrow.frames = {SpriteFrame{0, 0, 0, 8, 8}, SpriteFrame{0, 8, 0, 8, 8}};
    arrow_ = bank_.add(arrow);
  }

  // Saves the frame and reads the file back, so the pixels a test looks at have been through the
  // PNG file as well as the renderer. The picture must have the port's size, not the view's.
  // Failures are recorded without stopping, because ASSERT needs a function that returns void.
  // Shots of one test that must exist side by side need different names.
  Image shoot(const Frame& frame, const std::string& name = "shot.png") {
    std::string error;
    EXPECT_TRUE(save_screenshot(frame, bank_, dir_.path(), dir_ / name, &error)) << error;
    Image image = test::read_png(dir_ / name);
    EXPECT_EQ(image.w, frame.port_w);
    EXPECT_EQ(image.h, frame.port_h);
    return image;
  }

  TempDir dir_;
  SpriteBank bank_;
  SpriteId arrow_ = kNoSprite;
};

TEST_F(Screenshot, RoomIsSeenThroughTheViewScaledToThePort) {
  Frame f;
  f.view = Box{50, 20, 150, 100};  // 100 x 80 units
  f.port_w = 200;
  f.port_h = 160;  // two pixels per unit
  f.background = Color{10, 20, 30};
  Canvas room(f.room);
  // With the view's corner at 50, 20 the left edge lands at (60 - 50) * 2 = 20 and the right at
  // (70 - 50) * 2 = 40; top and bottom give 20 and 40 likewise. The rect covers pixels 20 to 39
  // both ways, and the checks sit on either side of those borders.
  room.rect(Box{60, 30, 70, 40}, kRed);
  const Image img = shoot(f);
  expect_near(img.at(20, 20), kRed, 0, "rect's top-left pixel");
  expect_near(img.at(39, 39), kRed, 0, "rect's bottom-right pixel");
  expect_near(img.at(40, 30), Color{10, 20, 30}, 0, "right of the rect");
  expect_near(img.at(19, 30), Color{10, 20, 30}, 0, "left of the rect");
  EXPECT_EQ(img.alpha_at(100, 100), 255);
}

TEST_F(Screenshot, ScreenLayerIgnoresTheViewAndDrawsOverTheRoom) {
  Frame f;
  // The view lies far from 0, 0, so a screen rect shifted by it would miss the picture altogether.
  f.view = Box{1000, 500, 1100, 580};
  f.port_w = 200;
  f.port_h = 160;
  Canvas room(f.room);
  Canvas screen(f.screen);
  room.rect(f.view, kGreen);
  // Screen coordinates start at the picture's corner but keep the scale of port to view, here 200
  // / 100 = 2. Ten units therefore reach pixel 19, and 25 is already outside.
  screen.rect(Box{0, 0, 10, 10}, kRed);
  const Image img = shoot(f);
  expect_near(img.at(5, 5), kRed, 0, "screen rect");
  expect_near(img.at(19, 19), kRed, 0, "screen rect, scaled");
  expect_near(img.at(25, 25), kGreen, 0, "room around it");
}

TEST_F(Screenshot, HalfOpacityBlendsAndTheShaderHazesOnlyBetweenItsMarkers) {
  Frame f = plain_frame(100, 40);
  Canvas room(f.room);
  room.rect(Box{0, 0, 20, 20}, kWhite, 0.5);
  room.shader(true);
  room.rect(Box{20, 0, 40, 20}, kWhite);
  room.shader(false);
  room.rect(Box{40, 0, 60, 20}, kWhite);
  room.rect(Box{60, 0, 80, 20}, kRed, 3.0);  // opacity above 1 is opaque
  Canvas screen(f.screen);
  // The room layer has switched its shader off by now, so the screen layer needs its own marker.
  // It is left on to the end of the layer.
  screen.shader(true);
  screen.rect(Box{80, 0, 100, 20}, Color{100, 100, 100});
  const Image img = shoot(f);
  // Half of 255 is 127.5, so 127 and 128 are both acceptable.
  expect_near(img.at(10, 10), Color{128, 128, 128}, 1, "half white over black");
  // This value and the grey one below fit the same factors of 0.9, 0.93 and 1 for red, green and
  // blue: 255 gives about 230, 237 and 255, and 100 gives 90, 93 and 100.
  expect_near(img.at(30, 10), Color{230, 237, 255}, 1, "hazed white");
  expect_near(img.at(50, 10), kWhite, 0, "after the shader's end");
  expect_near(img.at(70, 10), kRed, 0, "opacity 3");
  expect_near(img.at(90, 10), Color{90, 93, 100}, 1, "hazed grey on the screen layer");
}

TEST_F(Screenshot, OutlineRectDrawsOnlyItsEdge) {
  Frame f = plain_frame(40, 40);
  // The last argument asks for the outline, and the opacity of 1 is spelled out only to reach it.
  // A temporary Canvas will do, since what it records stays in the frame's layer.
  Canvas(f.room).rect(Box{10, 10, 30, 30}, kGreen, 1, true);
  const Image img = shoot(f);
  expect_near(img.at(10, 20), kGreen, 0, "left edge");
  expect_near(img.at(20, 10), kGreen, 0, "top edge");
  expect_near(img.at(20, 20), kBlack, 0, "inside");
}

TEST_F(Screenshot, SpriteSitsOnItsOriginAndMirrorsToTheOtherSide) {
  Frame f = plain_frame(100, 60);
  Canvas room(f.room);
  room.sprite(arrow_, 0, 40, 20);         // spans x 40..48, y 16..24
  // The flip is about the origin, not about the sprite's own middle. The red half next to the
  // origin now covers x 36..40 and the blue one 32..36.
  room.sprite(arrow_, 0, 40, 45, -1, 1);  // mirrored: x 32..40
  // The origin's offset grows with the scale: the 4 units above it become 8, so the top is at 20 -
  // 8 = 12.
  room.sprite(arrow_, 1, 80, 20, 2, 2);   // second frame, doubled: x 80..96, y 12..28
  const Image img = shoot(f);
  expect_near(img.at(41, 20), kRed, 0, "red half next to the origin");
  expect_near(img.at(46, 20), kBlue, 0, "blue half right of it");
  expect_near(img.at(38, 20), kBlack, 0, "nothing left of the origin");
  expect_near(img.at(38, 45), kRed, 0, "mirrored: red just left of the origin");
  expect_near(img.at(34, 45), kBlue, 0, "mirrored: blue further left");
  expect_near(img.at(42, 45), kBlack, 0, "mirrored: nothing right of the origin");
  expect_near(img.at(81, 13), kGreen, 0, "second frame, top-left");
  expect_near(img.at(94, 26), kGreen, 0, "second frame, bottom-right");
  expect_near(img.at(98, 20), kBlack, 0, "past the doubled width");
}

TEST_F(Screenshot, SpriteTurnsCounterClockwiseAboutItsOriginWithTintAndAlpha) {
  Frame f = plain_frame(100, 60);
  Canvas room(f.room);
  // Up means towards smaller y, so a turn the other way would put the arrow below y 30.
  room.sprite(arrow_, 0, 30, 30, 1, 1, 90);  // points up: red y 26..30, blue y 22..26
  room.sprite(arrow_, 1, 70, 30, 1, 1, 0, Color{255, 128, 0}, 0.5);  // green tinted
  const Image img = shoot(f);
  expect_near(img.at(30, 28), kRed, 0, "red just above the origin");
  expect_near(img.at(30, 23), kBlue, 0, "blue above it");
  // An unturned arrow would reach x 38 and show blue here, so this pixel catches a turn that was
  // left out.
  expect_near(img.at(36, 28), kBlack, 0, "nothing right of the origin");
  // The tint multiplies each channel: green 255 * 128 / 255 = 128, and the tint's red meets a red
  // of 0. Half opacity over black then leaves 64.
  expect_near(img.at(73, 30), Color{0, 64, 0}, 1, "green times tint at half opacity");
}

TEST_F(Screenshot, CaptureKeepsThePortAndCoversTheScreenLayerAtScaleOne) {
  Frame f = plain_frame(100, 40);
  Canvas room(f.room);
  room.rect(Box{0, 0, 50, 40}, kRed);  // the left half
  Canvas screen(f.screen);
  // The capture has to come before the blue rect. At this point it holds the finished room, red on
  // the left and black on the right; taken later it would hold only blue.
  screen.capture(3);
  screen.rect(Box{0, 0, 100, 40}, kBlue);
  // Half size from 50, 0 covers x 50..100 and y 0..20, so the copy's red half ends at x 75 and its
  // black half fills the rest.
  screen.draw_capture(3, 50, 0, 0.5, 0.5);  // a quarter-size copy top right
  const Image img = shoot(f);
  expect_near(img.at(60, 10), kRed, 0, "the copy's left half");
  expect_near(img.at(90, 10), kBlack, 0, "the copy's right half was background");
  expect_near(img.at(60, 30), kBlue, 0, "below the copy");
  expect_near(img.at(20, 10), kBlue, 0, "covered after the capture");
}

TEST_F(Screenshot, SameFrameGivesTheSameFileWithOrWithoutTheBuffer) {
  Frame f = plain_frame(64, 48);
  Canvas room(f.room);
  // Partial opacity, a stretched and turned sprite and right-aligned text all involve rounding,
  // where two ways of drawing could differ by a level.
  room.rect(Box{5, 5, 30, 30}, kGreen, 0.7);
  room.sprite(arrow_, 0, 20, 20, -1.5, 1, 30);
  Canvas(f.screen).shadowed_text("hud", "12", 60, 2, HAlign::Right);
  auto bytes = [&](const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  shoot(f, "a.png");
  shoot(f, "b.png");
  // Flipping the flag reaches the other way of drawing whichever value a Frame starts with.
  f.use_buffer = !f.use_buffer;
  shoot(f, "c.png");
  // Files that could not be read would both come back empty and compare equal, so this has to be
  // ruled out first.
  EXPECT_FALSE(bytes("a.png").empty());
  EXPECT_EQ(bytes("a.png"), bytes("b.png"));
  EXPECT_EQ(bytes("a.png"), bytes("c.png"));
}

TEST_F(Screenshot, FailsWithAReasonInsteadOfCrashing) {
  std::string error;
  // A default frame has been given no port size, and the reason must say that the size is at
  // fault.
  Frame empty;
  EXPECT_FALSE(save_screenshot(empty, bank_, dir_.path(), dir_ / "x.png", &error));
  EXPECT_NE(error.find("size"), std::string::npos) << error;
  // The parent folder does not exist and saving is not expected to create it. The reason must name
  // the full path.
  const auto unwritable = dir_ / "no_such_folder" / "x.png";
  EXPECT_FALSE(save_screenshot(plain_frame(8, 8), bank_, dir_.path(), unwritable, &error));
  EXPECT_NE(error.find(unwritable.string()), std::string::npos) << error;
}

TEST_F(Screenshot, MissingAtlasOrUnknownSpriteDrawsNothingThere) {
  SpriteBank broken;
  broken.atlas_files.push_back((dir_ / "missing.png").string());
  Sprite s;
  s.frames = {SpriteFrame{0, 0, 0, 4, 4}};
  const SpriteId id = broken.add(s);
  Frame f = plain_frame(20, 20);
  Canvas room(f.room);
  room.sprite(id, 0, 5, 5);
  // This bank has handed out a single id, so 42 belongs to none of its sprites.
  room.sprite(42, 0, 5, 5);
  room.rect(Box{10, 10, 20, 20}, kRed);
  std::string error;
  // This calls save_screenshot() directly because shoot() draws with bank_, whose atlas is
  // present.
  ASSERT_TRUE(save_screenshot(f, broken, dir_.path(), dir_ / "s.png", &error)) << error;
  const Image img = test::read_png(dir_ / "s.png");
  expect_near(img.at(6, 6), kBlack, 0, "missing art");
  expect_near(img.at(15, 15), kRed, 0, "the rest still draws");
}

TEST_F(Screenshot, CaptureOfOneFrameIsDrawnInALaterOne) {
  // Both frames must go through the same renderer, because the later one draws capture 1 without
  // taking it itself.
  OffscreenRenderer offscreen(bank_, dir_.path());
  Frame first = plain_frame(100, 40);
  Canvas(first.room).rect(Box{0, 0, 50, 40}, kGreen);
  Canvas(first.screen).capture(1);
  std::string error;
  ASSERT_TRUE(offscreen.render(first, &error)) << error;
  Frame later = plain_frame(100, 40);
  Canvas(later.room).rect(Box{0, 0, 100, 40}, kBlue);
  Canvas(later.screen).draw_capture(1, 0, 0, 1, 1, 0.5);
  ASSERT_TRUE(offscreen.render(later, &error)) << error;
  ASSERT_TRUE(offscreen.save_png(dir_ / "later.png", &error)) << error;
  const Image img = test::read_png(dir_ / "later.png");
  // Half of green 255 and half of blue 255 give about 128 each. The right half was black when
  // captured, so there only the halved blue is left.
  expect_near(img.at(20, 20), Color{0, 128, 128}, 1, "half the captured green over blue");
  expect_near(img.at(80, 20), Color{0, 0, 128}, 1, "half the captured black over blue");
}

// A piece drawn only off the screen has its page decoded on the side; when it
// comes into sight (turned, at half size and mirrored too) it is drawn as a
// renderer seeing it first would draw it.
TEST_F(Screenshot, PieceComingIntoSightIsDrawnAsIfItHadBeenThereAllAlong) {
  Image second(8, 8);
  second.fill(0, 0, 8, 8, Color{200, 100, 50});
  ASSERT_TRUE(test::write_png(dir_ / "second.png", second));
  // This page becomes atlas 1, the index the square's frame uses.
  bank_.atlas_files.push_back((dir_ / "second.png").string());
  Sprite square;
  square.width = square.height = 8;
  square.frames = {SpriteFrame{1, 0, 0, 8, 8}};
  const SpriteId square_id = bank_.add(square);
  auto frame = [&](double square_x) {
    Frame f = plain_frame(60, 30);
    Canvas room(f.room);
    // The arrow is in sight in every frame, so page 0 is needed from the start and only the
    // square's page comes in late.
    room.sprite(arrow_, 0, 4, 10);
    room.sprite(square_id, 0, square_x, 4, 2, 2, 30);
    room.sprite(square_id, 0, square_x + 20, 4, -0.5, 0.5);
    return f;
  };
  OffscreenRenderer offscreen(bank_, dir_.path());
  std::string error;
  // The loop runs for x -80, -70, -60 and -50. The small mirrored copy stands 20 further right, at
  // -30 at most, so it stays out of sight too.
  for (double x = -80; x < -40; x += 10) ASSERT_TRUE(offscreen.render(frame(x), &error)) << error;
  ASSERT_TRUE(offscreen.render(frame(20), &error)) << error;
  ASSERT_TRUE(offscreen.save_png(dir_ / "came.png", &error)) << error;
  ASSERT_TRUE(save_screenshot(frame(20), bank_, dir_.path(), dir_ / "fresh.png", &error)) << error;
  const Image came = test::read_png(dir_ / "came.png"), fresh = test::read_png(dir_ / "fresh.png");
  EXPECT_EQ(came.rgba, fresh.rgba);
  // Two pictures that both lacked the square would be equal as well, so one pixel inside it is
  // checked.
  expect_near(came.at(30, 12), Color{200, 100, 50}, 0, "the turned square");
}

TEST_F(Screenshot, SteadyTextIsRenderedOnceAndChangedTextAgain) {
  OffscreenRenderer offscreen(bank_, dir_.path());
  auto hud = [](const std::string& score) {
    Frame f = plain_frame(160, 90);
    // The # breaks the line, which makes the label and the score two separate texts; a new score
    // leaves the label as it was.
    Canvas(f.screen).shadowed_text("hud", "SCORE#" + score, 10, 10);
    return f;
  };
  std::string error;
  ASSERT_TRUE(offscreen.render(hud("100"), &error)) << error;
  const long first = offscreen.text_renders();
  EXPECT_EQ(first, 2);  // two lines; the shadow is the same texture recoloured
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(offscreen.render(hud("100"), &error));
  EXPECT_EQ(offscreen.text_renders(), first);
  ASSERT_TRUE(offscreen.render(hud("105"), &error));
  EXPECT_EQ(offscreen.text_renders(), first + 1);  // only the changed line
}

}  // namespace
}  // namespace hopland
