#include "results/result_panel.hpp"

#include <algorithm>
#include <cmath>

#include "core/created_types.hpp"
#include "core/easing.hpp"
#include "core/game_state.hpp"
#include "core/save_access.hpp"
#include "core/save_keys.hpp"
#include "platform/audio.hpp"
#include "platform/room.hpp"
#include "results/level_mode.hpp"
#include "services/ad_service.hpp"

namespace hopland {

namespace {
// A star is full on its thirtieth step of 1/30, whatever the rounding.
constexpr double kFullTolerance = 1e-9;
constexpr const char* kStarChime = "sfx_coin";
}  // namespace

void ResultPanel::create() {
  count_toward_interstitial();
  xscale = yscale = kPictureScale * layout_scale();
  const View& v = room().view;
  x = v.x + v.w / 2;
  y = v.y - v.h / 2;  // its middle half a view above the top
  create_buttons();
}

void ResultPanel::count_toward_interstitial() {
  GameState& state = game_state();
  state.games += 1;
  if (state.games >= kInterstitialEvery && state.interstitial_loaded == 1) {
    if (AdService* ads = game().find<AdService>()) ads->show_interstitial();
    state.games = 0;
    state.interstitial_loaded = 0;
  }
}

// Its picture's top (the banner) must stay on the screen too: resting 100
// units above the view's middle, the picture reaches 100 + 0.8 × its height
// above its middle, all of it scaled.
double ResultPanel::layout_scale() const {
  const View& v = room().view;
  if (v.w <= 0 || v.h <= 0) return 1.0;
  double k = std::min({1.0, v.w / kLayoutWidth, v.h / kLayoutHeight});
  if (sprite != kNoSprite) {
    const double reach = kRestAboveMiddle + kPictureScale * sprites().get(sprite).origin_y;
    if (reach > 0) k = std::min(k, v.h / 2 * (1 - kTopMargin) / reach);
  }
  return k;
}

double ResultPanel::rest_y() const {
  const View& v = room().view;
  return v.y + v.h / 2 - kRestAboveMiddle * layout_scale();
}

void ResultPanel::step() { place_in_view(); }

void ResultPanel::place_in_view() {
  const View& v = room().view;
  x = v.x + v.w / 2;
  xscale = yscale = kPictureScale * layout_scale();
  y = smooth_approach(y, rest_y(), kSlideFactor);
}

void ResultPanel::draw(Canvas& canvas) {
  const double k = layout_scale();
  if (sprite != kNoSprite) {
    canvas.sprite(sprite, 0, x, y, xscale, yscale, 0, kWhite, alpha);
  } else {
    // a plain card until the panel has its art
    const Box card{x - 385 * k, y - 265 * k, x + 335 * k, y + 167 * k};
    canvas.rect(card, Color{255, 244, 220}, alpha);
    canvas.rect(card, Color{43, 29, 46}, alpha, true);
  }
  const SpriteId slot = sprites().id("star_slot");
  const SpriteId star = sprites().id("star_full");
  for (int i = 0; i < 3; ++i) {
    const double sx = x + kStarX[i] * k, sy = y + kStarY * k;
    canvas.sprite(slot, 0, sx, sy, kSlotScale * k, kSlotScale * k, 0, kWhite, alpha);
    const double s = star_scale(i) * k;
    if (s > 0) canvas.sprite(star, 0, sx, sy, s, s, 0, kWhite, alpha);
  }
  const GameState& state = game_state();
  const std::string lines[2] = {"Score: " + number_text(state.score),
                                "Coins: " + number_text(state.coins)};
  const double ys[2] = {kScoreY, kCoinsY};
  for (int i = 0; i < 2; ++i) {
    const double tx = x + kTextX * k, ty = y + ys[i] * k;
    canvas.text("font_large", lines[i], tx + kShadowDx * k, ty + kShadowDy * k, HAlign::Center,
                VAlign::Middle, kTextShadowColour, alpha, k);
    canvas.text("font_large", lines[i], tx, ty, HAlign::Center, VAlign::Middle, kTextColour, alpha,
                k);
  }
}

ResultPanel* result_panel(const Room& room) {
  if (auto* p = room.first_of<LevelComplete>()) return p;
  return room.first_of<LevelFailed>();
}

// --- LevelComplete ---

void LevelComplete::create() {
  goal_stars = stars_carried(room());
  for (int i = 0; i < 3; ++i) {
    growing[i] = 0;
    scale[i] = 0;
    if (i < goal_stars) set_countdown(kFirstStarCountdown + i, kStarDelay * (i + 1));
  }
  ResultPanel::create();
}

void LevelComplete::countdown(int index) {
  const int i = index - kFirstStarCountdown;
  if (i >= 0 && i < 3) growing[i] = 1;
}

void LevelComplete::step() {
  ResultPanel::step();
  for (int i = 0; i < 3; ++i) {
    if (growing[i] != 1) continue;
    scale[i] += 1.0 / kGrowFrames;
    if (scale[i] >= 1 - kFullTolerance) {
      scale[i] = 1;
      growing[i] = 0;
      audio().play(kStarChime, false);
    }
  }
}

void LevelComplete::fields(FieldVisitor& v) {
  v.field("goal_stars", goal_stars);
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    v.field("star" + n + "_growing", growing[i]);
    v.field("star" + n + "_scale", scale[i]);
  }
}

// The rewarded offers stand only where a video can be shown.
void LevelComplete::create_buttons() {
  for (const char* type :
       {created_type::kMenuButton, created_type::kRestartButton, created_type::kContinueButton})
    room().create(type, x, y);
  if (game().platform().has_rewarded_videos())
    room().create(created_type::kDoubleCoinsButton, x, y);
}

// --- LevelFailed ---

void LevelFailed::create_buttons() {
  for (const char* type : {created_type::kMenuButton, created_type::kRestartButton})
    room().create(type, x, y);
  if (game().platform().has_rewarded_videos()) room().create(created_type::kReviveButton, x, y);
}

void LevelFailed::create() {
  ResultPanel::create();
  raise_best_score();
}

// A failure keeps the level's best score in both modes: in a classic run
// the goal never writes one, so this is where a classic level's best comes
// from.
void LevelFailed::raise_best_score() {
  const auto keys = room_keys(room().name());
  if (!keys) return;
  SaveStore::Opening save(save_store(*this));
  const double score = game_state().score;
  if (save.read_number(keys->best_score_key, 0) < score)
    save.write_number(keys->best_score_key, score);
}

}  // namespace hopland
