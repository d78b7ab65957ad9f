/*
 * Turns draw calls into commands appended to a list that the caller owns and must keep alive as
 * long as the canvas. Nothing is drawn here, so the order of calls is the order in which a backend
 * meets the commands, and later ones cover earlier ones.
 */
#include "platform/canvas.hpp"

#include <cmath>

namespace hopland {

void Canvas::sprite(SpriteId sprite, double frame, double x, double y, double xscale, double yscale,
                    double angle, Color tint, double alpha) {
  // An object without a sprite may call this freely; no command is recorded.
  if (sprite == kNoSprite) return;
  // a frame index far beyond any sprite's frames (or NaN) must not overflow the cast
  const int index = floor_to_int(frame, -(1 << 30), 1 << 30);
  out_->push_back(DrawSpriteCmd{sprite, index, x, y, xscale, yscale, angle, tint, alpha});
}

void Canvas::rect(const Box& box, Color color, double alpha, bool outline) {
  out_->push_back(DrawRectCmd{box, color, alpha, outline});
}

void Canvas::text(const std::string& font, const std::string& text, double x, double y, HAlign h,
                  VAlign v, Color color, double alpha, double scale) {
  out_->push_back(DrawTextCmd{font, text, x, y, h, v, color, alpha, scale});
}

void Canvas::shadowed_text(const std::string& font, const std::string& text, double x, double y,
                           HAlign h, VAlign v, double alpha, double scale, Color color,
                           Color shadow) {
  // The shadow goes first so the text lies over it: text at (100, 50) has its shadow at (102, 52),
  // whatever the scale.
  this->text(font, text, x + 2, y + 2, h, v, shadow, alpha, scale);
  this->text(font, text, x, y, h, v, color, alpha, scale);
}

void Canvas::shader(bool on) { out_->emplace_back(std::in_place_type<ShaderCmd>, ShaderCmd{on}); }

void Canvas::clip(const Box& box) { out_->push_back(ClipCmd{box}); }

// Clips don't nest: this lifts the limit altogether and doesn't bring back an earlier box.
void Canvas::unclip() { out_->push_back(ClipCmd{}); }
void Canvas::capture(int slot) {
  out_->emplace_back(std::in_place_type<CaptureCmd>, CaptureCmd{slot});
}
void Canvas::draw_capture(int slot, double x, double y, double xscale, double yscale,
                          double alpha) {
  out_->push_back(DrawCaptureCmd{slot, x, y, xscale, yscale, alpha});
}

}  // namespace hopland
