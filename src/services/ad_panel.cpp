/*
 * Runs a full-screen advertisement from its countdown to its closing. Time enters through advance,
 * which posts the completed event of a rewarded video; choose and abandon both end in close, which
 * posts the ended event and calls back the owner. The flags completed_ and closed_ keep these from
 * happening twice. Drawing changes nothing and takes the count and the hop from left_.
 */
#include "services/ad_panel.hpp"

#include <cmath>

#include "services/service_ids.hpp"

namespace hopland {

namespace {
// Without the game's art the advertisement falls back to flat colours.
constexpr Color kSky{127, 211, 255};
constexpr Color kHill{108, 198, 68};
// The backdrop and the title's pictures, in their own units.
constexpr double kBackdropW = 1024, kBackdropH = 768;
constexpr double kTitleW = 620;

// The id lets the offer that started the video recognise its own event.
void post(Game& game, std::string_view name, int id) {
  AsyncEvent e;
  e.name = std::string(name);
  e.id = id;
  game.post_event(std::move(e));
}
}  // namespace

bool AdPanel::closable() const { return setup_.format == Format::RewardedVideo || left_ <= 0; }

// The advertisement's own screen: its badge card and its Close button share
// the dialogs' card and button look, sized for the screen's height.
namespace {
// The tighter ratio to a 640 by 360 screen, so the layout fits both ways: 1280 by 720 gives 2,
// 1280 by 360 gives 1.
double ad_unit(double w, double h) { return std::min(w / 640, h / 360); }
}  // namespace

std::vector<PanelButton> AdPanel::buttons(double w, double h) const {
  // The empty list also tells draw that the corner is free for the count.
  if (!closable()) return {};
  const double k = ad_unit(w, h) * 0.8;
  const double margin = 12 * ad_unit(w, h);
  // At 640 by 360 k is 0.8, so the button spans x 484 to 628 and y 12 to 53.6.
  return {{"CLOSE", {w - margin - 180 * k, margin, w - margin, margin + 52 * k}}};
}

void AdPanel::advance(double seconds) {
  if (left_ > 0) left_ = std::max(0.0, left_ - seconds);
  // A tiny remainder left by repeated subtraction counts as the end, so rounding does not hold the
  // reward back.
  if (left_ <= 1e-9 && setup_.format == Format::RewardedVideo && !completed_) {
    completed_ = true;
    post(game_, event_name::rewarded_video_completed, setup_.video_id);
  }
}

void AdPanel::close() {
  if (closed_) return;
  // Set before the event and the callback, so a second call, even from within the callback, does
  // nothing.
  closed_ = true;
  if (setup_.format == Format::RewardedVideo)
    post(game_, event_name::rewarded_video_ended, setup_.video_id);
  if (on_closed_) on_closed_();
}

// The index is unused because Close is the only button.
void AdPanel::choose(int) {
  close();
  finish();
}

// Still posts a video's ended event, so the ticket waiting for it is released.
void AdPanel::abandon() { close(); }

void AdPanel::draw(Canvas& c, double w, double h, const SpriteBank& art) const {
  // the house advertisement: the game's own sky and hills, its title and
  // Tarbo hopping on the grass
  const double u = ad_unit(w, h);
  if (const SpriteId sky = art.id("backdrop_grass"); sky != kNoSprite) {
    // The larger ratio covers the whole screen: at 1280 by 720 k is 1.25, the picture is 960 high,
    // and 240 of it lie above the top edge.
    const double k = std::max(w / kBackdropW, h / kBackdropH);
    c.sprite(sky, 0, (w - kBackdropW * k) / 2, h - kBackdropH * k, k, k);
  } else {
    c.rect({0, 0, w, h}, kSky);
    c.rect({0, h * 0.8, w, h}, kHill);
  }
  c.rect({0, h * 0.86, w, h}, kHill);
  c.rect({0, h * 0.86, w, h * 0.86 + 3 * u}, panel_style::kInk);
  // The absolute value makes the figure bounce off the grass instead of sinking into it, and at
  // left_ 0 it stands still on the ground.
  const double hop = std::fabs(std::sin(left_ * 3.0)) * h * 0.1;
  const double figure = 0.4 * u;
  for (const char* layer : {"char1_body_jump", "char1_head_jump", "char1_hair_jump"})
    if (const SpriteId s = art.id(layer); s != kNoSprite)
      c.sprite(s, 0, w * 0.12, h * 0.86 - hop, figure, figure);

  if (const SpriteId title = art.id("menu_title"); title != kNoSprite) {
    const double k = std::min(0.8 * u, w * 0.6 / kTitleW);
    c.sprite(title, 0, w / 2, h * 0.3, k, k);
  } else {
    c.shadowed_text(panel_style::kLabelFont, "HOPLAND", w / 2, h * 0.3, HAlign::Center,
                    VAlign::Middle, 1, 2.2 * u, kWhite, panel_style::kInk);
  }
  // the promise on a cream card, like every card of the game
  const Box card{w / 2 - 150 * u, h * 0.6 - 34 * u, w / 2 + 150 * u, h * 0.6 + 34 * u};
  c.rect(card.moved(4 * u, 4 * u), kBlack, 0.35);
  c.rect(card, Color{255, 244, 220});
  c.rect(card, panel_style::kInk, 1, /*outline*/ true);
  c.text(panel_style::kFont, "Run, jump and stomp#through six worlds!", w / 2, h * 0.6,
         HAlign::Center, VAlign::Middle, panel_style::kInk, 1, 0.8 * u);
  c.shadowed_text(panel_style::kLabelFont, "PLAY IT NOW - IT IS THE GAME YOU ARE PLAYING!", w / 2,
                  h * 0.93, HAlign::Center, VAlign::Middle, 1, 0.6 * u, kWhite, panel_style::kInk);

  const bool video = setup_.format == Format::RewardedVideo;
  std::string badge = video ? "REWARDED VIDEO" : "ADVERTISEMENT";
  if (setup_.test_ad) badge += " - TEST AD";
  const double margin = 12 * u;
  const Box tag{margin, margin, margin + 250 * u, margin + 34 * u};
  c.rect(tag, Color{46, 196, 182});
  c.rect(tag, panel_style::kInk, 1, /*outline*/ true);
  c.shadowed_text(panel_style::kLabelFont, badge, tag.left + 10 * u, (tag.top + tag.bottom) / 2,
                  HAlign::Left, VAlign::Middle, 1, 0.62 * u, kWhite, panel_style::kInk);

  // Rounds up, so 2.3 seconds show as 3; the tolerance keeps a hair over 3 from showing as 4.
  const int secs = static_cast<int>(std::ceil(left_ - 1e-9));
  std::string count;
  if (video)
    count = completed_ ? "Reward earned!" : "Reward in " + std::to_string(secs);
  else if (!closable())
    count = "Close in " + std::to_string(secs);
  if (!count.empty()) {
    const auto close = buttons(w, h);
    // With a Close button the count ends to its left, otherwise at the screen's margin.
    const double right = close.empty() ? w - margin : close[0].box.left - margin;
    c.shadowed_text(panel_style::kLabelFont, count, right, margin + 17 * u, HAlign::Right,
                    VAlign::Middle, 1, 0.75 * u, kWhite, panel_style::kInk);
  }
}

}  // namespace hopland
