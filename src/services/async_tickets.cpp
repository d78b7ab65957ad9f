/*
 * Matches events to the videos and questions an object started by their stored ids. A video's id
 * is held twice, in showing_ while it is on screen and in unpaid_ until its reward, so closing and
 * reward may come in either order.
 */
#include "services/async_tickets.hpp"

#include <algorithm>

#include "services/service_ids.hpp"

namespace hopland {

bool VideoTicket::start(AdService& ads) {
  const int id = ads.show_rewarded_video();
  if (id < 0) return false;
  showing_ = id;
  unpaid_.push_back(id);
  // With ids 1 to 4 unpaid, starting 5 drops 1.
  if (unpaid_.size() > kUnpaidKept) unpaid_.erase(unpaid_.begin());
  return true;
}

bool VideoTicket::rewarded_by(const AsyncEvent& event) {
  if (event.name != event_name::rewarded_video_completed) return false;
  const auto found = std::find(unpaid_.begin(), unpaid_.end(), event.id);
  if (found == unpaid_.end()) return false;
  unpaid_.erase(found);
  if (showing_ == event.id) showing_ = -1;
  return true;
}

bool VideoTicket::ended_by(const AsyncEvent& event) {
  if (showing_ < 0 || event.id != showing_ || event.name != event_name::rewarded_video_ended)
    return false;
  showing_ = -1;
  return true;
}

void QuestionTicket::ask(Dialogs& dialogs, const std::string& text) {
  id_ = dialogs.ask_question(text);
}

std::optional<bool> QuestionTicket::answer(const AsyncEvent& event) {
  // Testing for a negative id first keeps an idle ticket from matching an event that carries -1.
  if (id_ < 0 || event.id != id_ || event.name != event_name::dialog_answered) return std::nullopt;
  id_ = -1;
  return event.yes;
}

}  // namespace hopland
