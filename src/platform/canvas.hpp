#pragma once
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/sprite.hpp"

namespace hopland {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// The draw calls of one frame, recorded in order; a backend turns them into
// pixels (the window, or an offscreen image for screenshots) and the headless
// runner keeps them as they are.
struct DrawSpriteCmd {
  SpriteId sprite = kNoSprite;
  int frame = 0;
  double x = 0, y = 0, xscale = 1, yscale = 1, angle = 0;
  Color tint = kWhite;
  double alpha = 1;
};
struct DrawRectCmd {
  Box box;
  Color color = kWhite;
  double alpha = 1;
  bool outline = false;
};
struct DrawTextCmd {
  std::string font;  // a font role, such as "font_cookies"
  std::string text;  // "#" breaks the line
  double x = 0, y = 0;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  Color color = kWhite;
  double alpha = 1, scale = 1;
};
// Everything drawn between on and off passes through the game's one shader.
struct ShaderCmd {
  bool on = false;
};
// Keeps what has been drawn so far in this frame (room and screen layer) as
// an image in `slot`, to be drawn in later frames.
struct CaptureCmd {
  int slot = 0;
};
struct DrawCaptureCmd {
  int slot = 0;
  double x = 0, y = 0, xscale = 1, yscale = 1, alpha = 1;
};

// Until the next clip command, only what falls inside `box` shows (an
// empty box: everything shows again).
struct ClipCmd {
  Box box;
};

using DrawCmd = std::variant<DrawSpriteCmd, DrawRectCmd, DrawTextCmd, ShaderCmd, CaptureCmd,
                             DrawCaptureCmd, ClipCmd>;

// Where an object draws: the room (through the view) or the screen layer on
// top of it, whose coordinates are view-sized units from the screen's top-left.
class Canvas {
 public:
  explicit Canvas(std::vector<DrawCmd>& out) : out_(&out) {}

  void sprite(SpriteId sprite, double frame, double x, double y, double xscale = 1,
              double yscale = 1, double angle = 0, Color tint = kWhite, double alpha = 1);
  void rect(const Box& box, Color color, double alpha = 1, bool outline = false);
  void text(const std::string& font, const std::string& text, double x, double y,
            HAlign h = HAlign::Left, VAlign v = VAlign::Top, Color color = kWhite, double alpha = 1,
            double scale = 1);
  // White text over its dark grey copy two units down and to the right.
  void shadowed_text(const std::string& font, const std::string& text, double x, double y,
                     HAlign h = HAlign::Left, VAlign v = VAlign::Top, double alpha = 1,
                     double scale = 1, Color color = kWhite, Color shadow = kTextShadow);
  void shader(bool on);
  // Shows only what is drawn inside `box` from now on; unclip() ends it.
  void clip(const Box& box);
  void unclip();
  void capture(int slot);
  void draw_capture(int slot, double x, double y, double xscale = 1, double yscale = 1,
                    double alpha = 1);

 private:
  std::vector<DrawCmd>* out_;
};

// What one frame shows: the room seen through the view, then the screen layer.
struct Frame {
  long number = 0;
  bool drawn = true;           // false: drawing was skipped, the last picture stays
  bool use_buffer = true;      // draw through the full-screen intermediate buffer
  Box view;                    // the room area shown, in room units
  int port_w = 0, port_h = 0;  // the view's port: the size it is shown at on the display
  Color background = kBlack;
  std::vector<DrawCmd> room;    // in room units
  std::vector<DrawCmd> screen;  // in screen-layer units (0..view width, 0..view height)
};

}  // namespace hopland
