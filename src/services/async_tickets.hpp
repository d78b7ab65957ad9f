#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.hpp"
#include "platform/instance.hpp"
#include "services/ad_service.hpp"

namespace hopland {

// An offer's hold on the rewarded videos it started. Events reach every
// object of the room, so each offer keeps the ids of its own videos and
// takes a reward only from the RewardedVideoCompleted carrying one of them,
// and only once: a network that reports the reward twice pays once. A
// network may report a video closed before it reports the reward; the
// closed video still pays when its reward comes.
class VideoTicket {
 public:
  // Starts the video; false when none was ready (the ticket stays idle).
  bool start(AdService& ads);
  // A video of this ticket is on screen.
  [[nodiscard]] bool waiting() const { return showing_ >= 0; }
  [[nodiscard]] int id() const { return showing_; }
  // True exactly once for each of this ticket's videos: for its reward.
  bool rewarded_by(const AsyncEvent& event);
  // True when the video on screen was closed (with or without its reward);
  // the offer can then be used again.
  bool ended_by(const AsyncEvent& event);
  void drop() {
    showing_ = -1;
    unpaid_.clear();
  }

 private:
  // Only the last few videos can still be paid for; older ids are let go.
  static constexpr std::size_t kUnpaidKept = 4;

  int showing_ = -1;
  std::vector<int> unpaid_;  // started, not yet rewarded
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
