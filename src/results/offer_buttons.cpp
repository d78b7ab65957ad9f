/*
 * Both buttons hand a release to their VideoOffer and pass it the async events that follow; the
 * reward is given only when take() answers Rewarded. The question text is read again after each of
 * these calls, so the field follows the offer's state.
 */
#include "results/offer_buttons.hpp"

#include "core/game_state.hpp"
#include "core/save_access.hpp"
#include "core/save_keys.hpp"
#include "platform/room.hpp"
#include "results/run_outcome.hpp"

namespace hopland {

// --- ReviveButton ---

void ReviveButton::on_create() {
  ResultPanelButton::on_create();
  // The search can meet this button too, hence the test against itself. The newcomer leaves and
  // the one already standing keeps its offer.
  for (Instance* other : room().all(Kind::Button))
    if (other != this && dynamic_cast<ReviveButton*>(other)) {
      remove();
      return;
    }
}

void ReviveButton::on_release() {
  offer_.offer(*this, kQuestion);
  question = offer_.question_text();
}

void ReviveButton::async_event(const AsyncEvent& event) {
  const VideoOffer::Outcome outcome = offer_.take(*this, event);
  question = offer_.question_text();
  if (outcome == VideoOffer::Outcome::Rewarded) revive(*this);
}

void ReviveButton::fields(FieldVisitor& v) {
  ResultPanelButton::fields(v);
  v.field("question", question);
}

// --- DoubleCoinsButton ---

void DoubleCoinsButton::on_create() {
  ResultPanelButton::on_create();
  double_coins = 0;
  for (Instance* other : room().all(Kind::Button))
    if (dynamic_cast<ReviveButton*>(other)) other->remove();
}

void DoubleCoinsButton::on_release() {
  offer_.offer(*this, kQuestion);
  question = offer_.question_text();
}

void DoubleCoinsButton::async_event(const AsyncEvent& event) {
  const VideoOffer::Outcome outcome = offer_.take(*this, event);
  question = offer_.question_text();
  if (outcome == VideoOffer::Outcome::Rewarded) double_the_coins();
}

// The coins were credited once as each was picked up; the reward credits
// them again, and the panel shows the doubled count at once.
void DoubleCoinsButton::double_the_coins() {
  // A second reward on the same panel stops here, before anything is credited.
  if (double_coins != 0) return;
  GameState& state = game_state();
  {
    SaveStore::Opening save(save_store(*this));
    // This must come before the doubling: with 30 coins it adds 30 and the panel then shows 60,
    // whereas doubling first would add 60.
    add_money(save.store(), state.coins);
  }
  state.coins *= 2;
  double_coins = 1;
}

void DoubleCoinsButton::fields(FieldVisitor& v) {
  ResultPanelButton::fields(v);
  v.field("question", question);
  v.field("double_coins", double_coins);
}

}  // namespace hopland
