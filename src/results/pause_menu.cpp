#include "results/pause_menu.hpp"

#include <algorithm>
#include <vector>

#include "core/created_types.hpp"
#include "core/easing.hpp"
#include "core/game_state.hpp"
#include "core/level_numbers.hpp"
#include "core/mute.hpp"
#include "core/room_catalogue.hpp"
#include "core/save_access.hpp"
#include "core/save_keys.hpp"
#include "core/save_upkeep.hpp"
#include "core/screen_fade.hpp"
#include "level/level_control.hpp"
#include "platform/audio.hpp"
#include "platform/optional_types.hpp"
#include "platform/room.hpp"
#include "player/touch_controls_layout.hpp"
#include "results/pause_buttons.hpp"
#include "results/pause_dummy.hpp"
#include "results/pause_icon.hpp"
#include "services/modal_stack.hpp"

namespace hopland {

namespace {
constexpr Color kInk{43, 29, 46};
constexpr const char* kResumeSound = "sfx_coin";
constexpr const char* kLeaveSound = "sfx_death";
constexpr const char* kMenuRoom = named_room::kMenu;
constexpr const char* kNewControlsName = "NEW CONTROLS";
constexpr const char* kClassicControlsName = "CLASSIC CONTROLS";
constexpr const char* kLineBreak = "\r\n";

// The renderer breaks lines at "#"; the menu's messages break at CR LF.
std::string drawn_lines(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += '#';
      ++i;
    } else if (text[i] == '\n') {
      out += '#';
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

void PauseMenu::create() {
  // A paused game is often a game about to be left: what it saved goes to
  // the disk now.
  flush_save(game());
  const View& v = room().view;
  xscale = yscale = ControlsFrame::of(v).scale;
  x = v.x + (v.w - kPanelWidth * xscale) / 2;
  y = v.y - v.h;
  local_box = Box{0, 0, kPanelWidth, kPanelHeight};
  frame_speed = 0;
  make_still_copies(room());
  make_buttons();
  set_countdown(kFreezeCountdown, 1);
}

void PauseMenu::make_buttons() {
  Room& r = room();
  buttons_ = {r.create<PauseResumeButton>(x, y).id(), r.create<PauseRestartButton>(x, y).id(),
              r.create<PauseControlsButton>(x, y).id(), r.create<PauseMenuButton>(x, y).id()};
  for (InstanceId id : buttons_)
    if (auto* b = dynamic_cast<PauseButton*>(r.find(id))) b->attach(*this);
  place_buttons();
}

void PauseMenu::countdown(int index) {
  if (index == kFreezeCountdown) freeze();
}

void PauseMenu::freeze() {
  if (game_state().pausa != 1) return;
  Room& r = room();
  r.deactivate_all(this);
  activate_still_copies(r);
  for (InstanceId id : buttons_)
    if (Instance* b = r.find(id)) r.set_active(*b, true);
  for (Kind k : {Kind::Player, Kind::LevelControl, Kind::Controls}) r.activate_kind(k);
  create_if_registered(r, created_type::kMute, x, y);
  place_mute();
}

// The sound toggle stands left of the panel's header, clear of the corner
// where a phone shows the player.
void PauseMenu::place_mute() {
  const double s = xscale;
  for (Instance* inst : room().everything())
    if (auto* m = dynamic_cast<Mute*>(inst); m && !m->removed())
      m->place(x - kMuteGap * s, room().view.y + kMuteY * s, kMuteScale * s);
}

bool PauseMenu::open() const { return game_state().pausa == 1 && activate == 0; }

void PauseMenu::step() {
  // Escape or the platform's back key leave the menu as resume does.
  if (open() && input().back_pressed() && !input_blocked(*this)) resume();
  if (game_state().pausa == 0) {
    if (activate == 0) resume_step();
    speed_y -= kLeaveAcceleration;
  }
  if (message_alpha > 0) message_alpha = std::max(0.0, message_alpha - kMessageFade);
  alpha2 = approach(alpha2, ac == 1 ? kDarkness : 0, kDarkStep);
}

void PauseMenu::resume_step() {
  Room& r = room();
  remove_still_copies(r);
  r.activate_all();
  create_if_registered(r, created_type::kFrameSkipGovernor, x, y);
  activate = 1;
}

// Removal is tested after the move as well, at a height scaled with the
// panel: a panel flying off could otherwise leave the player's activity
// window first and be left behind, switched off, above the room.
void PauseMenu::end_step() {
  y = smooth_approach(y, room().view.y, kEase);
  place_buttons();
  if (game_state().pausa == 0 && y < kGoneAbove * xscale) leave();
}

// The sound toggle came with the panel and goes with it: climbing on its
// own it may leave the player's activity window first and stay behind,
// switched off, above the room.
void PauseMenu::leave() {
  for (InstanceId id : buttons_)
    if (Instance* b = room().find(id); b && !b->removed()) b->remove();
  if (const auto mute = game().types().find(created_type::kMute))
    for (Instance* inst : room().everything())
      if (inst->type() == *mute && !inst->removed()) inst->remove();
  remove();
}

double PauseMenu::zone_centre_x(const Zone& z) const { return x + (z.left + z.right) / 2 * xscale; }
double PauseMenu::zone_centre_y(const Zone& z) const { return y + (z.top + z.bottom) / 2 * yscale; }

void PauseMenu::place_buttons() {
  for (InstanceId id : buttons_) {
    auto* b = dynamic_cast<PauseButton*>(room().find(id));
    if (!b || b->removed()) continue;
    b->x = zone_centre_x(b->zone());
    b->y = zone_centre_y(b->zone());
    room().moved(*b);
  }
}

void PauseMenu::resume() {
  game_state().pausa = 0;
  room().activate_all();
  audio().play(kResumeSound, false);
  ac = 0;
}

// With no life left to spend the run is over: back to the menu.
void PauseMenu::restart() {
  if (game_state().lives > 0) {
    room().activate_all();
    game_state().lives -= 1;
    audio().play(kLeaveSound, false);
    game().restart_room();
    return;
  }
  audio().play(kLeaveSound, false);
  game().goto_room(kMenuRoom);
}

// The new choice is for the next level start: the current level keeps the
// controls it was built with.
void PauseMenu::toggle_controls() {
  SaveStore::Opening save(save_store(*this));
  const double now = save.read_number(save_key::controls, kNewControls) == kNewControls
                         ? kClassicControls
                         : kNewControls;
  save.write_number(save_key::controls, now);
  text = std::string(now == kClassicControls ? kClassicControlsName : kNewControlsName) +
         kLineBreak + kRestartToChange;
  message_alpha = kMessageShown;
  audio().play(kResumeSound, false);
}

void PauseMenu::quit_to_menu() {
  audio().play(kLeaveSound, false);
  game().goto_room(kMenuRoom);
}

void PauseMenu::draw(Canvas& canvas) {
  const Room& r = room();
  const View& v = r.view;
  canvas.rect(whole_scene(r), kBlack, alpha2);
  const double s = xscale;
  if (sprite == kNoSprite)
    canvas.rect(Box{x, y, x + kPanelWidth * s, y + kPanelHeight * s}, kWhite, 0.9);
  else
    canvas.sprite(sprite, 0, x, y, s, s);
  canvas.shadowed_text("font_large", "PAUSED", x + kPanelWidth / 2 * s, y + 118 * s, HAlign::Center,
                       VAlign::Middle, 1, s);
  draw_figures(canvas);
  // The icon itself is switched off with the play field; its picture stays
  // where the icon stands.
  for (Instance* inst : r.everything())
    if (const auto* icon = dynamic_cast<const Pause*>(inst); icon && !icon->removed()) {
      canvas.sprite(sprites().id("pause_icon"), 0, v.x + icon->sx, v.y + icon->sy, icon->scale,
                    icon->scale);
      break;
    }
}

// Mm:ss of play.
static std::string play_time(double seconds) {
  const long total = static_cast<long>(seconds);
  const long sec = total % 60;
  return std::to_string(total / 60) + ":" + (sec < 10 ? "0" : "") + std::to_string(sec);
}

static std::string whole_number(double v) { return std::to_string(static_cast<long long>(v)); }

// The level's figures on a card right of the panel.
void PauseMenu::draw_figures(Canvas& canvas) const {
  const auto* control = room().first_of<LevelControl>();
  if (!control) return;
  const LevelFigures f = control->figures();
  const double s = xscale;
  const double left = x + (kPanelWidth + kFiguresGap) * s, top = y + kFiguresTop * s;
  const SpriteId card = sprites().id("figures_card");
  if (card != kNoSprite) {
    canvas.sprite(card, 0, left, top, s, s);
  } else {
    canvas.rect({left, top, left + kFiguresSize * s, top + kFiguresSize * s}, Color{255, 244, 220});
    canvas.rect({left, top, left + kFiguresSize * s, top + kFiguresSize * s}, kInk, 1, true);
  }
  const double mid = left + kFiguresSize / 2 * s;
  const auto number = level_number_of_room(room().name());
  const std::string title = number ? (*number <= 5 ? "TUTORIAL " + std::to_string(*number)
                                                   : "LEVEL " + std::to_string(*number - 5))
                                   : "LEVEL";
  canvas.shadowed_text("font_cookies", title, mid, top + 30 * s, HAlign::Center, VAlign::Middle, 1,
                       1.1 * s, kWhite, kInk);
  struct Line {
    const char* icon;
    double art, origin;
    std::string text;
  };
  const Line lines[] = {
      {"coin", 64, 0, whole_number(f.coins_taken) + " / " + whole_number(f.coins_total)},
      {"star_full", 100, 50, std::to_string(f.stars_found) + " / " + std::to_string(f.stars_total)},
      {"pause_clock", 64, 32, play_time(f.seconds)}};
  for (int i = 0; i < 3; ++i) {
    const double cy = top + (100 + 64 * i) * s;
    const Line& l = lines[i];
    if (const SpriteId id = sprites().id(l.icon); id != kNoSprite) {
      const double k = 44 * s / l.art;
      const double at = left + 36 * s;
      canvas.sprite(id, 0, at + l.origin * k, cy - 22 * s + l.origin * k, k, k);
    }
    canvas.text("font_main", l.text, left + 96 * s, cy, HAlign::Left, VAlign::Middle, kInk, 1,
                1.2 * s);
  }
}

// On the screen layer, so the message shows over the buttons it crosses.
void PauseMenu::draw_screen(Canvas& canvas) {
  if (message_alpha <= 0 || text.empty()) return;
  const View& v = room().view;
  const double s = xscale;
  const double cx = x - v.x + kMessageX * s, cy = y - v.y + kMessageY * s;
  const double a = std::min(1.0, message_alpha);
  canvas.rect(Box{cx - kMessageHalfWidth * s, cy - kMessageHalfHeight * s,
                  cx + kMessageHalfWidth * s, cy + kMessageHalfHeight * s},
              kBlack, 0.85 * a);
  canvas.shadowed_text("font_small", drawn_lines(text), cx, cy, HAlign::Center, VAlign::Middle, a,
                       s);
}

void PauseMenu::fields(FieldVisitor& v) {
  v.field("activate", activate);
  v.field("text", text);
  v.field("alpha", message_alpha);
  v.field("alpha2", alpha2);
  v.field("ac", ac);
}

}  // namespace hopland
