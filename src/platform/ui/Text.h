#pragma once

#include <string>

#include "platform/common/Vec2.h"
#include "platform/scene/Component.h"

namespace spindrop {

// A label drawn at the object's placement within a box of `size` canvas units.
class Text : public ComponentOf<Text> {
 public:
  enum class Align { Left, Center, Right };

  std::string text;
  Color color = Color::White();
  float fontSize = 48.0f;  // canvas units
  bool bold = false;
  Align align = Align::Center;
  Vec2 size{400.0f, 80.0f};
};

}  // namespace spindrop
