#include "results/pause_dummy.hpp"

#include <type_traits>
#include <utility>
#include <variant>

namespace hopland {

std::vector<DrawCmd> Dummy::picture_of(Instance& original) {
  std::vector<DrawCmd> picture;
  Canvas recorder(picture);
  original.draw(recorder);
  return picture;
}

void Dummy::copy(const Instance& original, std::vector<DrawCmd> picture) {
  x = original.x;
  y = original.y;
  sprite = original.sprite;
  frame = original.frame;
  xscale = original.xscale;
  yscale = original.yscale;
  angle = original.angle;
  alpha = original.alpha;
  tint = original.tint;
  depth = original.depth;
  frame_speed = 0;
  picture_ = std::move(picture);
}

void Dummy::draw(Canvas& canvas) {
  for (const DrawCmd& cmd : picture_) {
    std::visit(
        [&](const auto& c) {
          using T = std::decay_t<decltype(c)>;
          if constexpr (std::is_same_v<T, DrawSpriteCmd>)
            canvas.sprite(c.sprite, c.frame, c.x, c.y, c.xscale, c.yscale, c.angle, c.tint,
                          c.alpha);
          else if constexpr (std::is_same_v<T, DrawRectCmd>)
            canvas.rect(c.box, c.color, c.alpha, c.outline);
          else if constexpr (std::is_same_v<T, DrawTextCmd>)
            canvas.text(c.font, c.text, c.x, c.y, c.halign, c.valign, c.color, c.alpha, c.scale);
          else if constexpr (std::is_same_v<T, ShaderCmd>)
            canvas.shader(c.on);
          else if constexpr (std::is_same_v<T, DrawCaptureCmd>)
            canvas.draw_capture(c.slot, c.x, c.y, c.xscale, c.yscale, c.alpha);
          else if constexpr (std::is_same_v<T, ClipCmd>)
            c.box.empty() ? canvas.unclip() : canvas.clip(c.box);
          // a capture is taken once, when it was drawn; a still copy never retakes it
        },
        cmd);
  }
}

}  // namespace hopland
