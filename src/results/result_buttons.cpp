/*
 * Ties the buttons of a result panel to that panel and turns a release into the next room.
 * Position and drawn size are both derived from the panel's layout scale, so the row shrinks as
 * one with it. A release first asks whether the run is classic: single-level play simply starts a
 * transition, while a classic run looks at the lives left and may open a video offer, whose answer
 * arrives later as an async event.
 */
#include "results/result_buttons.hpp"

#include "core/game_state.hpp"
#include "core/level_numbers.hpp"
#include "core/room_catalogue.hpp"
#include "platform/room.hpp"
#include "results/level_mode.hpp"
#include "results/result_panel.hpp"
#include "results/run_outcome.hpp"

namespace hopland {

// --- ResultPanelButton ---

void ResultPanelButton::on_create() { follow_panel(); }

void ResultPanelButton::step() { follow_panel(); }

void ResultPanelButton::follow_panel() {
  const ResultPanel* panel = result_panel(room());
  if (!panel) return;
  const Offset o = offset(room().first_of<LevelComplete>() != nullptr);
  // The panel's own xscale would not do here, as it also holds the picture's factor of 0.8. With
  // the panel at x 320 and k at 0.5, a dx of 220 puts the button at 430.
  const double k = panel->layout_scale();
  x = panel->x + o.dx * k;
  y = panel->y + o.dy * k;
}

ButtonLook ResultPanelButton::look() const {
  ButtonLook l = CommonButton::look();
  const ResultPanel* panel = result_panel(room());
  const double k = panel ? panel->layout_scale() : 1.0;
  l.unit = k;
  l.rest_scale *= k;
  l.pressed_scale *= k;
  return l;
}

bool ResultPanelButton::takes_input() const { return visible && !room().exists(Kind::Transition); }

// --- MenuButton ---

void MenuButton::on_release() {
  if (!classic_mode(room())) {
    start_transition(*this, named_room::kLevelSelect);
    return;
  }
  // The lives as they stand now: a death takes its life from the run's
  // counter only 150 frames after it happened.
  leave_classic_run(*this, /*run_over*/ game_state().lives <= 0);
}

// --- RestartButton ---

void RestartButton::on_create() {
  ResultPanelButton::on_create();
  // the highlight's first place on the failure panel; Continue has it on the other
  default_focus = room().first_of<LevelComplete>() ? 0 : 1;
}

void RestartButton::on_release() {
  if (!classic_mode(room())) {
    start_transition(*this, room().name());
    return;
  }
  const GameState& state = game_state();
  if (state.lives > 0) {
    start_transition(*this, room().name());
  } else if (state.video_loaded == 1) {
    offer_.ask(*this, kQuestion);
    // The visited field is this copy, so it is refreshed after each call that may change the
    // offer.
    question = offer_.question_text();
  } else {
    game().dialogs().show_message(kNoVideo);
  }
  // the replay, now or after a revive, goes on from the failed attempt
  carry_run_into_replay(*this);
}

void RestartButton::async_event(const AsyncEvent& event) {
  const VideoOffer::Outcome outcome = offer_.take(*this, event);
  question = offer_.question_text();
  // Outcomes other than these two leave the panel standing.
  if (outcome == VideoOffer::Outcome::Rewarded) revive(*this);
  if (outcome == VideoOffer::Outcome::Declined) leave_classic_run(*this, /*run_over*/ true);
}

void RestartButton::fields(FieldVisitor& v) {
  ResultPanelButton::fields(v);
  v.field("question", question);
}

// --- ContinueButton ---

void ContinueButton::on_create() {
  ResultPanelButton::on_create();
  default_focus = 1;
}

std::string ContinueButton::next_room(const std::string& finished) {
  // A name that doesn't parse as a level leads to the level select. A regular level of index 3
  // gives level_room(4).
  const auto level = parse_level_room(finished);
  if (!level) return named_room::kLevelSelect;
  if (level->kind == LevelRoom::Kind::Tutorial)
    return level->index < kTutorialCount ? tutorial_room(level->index + 1) : level_room(1);
  return level->index < kLevelRoomCount ? level_room(level->index + 1) : named_room::kLevelSelect;
}

void ContinueButton::on_release() { start_transition(*this, next_room(room().name())); }

}  // namespace hopland
