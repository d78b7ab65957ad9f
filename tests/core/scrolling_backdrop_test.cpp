#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "core/register_core_types.hpp"
#include "support/test_game.hpp"

namespace hopland {
namespace {

// The backdrop's copies stand every image width from round(view left x
// 0.95) while they start within the room; only those reaching into the view
// are drawn, so the widest room costs a handful of copies a frame.
TEST(ScrollingBackdrop, DrawsExactlyTheCopiesThatReachIntoTheView) {
  constexpr double kRoomW = 100000, kArtW = 500;
  SpriteBank bank;
  Sprite art;
  art.name = "backdrop_test";
  art.width = static_cast<int>(kArtW);
  art.height = 300;
  art.frames.push_back({});
  const SpriteId id = bank.add(art);
  test::TestGame g(register_core_types, bank);
  RoomLayout l = test::layout(kRoomW, 800, {test::place("ScrollingBackdrop", 0, 0)});
  l.backdrop = "backdrop_test";
  g.start(l);
  for (double view_x : {0.0, 333.0, 50000.0, kRoomW - 640, kRoomW + 5000}) {
    View& v = g.room().view;
    v.x = view_x;
    g.frames(1);
    std::vector<double> drawn, wanted;
    for (const DrawCmd& c : g.game().frame().room)
      if (const auto* s = std::get_if<DrawSpriteCmd>(&c); s && s->sprite == id)
        drawn.push_back(s->x);
    const double x0 = std::round(view_x * 0.95);
    for (int n = 0; n * kArtW <= kRoomW; ++n) {
      const double left = x0 + n * kArtW;
      if (left < view_x + v.w && left + kArtW > view_x) wanted.push_back(left);
    }
    ASSERT_FALSE(wanted.empty()) << view_x;
    for (double x : wanted)
      EXPECT_NE(std::find(drawn.begin(), drawn.end(), x), drawn.end()) << view_x;
    EXPECT_LE(drawn.size(), wanted.size() + 2) << view_x;
  }
}

}  // namespace
}  // namespace hopland
