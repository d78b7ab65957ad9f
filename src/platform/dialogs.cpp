/*
 * Records each dialog call as text and shows nothing; question ids queue in open_ until
 * answer_oldest takes them, first asked, first answered.
 */
#include "platform/dialogs.hpp"

namespace hopland {

int ScriptedDialogs::ask_question(const std::string& text) {
  const int id = next_id_++;
  open_.push_back(id);
  calls_.push_back("AskQuestion " + std::to_string(id) + " " + text);
  return id;
}

void ScriptedDialogs::show_message(const std::string& text) {
  calls_.push_back("ShowMessage " + text);
}
void ScriptedDialogs::open_url(const std::string& url) { calls_.push_back("OpenUrl " + url); }
bool ScriptedDialogs::request_review() {
  calls_.push_back("RequestReview");
  return false;
}

bool ScriptedDialogs::answer_oldest(bool yes, AsyncEvent& answer) {
  if (open_.empty()) return false;
  // The id must be read before pop_front drops it.
  answer = AsyncEvent{"DialogAnswered", open_.front(), yes, yes ? 1.0 : 0.0, {}};
  open_.pop_front();
  return true;
}

std::vector<std::string> ScriptedDialogs::take_calls() {
  std::vector<std::string> out;
  // The swap leaves calls_ empty, so each recorded call is returned once.
  out.swap(calls_);
  return out;
}

}  // namespace hopland
