#include "services/modal_stack.hpp"

#include "core/created_types.hpp"
#include "platform/room.hpp"

namespace hopland {

void ModalStack::open(std::unique_ptr<ModalPanel> panel) {
  if (panels_.empty()) front_since_ = game_.frame_number();
  panels_.push_back(std::move(panel));
  ensure_screen();
}

bool ModalStack::blocks_input() const {
  // A screen switched off with the rest of the room cannot be answered;
  // blocking then would leave the player stuck.
  if (!panels_.empty()) return screen_ == nullptr || screen_->active();
  return closed_frame_ == game_.frame_number();
}

void ModalStack::settle() {
  bool closed = false;
  while (!panels_.empty() && panels_.front()->finished()) {
    panels_.pop_front();
    closed = true;
  }
  if (!closed) return;
  closed_frame_ = game_.frame_number();
  front_since_ = game_.frame_number();
}

void ModalStack::abandon_all() {
  // A panel's abandon may post an event; it is taken out first so that
  // nothing it does can reach it again.
  auto panels = std::move(panels_);
  panels_.clear();
  for (auto& p : panels) p->abandon();
  if (!panels.empty()) closed_frame_ = game_.frame_number();
}

void ModalStack::ensure_screen() {
  if (panels_.empty() || screen_ != nullptr || !game_.has_room()) return;
  if (!game_.types().find(created_type::kModalScreen)) {
    game_.report_error("a modal panel opened, but the ModalScreen type is not registered");
    return;
  }
  game_.room().create(created_type::kModalScreen, 0, 0);
}

void ModalStack::detach_screen(const Instance* screen) {
  if (screen_ == screen) screen_ = nullptr;
}

bool input_blocked(const Game& game) {
  const ModalStack* stack = game.find<ModalStack>();
  return stack != nullptr && stack->blocks_input();
}

bool input_blocked(const Instance& self) { return input_blocked(self.game()); }

}  // namespace hopland
