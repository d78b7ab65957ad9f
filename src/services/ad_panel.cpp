#include "services/ad_panel.hpp"

#include <cmath>

#include "services/service_ids.hpp"

namespace hopland {

namespace {
constexpr Color kSky{92, 170, 236};
constexpr Color kHill{88, 178, 76};
constexpr Color kHillDark{58, 132, 54};
constexpr Color kSun{255, 214, 84};
constexpr Color kBadge{30, 30, 30};
constexpr const char* kTitleFont = "font_main";

void post(Game& game, std::string_view name, int id) {
  AsyncEvent e;
  e.name = std::string(name);
  e.id = id;
  game.post_event(std::move(e));
}
}  // namespace

bool AdPanel::closable() const {
  return setup_.format == Format::RewardedVideo || left_ <= 0;
}

std::vector<PanelButton> AdPanel::buttons(double w, double h) const {
  if (!closable()) return {};
  const double bw = std::min(120.0, w * 0.2), bh = std::min(40.0, h * 0.1);
  return {{"Close", {w - bw - 12, 12, w - 12, 12 + bh}}};
}

void AdPanel::advance(double seconds) {
  if (left_ > 0) left_ = std::max(0.0, left_ - seconds);
  if (left_ <= 1e-9 && setup_.format == Format::RewardedVideo && !completed_) {
    completed_ = true;
    post(game_, event_name::rewarded_video_completed, setup_.video_id);
  }
}

void AdPanel::close() {
  if (closed_) return;
  closed_ = true;
  if (setup_.format == Format::RewardedVideo)
    post(game_, event_name::rewarded_video_ended, setup_.video_id);
  if (on_closed_) on_closed_();
}

void AdPanel::choose(int) {
  close();
  finish();
}

void AdPanel::abandon() { close(); }

void AdPanel::draw(Canvas& c, double w, double h) const {
  // the house advertisement: a sky, a sun, rolling hills and the game's name
  c.rect({0, 0, w, h}, kSky);
  const double sun = h * 0.12;
  c.rect({w * 0.84 - sun, h * 0.42 - sun, w * 0.84 + sun, h * 0.42 + sun}, kSun);
  for (int i = 0; i < 5; ++i) {
    const double cx = w * (0.1 + 0.22 * i), top = h * (0.62 + 0.05 * (i % 2));
    c.rect({cx - w * 0.16, top, cx + w * 0.16, h}, i % 2 ? kHillDark : kHill);
  }
  c.rect({0, h * 0.8, w, h}, kHillDark);
  const auto& bank = game_.sprites();
  // Tarbo hops on the near hill, its feet on the ground
  const double hop = std::fabs(std::sin(left_ * 3.0)) * h * 0.1;
  const double scale = h / 720;
  for (const char* layer : {"char1_body_jump", "char1_head_jump", "char1_hair_jump"})
    if (const SpriteId s = bank.id(layer); s != kNoSprite)
      c.sprite(s, 0, w * 0.13, h * 0.8 - hop, scale, scale);

  c.shadowed_text(kTitleFont, "HOPLAND", w / 2, h * 0.3, HAlign::Center, VAlign::Middle, 1, 2.2);
  c.shadowed_text(kTitleFont, "Run, jump and stomp#through six worlds!", w / 2,
                  h * 0.5, HAlign::Center, VAlign::Middle, 1, 0.8);
  c.shadowed_text(kTitleFont, "Play it now - it is the game you are playing!", w / 2, h * 0.9,
                  HAlign::Center, VAlign::Middle, 1, 0.6);

  const bool video = setup_.format == Format::RewardedVideo;
  std::string badge = video ? "Rewarded video" : "Advertisement";
  if (setup_.test_ad) badge += " - test ad";
  c.rect({8, 8, 8 + w * 0.36, 8 + h * 0.08}, kBadge, 0.7);
  c.text(kTitleFont, badge, 14, 8 + h * 0.04, HAlign::Left, VAlign::Middle, kWhite, 1, 0.6);

  const int secs = static_cast<int>(std::ceil(left_ - 1e-9));
  std::string count;
  if (video) count = completed_ ? "Reward earned!" : "Reward in " + std::to_string(secs);
  else if (!closable()) count = "Close in " + std::to_string(secs);
  if (!count.empty()) {
    const double right = closable() ? w - std::min(120.0, w * 0.2) - 24 : w - 12;
    c.shadowed_text(kTitleFont, count, right, 12 + std::min(40.0, h * 0.1) / 2, HAlign::Right,
                    VAlign::Middle, 1, 0.7);
  }
}

}  // namespace hopland
