/*
 * Shows questions and messages as panels on the game's ModalStack, and passes links to a
 * replaceable opener after checking them against a list. Until attach() has been called, messages
 * and links are dropped without a report.
 */
#include "services/in_game_dialogs.hpp"

#include <algorithm>
#include <memory>

#include "platform/url_opener.hpp"
#include "services/dialog_panels.hpp"
#include "services/modal_stack.hpp"

namespace hopland {

InGameDialogs::InGameDialogs(UrlOpener opener) : opener_(std::move(opener)) {
  if (!opener_) opener_ = open_url_with_platform;
}

void InGameDialogs::attach(Game& game, std::vector<std::string> allowed_urls) {
  game_ = &game;
  allowed_ = std::move(allowed_urls);
}

int InGameDialogs::ask_question(const std::string& text) {
  // The id is used up even when no panel can open; the caller then holds a number that no answer
  // will follow.
  const int id = next_id_++;
  if (ModalStack* stack = game_ ? game_->find<ModalStack>() : nullptr)
    stack->open(std::make_unique<QuestionPanel>(*game_, id, text));
  return id;
}

void InGameDialogs::show_message(const std::string& text) {
  if (ModalStack* stack = game_ ? game_->find<ModalStack>() : nullptr)
    stack->open(std::make_unique<MessagePanel>(text));
}

void InGameDialogs::open_url(const std::string& url) {
  if (!game_) return;
  // The match is exact, letter for letter. An empty address is refused even if the list holds one.
  if (url.empty() || std::find(allowed_.begin(), allowed_.end(), url) == allowed_.end()) {
    game_->report_error("OpenUrl: '" + url + "' is not an address of the configuration");
    return;
  }
  std::string error;
  if (!opener_(url, &error)) game_->report_error("OpenUrl: " + url + ": " + error);
}

}  // namespace hopland
