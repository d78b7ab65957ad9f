#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "platform/window_app.hpp"

namespace hopland {
namespace {

// Just enough game for the window to drive: it counts its frames and quits
// when told to.
class CountingGame final : public FrameSource {
 public:
  Input& input() override { return input_; }
  void advance_frame() override { frame_.number = ++frames; }
  const Frame& frame() const override { return frame_; }
  int room_speed() const override { return 60; }
  long frame_number() const override { return frames; }
  bool quit_requested() const override { return quit; }

  long frames = 0;
  bool quit = false;

 private:
  Input input_;
  Frame frame_;
};

void push_window_event(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  SDL_PushEvent(&e);
}

// The loop ends on each way out, in the pass that hears of it, and not before.
TEST(WindowLoop, PassEndsOnQuitAndOnTheWindowClosing) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  struct Case {
    const char* name;
    std::function<void(CountingGame&)> end;
  };
  const Case cases[] = {
      {"quit event",
       [](CountingGame&) {
         SDL_Event e{};
         e.type = SDL_QUIT;
         SDL_PushEvent(&e);
       }},
      {"window closed", [](CountingGame&) { push_window_event(SDL_WINDOWEVENT_CLOSE); }},
      {"game quit", [](CountingGame& game) { game.quit = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountingGame game;
    SpriteBank bank;
    auto loop = open_window(game, bank, ".", WindowOptions{});
    ASSERT_NE(loop, nullptr);
    push_window_event(SDL_WINDOWEVENT_EXPOSED);  // events of no account keep it going
    EXPECT_TRUE(loop->pass());
    EXPECT_TRUE(loop->pass());
    c.end(game);
    EXPECT_FALSE(loop->pass());
  }
  unsetenv("SDL_VIDEODRIVER");
}

TEST(WindowLoop, EndsAfterTheFramesAskedFor) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  CountingGame game;
  SpriteBank bank;
  WindowOptions options;
  options.frames = 3;
  auto loop = open_window(game, bank, ".", options);
  ASSERT_NE(loop, nullptr);
  int passes = 0;
  while (loop->pass() && passes < 10'000) ++passes;
  EXPECT_EQ(game.frames, 3);
  unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace hopland
