#pragma once

#include <string>

#include "platform/common/Vec2.h"
#include "platform/scene/Component.h"

namespace spindrop {

// A picture drawn at the object's placement: a rectangle of `size` canvas
// units centred on the object, turned and scaled with it. Pictures are named
// ("panel") and made by the sprite library; an empty name draws the colour.
class Image : public ComponentOf<Image> {
 public:
  std::string sprite;
  Color color = Color::White();
  Vec2 size{100.0f, 100.0f};
  enum class FillOrigin { Bottom, Left };
  // Share of the picture drawn, 0 to 1, filled from the bottom or from the
  // left (a progress bar).
  float fillAmount = 1.0f;
  FillOrigin fillOrigin = FillOrigin::Bottom;
  // Takes taps (and blocks them from what lies below).
  bool raycastTarget = false;

  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  // Whether a canvas point falls inside the drawn rectangle.
  bool Contains(Vec2 canvasPoint) const;
};

}  // namespace spindrop
