#pragma once
#include <vector>

#include "platform/instance.hpp"

namespace hopland {

// The advertising consent question. It slides down over a still picture of
// the screen as it was when it opened, while everything else in the room
// stands frozen; a tap on one of its two choices answers it, tells the
// advertising service and saves the answer, and the dialog slides back up
// and lets the room go on. When the question was answered before, the
// dialog goes away at once without showing anything.
class ConsentDialog final : public Instance {
 public:
  // "gdpr" in the save: not answered, refused, given.
  static constexpr double kNotAnswered = -1;
  static constexpr double kRefused = 0;
  static constexpr double kGiven = 1;

  // The pictures' heights; the dialog's centre is the picture's middle.
  static constexpr double kLandscapeHeight = 440;
  static constexpr double kPortraitHeight = 640;

  static constexpr double kSlide = 0.05;  // of the remaining distance, each frame
  static constexpr double kSnap = 0.0005;
  static constexpr double kOverlayStep = 0.025;  // overlay opacity per frame
  static constexpr double kOverlayMax = 0.75;
  static constexpr int kRemoveCountdown = 0;
  static constexpr int kRemoveDelay = 2;  // frames from letting the room go to leaving it
  static constexpr int kCaptureSlot = 1;

  // Where a press lands on the open dialog, from its centre.
  enum class Choice { None, Refuse, Give };
  [[nodiscard]] static Choice choice_at(bool landscape, double dx, double dy);
  // Where a choice is pressed, in room units, with the dialog where it is now.
  [[nodiscard]] Box answer_box(Choice choice) const;

  double landscape = 1;  // 1 landscape picture (room wider than tall), 0 portrait
  double target_y = 0;
  double overlay = 0;     // opacity of the dark cover
  double fading_out = 0;  // 1 once a choice is made: the cover fades away
  double chosen = 0;      // 1 once a choice is made: no further choice counts
  double released = 0;    // 1 once the frozen room was let go
  // The keyboard's and the pads' highlight: 0 none yet, else the answer.
  static constexpr double kFocusRefuse = 1, kFocusGive = 2;
  double focus = 0;

  void create() override;
  void begin_step() override;
  void step() override;
  void countdown(int index) override;
  void draw(Canvas&) override {}
  void draw_screen(Canvas& canvas) override;
  void room_end() override;
  void fields(FieldVisitor& v) override;

  [[nodiscard]] double height() const {
    return landscape == 1 ? kLandscapeHeight : kPortraitHeight;
  }
  [[nodiscard]] bool frozen() const { return frozen_; }

 private:
  void freeze();
  void release();
  void choose(double value);
  void test_presses();
  void test_keys();

  int stick_x_ = 0, stick_y_ = 0;  // the pad's last push, so a held push steps once
  bool captured_ = false;
  bool frozen_ = false;
  std::vector<std::int64_t> frozen_ids_;
};

}  // namespace hopland
