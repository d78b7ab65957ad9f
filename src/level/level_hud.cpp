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
// A plum band behind the texts keeps white letters readable on the palest
// sky (desert noon, snow); an icon says what each number counts.
constexpr Color kBand{43, 29, 46};
constexpr double kBandAlpha = 0.42;
constexpr double kBandHeight = 32;
constexpr double kIcon = 26;    // the icons' size
constexpr double kIconGap = 6;  // between an icon and its text
constexpr double kIconTop = 3;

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
// The left text follows its icon (a heart for lives, a star for the level's
// best), the coins text stands left of its coin.
void LevelControl::draw(Canvas& canvas) {
  if (!shows_hud() || hud_alpha <= 0) return;
  const HudTexts t = hud_texts();
  const View& v = room().view;
  const double top = v.y + kTop;
  canvas.rect({v.x, v.y, v.x + v.w, v.y + kBandHeight}, kBand, kBandAlpha * hud_alpha);
  auto icon = [&](const char* name, double left, double art_size, double origin) {
    const SpriteId id = sprites().id(name);
    if (id == kNoSprite) return;
    const double k = kIcon / art_size;
    canvas.sprite(id, 0, left + origin * k, v.y + kIconTop + origin * k, k, k, 0, kWhite,
                  hud_alpha);
  };
  canvas.shadowed_text(kHudFont, t.score, v.x + v.w / 2, top, HAlign::Center, VAlign::Top,
                       hud_alpha);
  const double corner = kPauseCorner * std::min({1.0, v.w / kRefWidth, v.h / kRefHeight});
  const double coins_right = v.x + v.w - std::max(kSide, corner);
  icon("coin", coins_right - kIcon, 64, 0);
  canvas.shadowed_text(kHudFont, t.coins, coins_right - kIcon - kIconGap, top, HAlign::Right,
                       VAlign::Top, hud_alpha);
  icon(easy == 1 ? "star_full" : "extra_life", v.x + kSide, easy == 1 ? 100 : 64,
       easy == 1 ? 50 : 0);
  canvas.shadowed_text(kHudFont, t.left, v.x + kSide + kIcon + kIconGap, top, HAlign::Left,
                       VAlign::Top, hud_alpha);
}

}  // namespace hopland
