#include "results/pause_icon.hpp"

#include "core/created_types.hpp"
#include "core/game_state.hpp"
#include "platform/optional_types.hpp"
#include "platform/room.hpp"
#include "player/player_death.hpp"
#include "results/goal.hpp"
#include "services/modal_stack.hpp"

namespace hopland {

namespace {
// Repeated steps of 0.01 do not land on 0 exactly.
constexpr double kGone = 1e-9;
}  // namespace

bool level_over(const Room& room) {
  for (Instance* inst : room.all(Kind::Goal))
    if (const auto* goal = dynamic_cast<const Goal*>(inst); goal && goal->activated != 0)
      return true;
  return room.first_of<PlayerDeath>() != nullptr;
}

void Pause::create() {
  ScreenControl::create();
  alpha = 1;
  game_state().pausa = 0;
  // Where it stands until the set-up gives it its area.
  ControlPlacement icon = pause_control();
  icon.areas.clear();
  set_placement(icon);
}

void Pause::begin_step() {
  keep_placed();
  if (dissapear != 1) return;
  alpha -= kFadeStep;
  if (alpha <= kGone) {
    alpha = 0;
    remove();
  }
}

// The pause key (P unless the player chose another) or its pad button, or
// Escape and the platform's back key unless a dialog stands over the level
// (there they answer the dialog).
void Pause::step() {
  if (opening_ || game_state().pausa != 0) return;
  const bool back = input().back_pressed() && !input_blocked(*this);
  if (!input().pressed(Key::P) && !input().pad_pressed(PlayAction::Pause) && !back) return;
  if (level_over(room())) return;
  stop_governor();
  opening_ = true;
  set_countdown(kOpenMenuCountdown, 1);
}

// Drawing must not stay switched off under the menu: the governor switches
// it back on as it goes.
void Pause::stop_governor() {
  for (Instance* governor : room().all(Kind::FrameSkipGovernor)) governor->remove();
}

void Pause::countdown(int index) {
  if (index == kOpenMenuCountdown) open_menu();
}

void Pause::open_menu() {
  opening_ = false;
  set_countdown(kOpenMenuCountdown, -1);
  // The level ended in the frame between the key and the menu.
  if (level_over(room())) {
    create_if_registered(room(), created_type::kFrameSkipGovernor, 0, 0);
    return;
  }
  game_state().pausa = 1;
  create_if_registered(room(), created_type::kPauseMenu, x, y);
}

// Sent to the background, a level pauses at once, not a frame later: the
// game may be stopped before it runs another frame, and it comes back
// paused.
void Pause::async_event(const AsyncEvent& event) {
  if (event.name != kAppWillEnterBackground) return;
  if (opening_ && game_state().pausa == 0 && !level_over(room())) {
    open_menu();
    return;
  }
  if (game_state().pausa != 0 || dissapear == 1 || level_over(room())) return;
  stop_governor();
  open_menu();
}

void Pause::draw_screen(Canvas& canvas) {
  canvas.sprite(sprite, 0, sx, sy, scale, scale, 0, kWhite, alpha);
}

}  // namespace hopland
