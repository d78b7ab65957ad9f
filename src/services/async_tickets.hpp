#pragma once
#include <optional>
#include <string>

#include "platform/dialogs.hpp"
#include "platform/instance.hpp"
#include "services/ad_service.hpp"

namespace hopland {

// An offer's hold on the one rewarded video it started. Events reach every
// object of the room, so each offer keeps the id of its own video and takes
// the reward only from the RewardedVideoCompleted carrying that id, and only
// once: a network that reports the reward twice pays once.
class VideoTicket {
 public:
  // Starts the video; false when none was ready (the ticket stays idle).
  bool start(AdService& ads);
  [[nodiscard]] bool waiting() const { return id_ >= 0; }
  [[nodiscard]] int id() const { return id_; }
  // True exactly once: for the reward of this ticket's own video.
  bool rewarded_by(const AsyncEvent& event);
  // True when this ticket's video was closed (with or without its reward);
  // the ticket is then idle and the offer can be used again.
  bool ended_by(const AsyncEvent& event);
  void drop() { id_ = -1; }

 private:
  int id_ = -1;
};

// An object's hold on the one question it asked: the answer is taken only
// when it carries this question's id, and only once.
class QuestionTicket {
 public:
  void ask(Dialogs& dialogs, const std::string& text);
  [[nodiscard]] bool open() const { return id_ >= 0; }
  [[nodiscard]] int id() const { return id_; }
  // The answer (true for yes) when the event answers this question; the
  // ticket is then closed. Nothing for any other event or question.
  std::optional<bool> answer(const AsyncEvent& event);
  void drop() { id_ = -1; }

 private:
  int id_ = -1;
};

}  // namespace hopland
