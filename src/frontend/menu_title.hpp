#pragma once
#include "platform/instance.hpp"

namespace hopland {

// The main menu's title. It starts above the room with the camera a whole
// screen higher still, and each frame both ease down onto their places: the
// menu rises into the screen from below while the title settles. The logo
// plays its animation, rests on its first picture for three seconds, and
// plays again.
class Title final : public Instance {
 public:
  static constexpr double kStartAbove = 0.3;  // view heights above the room's top
  static constexpr double kTitleEase = 0.07;  // of the remaining distance, each frame
  static constexpr double kViewEase = 0.10;
  static constexpr double kSnap = 0.0005;
  static constexpr double kFrameSpeed = 0.5;
  static constexpr int kRestCountdown = 0;
  static constexpr int kRestSeconds = 3;

  double target_y = 0;     // where the layout placed it
  double view_rest_y = 0;  // where the camera comes to rest: the view's top at room start

  void create() override;
  void room_start() override;
  void end_step() override;
  void animation_end() override;
  void countdown(int index) override;
  // Ends the entrance at once: the title on its place, the camera at rest.
  void settle();
  void fields(FieldVisitor& v) override {
    v.field("target_y", target_y);
    v.field("view_rest_y", view_rest_y);
  }
};

// A cloud of the menu's sky: it keeps the speed and size it was given when it
// appeared and drifts on, out of the room and beyond.
class Cloud final : public Instance {
 public:
  static constexpr double kMaxSpeed = 0.5;  // either way, units per frame
  static constexpr double kMinScale = 0.6;

  void create() override;
};

// The player's character on the main menu, in the outfit the save holds,
// breathing in its idle pose.
class MenuCharacter final : public Instance {
 public:
  static constexpr double kScale = 0.75;
  static constexpr double kFrameSpeed = 0.2;
  static constexpr double kIdleFrames = 12;

  double player = 1, hat = 0, suit = 0;
  double facing = 1;  // 1 right, -1 left (a layout choice)

  void create() override;
  void step() override;
  void draw(Canvas& canvas) override;
  void fields(FieldVisitor& v) override;

 private:
  double pose_frame_ = 0;
};

// The menu screens are laid out wider than a level's view. On a phone or a
// tablet this shows the whole laid-out screen at the display's shape: the
// view is the room's size in one direction and larger in the other, the room
// centred across it and resting on the display's bottom edge (a tall tablet
// shows more sky, a long phone more of the backdrop at the sides). Every
// button stays on the screen; the phone display set-up leaves this view as
// it is, in whichever order the two stand in the layout.
class MenuView final : public Instance {
 public:
  void create() override;
  void draw(Canvas&) override {}
};

}  // namespace hopland

namespace hopland {

// A picture of a menu screen that does nothing (the panel behind the
// credits); the layout gives its art.
class MenuPanel final : public Instance {
 public:
  void create() override { frame_speed = 0; }
};

}  // namespace hopland
