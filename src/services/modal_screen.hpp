#pragma once
#include "platform/instance.hpp"

namespace hopland {

class ModalPanel;
class ModalStack;

// The object that shows the front modal panel over everything and takes the
// player's input for it: a tap or click (pressed and released on the same
// button), the keyboard (left/right/up/down move the focus, enter or space
// choose, escape cancels) and the first gamepad (d-pad or stick move, A
// chooses, B cancels). It covers the view so that the room's activity
// window never switches it off, and removes itself when no panel is left.
class ModalScreen final : public Instance {
 public:
  // In front of everything else.
  static constexpr double kDepth = -1'000'000;

  void create() override;
  void begin_step() override;
  void step() override;
  void end_step() override;
  void draw(Canvas&) override {}
  void draw_screen(Canvas& canvas) override;
  void room_end() override;
  void destroyed() override;
  void fields(FieldVisitor& v) override { v.field("focus", focus_); }

 private:
  ModalStack* stack() const;
  void cover_view();
  // The chosen button of this frame, or -1.
  int read_input(ModalPanel& panel, int buttons);

  double focus_ = 0;
  const ModalPanel* seen_ = nullptr;  // the panel the focus belongs to
  int armed_pointer_ = -1;
  int armed_button_ = -1;
  double last_axis_ = 0;
  bool keyed_ = false;  // a key or the pad moved the focus on this panel
};

}  // namespace hopland
