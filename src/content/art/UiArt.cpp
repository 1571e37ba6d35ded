#include <algorithm>
#include <array>
#include <cmath>

#include "content/art/Painters.h"
#include "platform/render/paint/Shading.h"

namespace spindrop::art {

// A dark rounded window with a bright border, standing on a soft shadow.
void PaintPanel(Painter& painter) {
  const Vec2 half = painter.half();
  const float margin = std::min({24.0f, half.x * 0.1f, half.y * 0.1f});
  const Vec2 body = half - Vec2{margin, margin};
  const float round = std::min({56.0f, body.x * 0.5f, body.y * 0.5f});
  const float border = std::max(3.0f, std::min(10.0f, round * 0.18f));
  const float pixel = painter.pixel();
  // Deep inside there is only the fill's gradient, which costs far less to
  // work out: a large panel is mostly that.
  const float plainDepth = border + 4.0f + 2.0f * pixel;
  auto plain = [&](Vec2 p) {
    const Vec2 a = Abs(p);
    return (a.x < body.x - plainDepth && a.y < body.y - round) ||
           (a.x < body.x - round && a.y < body.y - plainDepth);
  };
  auto fill = [&](Vec2 p) {
    return Mix(Hex(0x1b1f4a), Hex(0x2d3577), Clamp01(p.y / body.y * 0.5f + 0.5f));
  };
  painter.Layer([&](Vec2 p) {
    if (plain(p)) return Rgba{};
    const float shadow = BoxSd(p, {0.0f, -margin * 0.45f}, body, round);
    return Paint({0.0f, 0.0f, 0.0f}, (1.0f - SmoothStep(-margin * 0.6f, margin, shadow)) * 0.45f);
  });
  painter.Layer([&](Vec2 p) {
    if (plain(p)) return Paint(fill(p), 1.0f);
    const float d = BoxSd(p, {}, body, round);
    const float cover = Coverage(d, pixel);
    if (cover <= 0.0f) return Rgba{};
    const float height = Clamp01(p.y / body.y * 0.5f + 0.5f);
    const float innerLine =
        Deeper(d, border + 1.5f, pixel) * (1.0f - Deeper(d, border + 4.0f, pixel));
    Rgb c = Mix(fill(p), Hex(0xffffff), innerLine * height * 0.18f);
    const Rgb edge = Mix(Hex(0x4857c2), Hex(0x9fb0ff), height);
    c = Mix(edge, c, Deeper(d, border, pixel));
    c = Mix(Hex(0x0d0f26), c, Deeper(d, 1.5f, pixel));
    return Paint(c, cover);
  });
}

// A glossy orange button standing on a darker lip.
namespace {

struct ButtonTones {
  Rgb low, high, lip, outline;
};

// A raised, glossy face on a lip, in the given tones.
void PaintRaised(Painter& painter, const ButtonTones& tones) {
  const Vec2 half = painter.half();
  const float margin = std::min(4.0f, half.y * 0.1f);
  const float lip = std::max(4.0f, half.y * 0.14f);
  const Vec2 body = half - Vec2{margin, margin};
  const float round = std::min({44.0f, body.x, body.y * 0.8f});
  const Vec2 faceCentre{0.0f, lip * 0.5f};
  const Vec2 face = body - Vec2{0.0f, lip * 0.5f};
  const float pixel = painter.pixel();
  painter.Layer([&](Vec2 p) {
    const float d = BoxSd(p, {}, body, round);
    const float cover = Coverage(d, pixel);
    if (cover <= 0.0f) return Rgba{};
    const float f = BoxSd(p, faceCentre, face, round);
    const float height = Clamp01((p.y - faceCentre.y) / face.y * 0.5f + 0.5f);
    Rgb c = Mix(tones.low, tones.high, height);
    const float gloss = BoxSd(p, faceCentre + Vec2{0.0f, face.y * 0.5f},
                              {face.x - round * 0.35f, face.y * 0.42f}, round * 0.8f);
    c = Mix(c, Hex(0xffffff), Coverage(gloss, pixel * 2.0f) * (0.15f + height * 0.25f));
    c = Mix(tones.lip, c, Coverage(f, pixel));
    c = Mix(tones.outline, c, Deeper(d, std::max(2.0f, half.y * 0.04f), pixel));
    return Paint(c, cover);
  });
}

}  // namespace

void PaintButton(Painter& painter) {
  PaintRaised(painter, {Hex(0xf0650c), Hex(0xffb03a), Hex(0xc2410c), Hex(0x6e2a00)});
}

// The button's face greyed out: the same shape in cool slate greys, with no
// hue left of the orange, so it reads as switched off rather than darker.
void PaintButtonOff(Painter& painter) {
  PaintRaised(painter, {Hex(0x7d8294), Hex(0xa3a8b8), Hex(0x5e6272), Hex(0x33363f)});
}

// The same face in light greys, made to take the colour its image gives it.
void PaintTile(Painter& painter) {
  PaintRaised(painter, {Hex(0xc9ccd6), Hex(0xffffff), Hex(0x8d91a0), Hex(0x4a4d5a)});
}

// A round red mark that a reward is waiting.
void PaintBadge(Painter& painter) {
  const float radius = std::min(painter.half().x, painter.half().y) - 1.0f;
  const float pixel = painter.pixel();
  painter.Layer([&](Vec2 p) { return Dome(p, {}, radius, Hex(0xe53935), pixel); });
}

// A glowing golden outline that rings a control with the keyboard focus.
void PaintFocusRing(Painter& painter) {
  const Vec2 half = painter.half();
  const float pixel = painter.pixel();
  const float width = std::max(5.0f, std::min(half.x, half.y) * 0.07f);
  const Vec2 body = half - Vec2{width, width};
  const float round = std::min({48.0f, body.x, body.y * 0.8f});
  painter.Layer([&](Vec2 p) {
    const float d = std::fabs(BoxSd(p, {}, body, round)) - width * 0.5f;
    const float line = Coverage(d, pixel);
    const float glow = (1.0f - SmoothStep(0.0f, width * 1.6f, d)) * 0.45f;
    const float cover = std::max(line, glow);
    if (cover <= 0.0f) return Rgba{};
    return Paint(Mix(Hex(0xffb300), Hex(0xfff3b0), line), cover);
  });
}


// A white arrow pointing left on a soft shadow, in a 2 x 2 square: going
// back, drawn over a button.
void PaintBackArrow(Painter& painter) {
  static constexpr std::array<Vec2, 7> kArrow{{{-0.82f, 0.0f},
                                               {-0.1f, 0.72f},
                                               {-0.1f, 0.28f},
                                               {0.78f, 0.28f},
                                               {0.78f, -0.28f},
                                               {-0.1f, -0.28f},
                                               {-0.1f, -0.72f}}};
  const float pixel = painter.pixel();
  auto arrow = [](Vec2 p) { return PolygonSd(p, kArrow) - 0.06f; };
  painter.Layer([&](Vec2 p) {
    return Paint({0.0f, 0.0f, 0.0f},
                 (1.0f - SmoothStep(-0.06f, 0.06f, arrow(p - Vec2{0.04f, -0.07f}))) * 0.35f);
  });
  painter.Layer([&](Vec2 p) {
    const float d = arrow(p);
    const float cover = Coverage(d, pixel);
    if (cover <= 0.0f) return Rgba{};
    return Paint(Mix(Hex(0xf3f4ff), Hex(0xffffff), Clamp01(0.5f + p.y * 0.5f)), cover);
  });
}

}  // namespace spindrop::art
