/*
 * Leads a request for a rewarded video through an optional question and turns later events into an
 * outcome. Asking and starting only leave ids in the two tickets, so results arrive through take,
 * which has to be handed the async events.
 */
#include "results/video_offer.hpp"

#include "core/game_state.hpp"
#include "platform/game.hpp"
#include "services/ad_service.hpp"

namespace hopland {

void VideoOffer::offer(Instance& self, const std::string& question) {
  const OsKind os = self.game().platform().os;
  if (!self.game().platform().has_rewarded_videos()) return;
  // Checked before the question, so on iOS nobody is asked while no video is flagged ready.
  if (game_state().video_loaded != 1) {
    self.game().dialogs().show_message(kNoVideo);
    return;
  }
  if (os == OsKind::IOS)
    ask(self, question);
  else
    show_video(self);
}

void VideoOffer::ask(Instance& self, const std::string& question) {
  question_.ask(self.game().dialogs(), question);
}

void VideoOffer::show_video(Instance& self) {
  if (AdService* ads = self.game().find<AdService>()) video_.start(*ads);
}

VideoOffer::Outcome VideoOffer::take(Instance& self, const AsyncEvent& event) {
  // A yes still reports None: it only starts the video, and the reward comes with a later event.
  if (auto yes = question_.answer(event)) {
    if (!*yes) return Outcome::Declined;
    show_video(self);
    return Outcome::None;
  }
  if (video_.rewarded_by(event)) return Outcome::Rewarded;
  // a video closed early leaves the offer free for the next one
  video_.ended_by(event);
  return Outcome::None;
}

std::string VideoOffer::question_text() const {
  return question_.open() ? std::to_string(question_.id()) : std::string();
}

}  // namespace hopland
