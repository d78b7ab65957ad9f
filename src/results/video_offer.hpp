#pragma once
#include <string>

#include "platform/instance.hpp"
#include "services/async_tickets.hpp"

namespace hopland {

// An offer's way to a rewarded video, and the rule that only the offer that
// started a video takes its reward, once, and only the answer to its own
// question. The offers on the result panels each hold one.
class VideoOffer {
 public:
  static constexpr const char* kNoVideo = "Sorry, no rewarded video available now!";

  enum class Outcome { None, Rewarded, Declined };

  // The offers' release, by platform: iOS asks first, Android shows the
  // video at once, and without a ready video both say so; other machines
  // have no videos and nothing happens.
  void offer(Instance& self, const std::string& question);
  // Asks on any platform (the restart question).
  void ask(Instance& self, const std::string& question);
  // Starts the video; nothing when no advertising service is there.
  void show_video(Instance& self);

  // What an answer or an advertising event means for this offer: a "yes"
  // to its own question starts the video; a "no" is Declined; the reward of
  // its own video is Rewarded, once. Anything else is None.
  Outcome take(Instance& self, const AsyncEvent& event);

  // The open question's id as text, "" when none.
  [[nodiscard]] std::string question_text() const;

 private:
  QuestionTicket question_;
  VideoTicket video_;
};

}  // namespace hopland
