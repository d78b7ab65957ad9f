// Drawing in software, the picture in memory keeps the last frame: where the
// backdrop stands where it stood, it is put back only where the last frame
// drew over it, and not under what this frame's opaque pieces cover. Every
// frame must still be the picture a renderer that keeps nothing draws.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/command_line.hpp"
#include "app/game_assembly.hpp"
#include "app/headless_audio.hpp"
#include "app/script_feed.hpp"
#include "app/services_setup.hpp"
#include "platform/clock.hpp"
#include "platform/dialogs.hpp"
#include "platform/input_script.hpp"
#include "platform/sdl/image_fixture.hpp"
#include "platform/sdl/sdl_frame_renderer.hpp"
#include "support/scratch_dir.hpp"
#include "support/test_paths.hpp"

namespace hopland {
namespace {

// A software renderer on a picture of its own, as the window's draws into
// the window's; `keeps` false draws every frame whole.
struct Painter {
  SurfacePtr surface;
  RendererPtr renderer;
  std::unique_ptr<SdlFrameRenderer> painter;
  bool keeps;

  Painter(const SpriteBank& bank, const std::filesystem::path& data, int w, int h,
          std::uint32_t format, bool keeps_picture)
      : keeps(keeps_picture) {
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    painter = std::make_unique<SdlFrameRenderer>(renderer.get(), bank, data, surface.get());
    painter->keep_picture(keeps);
  }
  void draw(const Frame& f) {
    ASSERT_TRUE(painter->render(f, true));
    SDL_RenderPresent(renderer.get());
  }
};

bool same_picture(SDL_Surface* a, SDL_Surface* b) {
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<std::uint8_t*>(a->pixels) + y * a->pitch,
                    static_cast<std::uint8_t*>(b->pixels) + y * b->pitch,
                    static_cast<std::size_t>(a->w) * 4) != 0)
      return false;
  return true;
}

// A backdrop of noise behind the haze, and pieces that move over it every
// way they are drawn: opaque at their own size (with a clear band on top),
// soft-edged, mirrored, turned, faded, clipped, filled rectangles, in both
// layers, text. The backdrop steps one pixel every fourth frame.
class KeptBackdrop : public ::testing::Test {
 protected:
  KeptBackdrop() : dir_("kept-backdrop-" + std::to_string(::getpid())) {
    unsetenv("DISPLAY");
    test::Image atlas(256, 128);
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 160; ++x)
        atlas.set(x, y,
                  Color{static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(y * 5),
                        static_cast<std::uint8_t>((x * y) & 0xFF)});
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        atlas.set(160 + x, y, Color{200, static_cast<std::uint8_t>(x * 8), 40}, y < 5 ? 0 : 255);
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x)
        atlas.set(192 + x, y, Color{30, 90, static_cast<std::uint8_t>(y * 10)},
                  static_cast<std::uint8_t>((x * 11 + y * 3) % 256));
    EXPECT_TRUE(test::write_png(dir_ / "atlas.png", atlas));
    bank_.atlas_files.push_back((dir_ / "atlas.png").string());
    backdrop_ = add("backdrop", 0, 0, 160, 120);
    block_ = add("block", 160, 0, 32, 32);
    soft_ = add("soft", 192, 0, 24, 24);
  }

  SpriteId add(const std::string& name, int x, int y, int w, int h) {
    Sprite s;
    s.name = name;
    s.width = w, s.height = h;
    s.frames = {SpriteFrame{0, x, y, w, h}};
    return bank_.add(s);
  }

  Frame frame(int i) const {
    Frame f;
    f.view = Box{0, 0, 200, 120};
    f.port_w = 200, f.port_h = 120;
    const double bx = -(i / 4);
    auto sprite = [](SpriteId id, double x, double y) {
      DrawSpriteCmd c;
      c.sprite = id, c.x = x, c.y = y;
      return c;
    };
    f.room.emplace_back(ShaderCmd{true});
    f.room.emplace_back(sprite(backdrop_, bx, 0));
    f.room.emplace_back(sprite(backdrop_, bx + 160, 0));
    f.room.emplace_back(ShaderCmd{false});
    for (int k = 0; k < 4; ++k) f.room.emplace_back(sprite(block_, 10 + 32 * k + i % 3, 80 - i));
    f.room.emplace_back(sprite(soft_, 20 + 9 * i, 30));
    DrawSpriteCmd mirrored = sprite(soft_, 150 - 5 * i, 50);
    mirrored.xscale = -1;
    f.room.emplace_back(mirrored);
    DrawSpriteCmd turned = sprite(block_, 100, 20 + i);
    turned.angle = 15.0 * i;
    f.room.emplace_back(turned);
    DrawSpriteCmd faded = sprite(block_, 60 + i, 60);
    faded.alpha = 0.5;
    f.room.emplace_back(faded);
    f.room.emplace_back(ClipCmd{Box{40, 40, 90, 70}});
    f.room.emplace_back(
        sprite(block_, 30, 35));  // a piece whose part outside the clip covers nothing
    f.room.emplace_back(ClipCmd{});
    f.room.emplace_back(DrawRectCmd{Box{5.0 + i, 5, 60.0 + i, 20}, Color{10, 200, 90}, 0.4, false});
    f.room.emplace_back(DrawRectCmd{Box{120, 70.0 - i, 150, 90}, Color{250, 250, 0}, 1, true});
    f.screen.emplace_back(DrawRectCmd{Box{0, 0, 200, 8}, Color{90, 60, 40}, 0.7, false});
    f.screen.emplace_back(sprite(block_, 180 - 6 * i, 2));
    DrawTextCmd text;
    text.font = "font_any", text.text = "Score#" + std::to_string(i * 37);
    text.x = 150 - 4 * i, text.y = 60, text.color = Color{255, 240, 200};
    f.screen.emplace_back(text);
    return f;
  }

  test::TempDir dir_;
  SpriteBank bank_;
  SpriteId backdrop_ = kNoSprite, block_ = kNoSprite, soft_ = kNoSprite;
};

TEST_F(KeptBackdrop, EveryFrameIsThePictureDrawnWhole) {
  for (const std::uint32_t format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    Painter keeping(bank_, dir_.path(), 200, 120, format, true);
    Painter whole(bank_, dir_.path(), 200, 120, format, false);
    for (int i = 0; i < 20; ++i) {
      const Frame f = frame(i);
      keeping.draw(f);
      whole.draw(f);
      EXPECT_TRUE(same_picture(keeping.surface.get(), whole.surface.get())) << "frame " << i;
    }
    // Three frames in four find the backdrop where it stood (not the first two:
    // the first prepares its copy).
    EXPECT_GE(keeping.painter->backdrops_mended(), 12);
    EXPECT_EQ(whole.painter->backdrops_mended(), 0);
  }
}

TEST_F(KeptBackdrop, AFrameThatCapturesThePictureSeesItWhole) {
  Painter keeping(bank_, dir_.path(), 200, 120, SDL_PIXELFORMAT_ARGB8888, true);
  Painter whole(bank_, dir_.path(), 200, 120, SDL_PIXELFORMAT_ARGB8888, false);
  for (int i = 0; i < 8; ++i) {
    Frame f = frame(i);
    // a capture before the opaque blocks, drawn back faded at the end
    f.room.insert(f.room.begin() + 4, CaptureCmd{1});
    f.screen.emplace_back(DrawCaptureCmd{1, 0, 0, 1, 1, 0.5});
    keeping.draw(f);
    whole.draw(f);
    EXPECT_TRUE(same_picture(keeping.surface.get(), whole.surface.get())) << "frame " << i;
  }
  EXPECT_GE(keeping.painter->backdrops_mended(), 4);
}

// The same for a level's recorded session, its text, controls and effects
// included.
TEST(KeptBackdropLevel, ARecordedSessionDrawsTheSamePicturesAsDrawnWhole) {
  const std::filesystem::path data = HOPLAND_DEFAULT_DATA_DIR;
  const auto save = test::fresh_temp_dir("hopland-kept-backdrop-");
  HeadlessAudio audio{data};
  ManualClock clock;
  ScriptedDialogs dialogs;
  CommandLine cl;
  cl.room = "Level19";
  auto game = assemble_game(cl, data, save, GameServicesBundle{&audio, &clock, &dialogs});
  ASSERT_NE(game, nullptr);
  provide_services(*game, cl);
  game->start_room(*cl.room);
  ScriptFeed feed(load_input_script(test::fixture("levels/replays/Level19.txt")), &dialogs);
  Painter keeping(game->sprites(), data, 1280, 720, SDL_PIXELFORMAT_RGB888, true);
  Painter whole(game->sprites(), data, 1280, 720, SDL_PIXELFORMAT_RGB888, false);
  int differing = 0;
  for (long f = 0; f < 420; ++f) {
    feed.feed(*game, f);
    game->advance_frame();
    clock.advance(1'000'000 / game->room_speed());
    keeping.draw(game->frame());
    whole.draw(game->frame());
    if (!same_picture(keeping.surface.get(), whole.surface.get()) && differing++ < 5)
      ADD_FAILURE() << "frame " << f << " differs";
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(keeping.painter->backdrops_mended(), 100);
  game.reset();
  std::filesystem::remove_all(save);
}

}  // namespace
}  // namespace hopland
