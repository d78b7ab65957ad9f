#pragma once
#include <vector>

#include "platform/instance.hpp"
#include "player/touch_controls_layout.hpp"

namespace hopland {

// Something the touch controls set-up puts on the screen layer: it stands
// at a screen position, owns the touch areas that press its keys (and takes
// them away when the room ends, since the input outlives the room), and
// fades out by 0.01 a frame once told the level is over.
//
// It is placed from the view the room really shows, whatever order the
// layout's objects come in: once every object of the room has been made
// (room start), and again whenever the view's size or its display changes.
class ScreenControl : public Instance {
 public:
  static constexpr double kFadeStep = 0.01;  // 100 frames from opaque to gone

  double dissapear = 0;   // 1 once the level has ended: fading out
  double sx = 0, sy = 0;  // position on the screen layer
  double scale = 1;       // the screen's controls scale (see ControlsFrame)

  void create() override;
  void room_start() override;
  void begin_step() override;
  void notify(std::string_view what) override;
  void room_end() override;
  void destroyed() override;
  void draw(Canvas&) override {}
  void fields(FieldVisitor& v) override;

  // Where it stands and which areas it shows, on the reference screen; it
  // places itself (and its areas) for this screen now and whenever the
  // view changes.
  void set_placement(const ControlPlacement& placement);
  [[nodiscard]] const std::vector<int>& areas() const { return areas_; }

 protected:
  // Follows the view: places everything again when the frame changed.
  void keep_placed();
  void drop_areas();
  // Its picture's drawing scale on the reference screen.
  [[nodiscard]] virtual double picture_scale() const { return 1; }
  // The player's opacity factor for the on-screen buttons (settings screen).
  [[nodiscard]] double opacity() const { return opacity_; }

 private:
  void place(const ControlsFrame& frame);
  [[nodiscard]] ScreenPoint shift_onto_screen(const ControlsFrame& frame, double px,
                                              double py) const;
  [[nodiscard]] ControlsFrame current_frame() const;

  ControlPlacement placement_;
  ControlsFrame placed_for_;
  bool has_placement_ = false;
  // The player's size and opacity factors, read when it is made.
  double size_ = 1, opacity_ = 1;
  std::vector<int> areas_;
};

// Whether the on-screen buttons show. Phones and tablets always show them;
// the desktop only once a finger has touched the screen, and again only
// after the next touch when the keyboard or the mouse was used meanwhile.
// A pad in play hides them everywhere. Their areas press their keys all the
// same, so the first touch both shows and presses.
[[nodiscard]] bool touch_controls_shown(const Input& input, const PlatformInfo& platform);

// The on-screen buttons of the two layouts (the `Controls` kind). They only
// show where the areas are and light up while their key is down; the keys
// do the work. While the game is paused they are drawn at rest inside the
// room's own drawing, so that the pause menu's darkening covers them.
class Control : public ScreenControl {
 public:
  [[nodiscard]] bool shown() const;
  void create() override;
  void draw(Canvas& canvas) override;
  void draw_screen(Canvas& canvas) override;

 protected:
  // Opacity at rest; the fade lowers it.
  [[nodiscard]] virtual double rest_alpha() const = 0;
  // Drawing scale on the reference screen.
  [[nodiscard]] virtual double ref_scale() const { return 1; }
  [[nodiscard]] double picture_scale() const final { return ref_scale(); }
  // Picture and opacity while playing.
  [[nodiscard]] virtual int live_frame() const { return 0; }
  [[nodiscard]] virtual double live_alpha() const { return alpha; }
};

// A round button of layout 0: frame 1 while its key is down, at 0.9 (times
// the player's opacity factor, as every control's opacity).
class KeyButton : public Control {
 protected:
  [[nodiscard]] double rest_alpha() const override { return 0.9; }
  [[nodiscard]] int live_frame() const override;
  [[nodiscard]] virtual Key key() const = 0;
};

class ButtonLeft final : public KeyButton {
  [[nodiscard]] Key key() const override { return Key::Left; }
};
class ButtonRight final : public KeyButton {
  [[nodiscard]] Key key() const override { return Key::Right; }
};
class ButtonJump final : public KeyButton {
  [[nodiscard]] Key key() const override { return Key::Space; }
};
class ButtonShoot final : public KeyButton {
  [[nodiscard]] Key key() const override { return Key::Z; }
};

// Layout 1's pad at 2 and half opacity: frame 1 while right is held,
// else frame 2 while left is held, else frame 0.
class ControllerPad final : public Control {
 protected:
  [[nodiscard]] double rest_alpha() const override { return 0.5; }
  [[nodiscard]] double ref_scale() const override { return 2; }
  [[nodiscard]] int live_frame() const override;
};

// Layout 1's A and B keys at 2 and half opacity; a held key shows at half
// of that.
class LetterKey : public Control {
 protected:
  [[nodiscard]] double rest_alpha() const override { return 0.5; }
  [[nodiscard]] double ref_scale() const override { return 2; }
  [[nodiscard]] double live_alpha() const override;
  [[nodiscard]] virtual Key key() const = 0;
};

class KeyA final : public LetterKey {
  [[nodiscard]] Key key() const override { return Key::Space; }
};
class KeyB final : public LetterKey {
  [[nodiscard]] Key key() const override { return Key::Z; }
};

}  // namespace hopland
