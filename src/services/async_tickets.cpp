#include "services/async_tickets.hpp"

#include "services/service_ids.hpp"

namespace hopland {

bool VideoTicket::start(AdService& ads) {
  id_ = ads.show_rewarded_video();
  return id_ >= 0;
}

bool VideoTicket::rewarded_by(const AsyncEvent& event) {
  if (id_ < 0 || event.id != id_ || event.name != event_name::rewarded_video_completed)
    return false;
  id_ = -1;
  return true;
}

bool VideoTicket::ended_by(const AsyncEvent& event) {
  if (id_ < 0 || event.id != id_ || event.name != event_name::rewarded_video_ended) return false;
  id_ = -1;
  return true;
}

void QuestionTicket::ask(Dialogs& dialogs, const std::string& text) {
  id_ = dialogs.ask_question(text);
}

std::optional<bool> QuestionTicket::answer(const AsyncEvent& event) {
  if (id_ < 0 || event.id != id_ || event.name != event_name::dialog_answered) return std::nullopt;
  id_ = -1;
  return event.yes;
}

}  // namespace hopland
