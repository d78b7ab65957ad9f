#pragma once
#include <deque>
#include <memory>

#include "platform/game.hpp"
#include "platform/instance.hpp"
#include "services/modal_panel.hpp"

namespace hopland {

// The in-game modal panels waiting to be seen, first come first shown, and
// the rule that while one stands the game's own objects take no input.
//
// A ModalScreen object in the live room draws the front panel over
// everything and takes the input; the stack makes one when a panel opens and
// the room has none. When the room ends, its panels go with it unanswered:
// whoever asked is gone with the room.
class ModalStack {
 public:
  explicit ModalStack(Game& game) : game_(game) {}
  ModalStack(const ModalStack&) = delete;
  ModalStack& operator=(const ModalStack&) = delete;

  void open(std::unique_ptr<ModalPanel> panel);
  [[nodiscard]] bool is_open() const { return !panels_.empty(); }
  [[nodiscard]] ModalPanel* front() const {
    return panels_.empty() ? nullptr : panels_.front().get();
  }
  [[nodiscard]] int size() const { return static_cast<int>(panels_.size()); }
  // The frame the front panel came to the front: it takes no input in that
  // frame, so the key or tap that opened it does not also answer it.
  [[nodiscard]] long front_since() const { return front_since_; }

  // True while a panel stands, and in the frame the last one closed, so
  // that a tap on a panel's button never also reaches what lies under it.
  [[nodiscard]] bool blocks_input() const;

  // Removes the front panel once it has finished.
  void settle();
  // The room ends: every panel goes without an answer.
  void abandon_all();
  // Makes a ModalScreen in the live room when a panel stands and none is there.
  void ensure_screen();

  // --- kept by the ModalScreen object itself ---
  void attach_screen(Instance* screen) { screen_ = screen; }
  void detach_screen(const Instance* screen);
  [[nodiscard]] Instance* screen() const { return screen_; }

 private:
  Game& game_;
  std::deque<std::unique_ptr<ModalPanel>> panels_;
  Instance* screen_ = nullptr;
  long front_since_ = -1;
  long closed_frame_ = -1;
};

// What every touch, key and gamepad handler of the game asks first: false
// when no modal panel stands (and in a game without the services).
[[nodiscard]] bool input_blocked(const Game& game);
[[nodiscard]] bool input_blocked(const Instance& self);

}  // namespace hopland
