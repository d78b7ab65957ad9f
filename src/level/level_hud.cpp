// The heads-up display of a level room: score in the middle, coins on the
// right, and on the left the lives of a classic run or the level's best
// score in single-level mode.
#include <algorithm>
#include <cmath>

#include "core/game_state.hpp"
#include "core/level_numbers.hpp"
#include "level/level_control.hpp"
#include "platform/room.hpp"

namespace hopland {

namespace {
constexpr const char* kHudFont = "font_cookies";
constexpr double kTop = 2;    // below the view's top edge
constexpr double kSide = 20;  // from the view's left and right edges
// The pause icon holds the top-right corner: on a 1280 × 720 screen its area
// reaches 163 units in from the right edge, and it shrinks with the screen.
constexpr double kPauseCorner = 170;
constexpr double kRefWidth = 1280, kRefHeight = 720;

// Counters are whole numbers, shown without separators.
std::string whole(double v) { return std::to_string(std::llround(v)); }
}  // namespace

bool LevelControl::shows_hud() const { return is_level_room(room().name()); }

LevelControl::HudTexts LevelControl::hud_texts() const {
  const GameState& s = game_state();
  HudTexts t;
  t.score = "Score:" + whole(s.score);
  t.coins = "Coins:" + whole(s.coins);
  t.left = easy == 1 ? "Highscore: " + whole(best_score) : "Lives: " + whole(s.lives);
  return t;
}

// Drawn in the room at the view's place, in front of the level but behind the
// fades and the pause menu, so a fade to black or the pause panel covers it.
void LevelControl::draw(Canvas& canvas) {
  if (!shows_hud() || hud_alpha <= 0) return;
  const HudTexts t = hud_texts();
  const View& v = room().view;
  const double top = v.y + kTop;
  canvas.shadowed_text(kHudFont, t.score, v.x + v.w / 2, top, HAlign::Center, VAlign::Top, hud_alpha);
  const double corner = kPauseCorner * std::min({1.0, v.w / kRefWidth, v.h / kRefHeight});
  canvas.shadowed_text(kHudFont, t.coins, v.x + v.w - std::max(kSide, corner), top, HAlign::Right,
                       VAlign::Top, hud_alpha);
  canvas.shadowed_text(kHudFont, t.left, v.x + kSide, top, HAlign::Left, VAlign::Top, hud_alpha);
}

}  // namespace hopland
