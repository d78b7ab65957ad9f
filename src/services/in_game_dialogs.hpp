#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/dialogs.hpp"
#include "platform/game.hpp"

namespace hopland {

// The window's dialogs: questions and messages are in-game modal panels
// (a ModalStack part must be provided), links open through the platform.
// The runner makes it before the game and attaches it after.
class InGameDialogs final : public Dialogs {
 public:
  using UrlOpener = std::function<bool(const std::string& url, std::string* error)>;
  // The platform's opener unless another is given (tests).
  explicit InGameDialogs(UrlOpener opener = {});

  // The game whose modal stack shows the panels and whose frame loop
  // delivers the answers; the only addresses open_url will open.
  void attach(Game& game, std::vector<std::string> allowed_urls);

  int ask_question(const std::string& text) override;
  void show_message(const std::string& text) override;
  // Only addresses of the configuration; any other is refused and reported.
  void open_url(const std::string& url) override;
  // Desktop machines have no review prompt; nothing is shown.
  // no native review prompt on the desktop: the caller opens the store page
  bool request_review() override { return false; }

 private:
  Game* game_ = nullptr;
  UrlOpener opener_;
  std::vector<std::string> allowed_;
  int next_id_ = 1;
};

}  // namespace hopland
