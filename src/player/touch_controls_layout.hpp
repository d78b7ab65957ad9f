#pragma once
#include <string_view>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/input.hpp"

namespace hopland {

struct View;
struct PlatformInfo;

// Where the on-screen controls and their touch areas sit on screens of any
// size. Every position and area is measured on a 1280 × 720 reference
// screen (the screen-layer units of a 1280 × 720 view), where they are
// exactly the game's table. Each one belongs to the corner it sits near:
// the arrows and the pad to the bottom-left, jump and throw (and the A and
// B keys) to the bottom-right, the pause icon to the top-right. On another
// view everything is scaled by one factor s and kept at its scaled
// distance from its corner, so the thumbs find the controls in the same
// place on a wide phone, a tablet or a small view, and the pictures stay
// over their areas.
//
// On the desktop s = min(view width / 1280, view height / 720). On a phone
// or a tablet s gives the controls their size on the glass: a reference
// unit is kRefUnitMm millimetres (a round button about 16 mm, the pause
// icon's area about 11 mm), never less than kMinTargetMm for the smallest
// target, and never so large that the two thumbs' groups and the pause
// icon would meet or leave the screen. Areas are cut at the screen's edges.
enum class ScreenCorner { TopLeft, TopRight, BottomLeft, BottomRight };

struct ScreenPoint {
  double x = 0, y = 0;
};

struct ControlsFrame {
  static constexpr double kRefWidth = 1280;
  static constexpr double kRefHeight = 720;

  double width = kRefWidth, height = kRefHeight;  // the view, in screen-layer units
  double scale = 1;

  // Physical sizes on a phone or tablet (see above).
  static constexpr double kRefUnitMm = 0.09;
  static constexpr double kMinTargetMm = 9;
  static constexpr double kSmallestTargetRef = 125;  // the pause icon's area
  // What the layouts need on the reference screen to keep their groups
  // apart: the left group's right edge plus the right group's width, and
  // the pause area's bottom plus the bottom rows' height, with room between.
  static constexpr double kNeedWidth = 1075, kNeedHeight = 480;

  // Fitted to the view (the pause menu and the hint panel use it too).
  [[nodiscard]] static ControlsFrame of(const View& view);
  [[nodiscard]] static ControlsFrame of_size(double width, double height);
  // Sized for thumbs on the display the view is shown on, times the
  // player's own size factor (still never under the smallest target and
  // never so large that the groups meet).
  [[nodiscard]] static ControlsFrame for_thumbs(const View& view, const PlatformInfo& platform,
                                                double size = 1);
  // A point or box given on the reference screen, placed on this one.
  [[nodiscard]] ScreenPoint place(ScreenPoint ref, ScreenCorner corner) const;
  [[nodiscard]] Box place(const Box& ref, ScreenCorner corner) const;
  // The part of a placed box that lies on the screen.
  [[nodiscard]] Box on_screen(const Box& placed) const;
  friend bool operator==(const ControlsFrame&, const ControlsFrame&) = default;
};

// The two control layouts of the save's "controls".
inline constexpr double kNewControls = 0;
inline constexpr double kClassicControls = 1;

// A touch area holding `key` while a finger is on it, on the reference
// screen: x, y, width, height from the top-left.
struct AreaPlacement {
  Key key;
  double x, y, w, h;
  ScreenCorner corner;
  [[nodiscard]] Box ref_box() const { return {x, y, x + w, y + h}; }
};

// One on-screen object of a layout, with the areas it shows.
struct ControlPlacement {
  std::string_view type;
  ScreenPoint ref;  // its position on the reference screen
  ScreenCorner corner;
  std::vector<AreaPlacement> areas;
};

// The objects of layout 0 (new) or 1 (classic); any other value is the new
// layout.
[[nodiscard]] std::vector<ControlPlacement> control_layout(double controls);

// The pause icon and its area, the same in both layouts.
[[nodiscard]] ControlPlacement pause_control();

}  // namespace hopland
