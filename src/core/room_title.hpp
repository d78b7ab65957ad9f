#pragma once
#include <string>

#include "platform/instance.hpp"

namespace hopland {

// A line of text placed by a layout, centred on its position: the name of a
// room that has no content of its own yet.
class RoomTitle final : public Instance {
 public:
  std::string text;

  void draw(Canvas& canvas) override {
    canvas.shadowed_text("font_main", text, x, y, HAlign::Center, VAlign::Middle, alpha);
  }
  void fields(FieldVisitor& v) override { v.field("text", text); }
};

}  // namespace hopland
