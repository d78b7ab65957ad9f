#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/instance.hpp"

namespace hopland {

// The platform's question and message boxes and its link opener. A question
// returns its id at once; the answer comes later as a "DialogAnswered" event
// carrying that id.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual int ask_question(const std::string& text) = 0;
  virtual void show_message(const std::string& text) = 0;
  virtual void open_url(const std::string& url) = 0;
  // The iOS in-app review prompt; false when none could be shown, so the
  // caller can open the store page instead.
  virtual bool request_review() = 0;
};

// Dialogs for tests and the headless runner: nothing is shown; questions wait
// for an answer from the input script.
class ScriptedDialogs final : public Dialogs {
 public:
  int ask_question(const std::string& text) override;
  void show_message(const std::string& text) override;
  void open_url(const std::string& url) override;
  bool request_review() override;
  // Answers the oldest open question; false when none is open.
  bool answer_oldest(bool yes, AsyncEvent& answer);
  [[nodiscard]] std::vector<std::string> take_calls();

 private:
  int next_id_ = 1;
  std::deque<int> open_;
  std::vector<std::string> calls_;
};

}  // namespace hopland
