/*
 * Checks how a 1080 x 1920 canvas is fitted into outputs of various shapes and how points map
 * between the two. Canvas points have their origin at the centre with y upwards; pixels count from
 * the top left with y downwards. Each window shape in the table runs through three tests: the fit,
 * the corners and the way back.
 */
#include <gtest/gtest.h>

#include "platform/ui/CanvasViewport.h"

namespace spindrop {
namespace {

struct Shape {
  const char* name;
  int width, height;
  float scale;
  CanvasViewport::Rect canvas;  // where the canvas lies; the rest is bars
};

class CanvasViewportTest : public ::testing::TestWithParam<Shape> {};

TEST_P(CanvasViewportTest, FitsTheCanvasUniformlyAndCentresIt) {
  const Shape& shape = GetParam();
  const CanvasViewport viewport(shape.width, shape.height);
  EXPECT_FLOAT_EQ(viewport.scale(), shape.scale);
  const CanvasViewport::Rect rect = viewport.canvasRect();
  EXPECT_NEAR(rect.x, shape.canvas.x, 1e-3);
  EXPECT_NEAR(rect.y, shape.canvas.y, 1e-3);
  EXPECT_NEAR(rect.width, shape.canvas.width, 1e-3);
  EXPECT_NEAR(rect.height, shape.canvas.height, 1e-3);
}

TEST_P(CanvasViewportTest, MapsCanvasCornersToTheCanvasRectangle) {
  const Shape& shape = GetParam();
  const CanvasViewport viewport(shape.width, shape.height);
  const Vec2 topLeft = viewport.CanvasToPixel({-540.0f, 960.0f});
  const Vec2 bottomRight = viewport.CanvasToPixel({540.0f, -960.0f});
  EXPECT_NEAR(topLeft.x, shape.canvas.x, 1e-3);
  EXPECT_NEAR(topLeft.y, shape.canvas.y, 1e-3);
  EXPECT_NEAR(bottomRight.x, shape.canvas.x + shape.canvas.width, 1e-3);
  EXPECT_NEAR(bottomRight.y, shape.canvas.y + shape.canvas.height, 1e-3);
  const Vec2 centre = viewport.CanvasToPixel({});
  EXPECT_FLOAT_EQ(centre.x, shape.width * 0.5f);
  EXPECT_FLOAT_EQ(centre.y, shape.height * 0.5f);
}

TEST_P(CanvasViewportTest, PixelToCanvasUndoesCanvasToPixel) {
  const Shape& shape = GetParam();
  const CanvasViewport viewport(shape.width, shape.height);
  // The last point lies outside the canvas, among the bars or beyond; it must come back too, so
  // neither mapping may clamp.
  for (const Vec2 point : {Vec2{0, 0}, Vec2{-540, 960}, Vec2{123.5f, -700.25f}, Vec2{900, 2000}}) {
    const Vec2 back = viewport.PixelToCanvas(viewport.CanvasToPixel(point));
    EXPECT_NEAR(back.x, point.x, 1e-2);
    EXPECT_NEAR(back.y, point.y, 1e-2);
  }
}

// The scale is the smaller of width / 1080 and height / 1920. For 800 x 960 these are 0.74 and
// 0.5, so the canvas is 540 wide and the 260 left over give bars of 130 on each side.
INSTANTIATE_TEST_SUITE_P(
    WindowShapes, CanvasViewportTest,
    ::testing::Values(Shape{"Portrait540", 540, 960, 0.5f, {0, 0, 540, 960}},
                      Shape{"FullHd", 1080, 1920, 1.0f, {0, 0, 1080, 1920}},
                      Shape{"Wider", 800, 960, 0.5f, {130, 0, 540, 960}},
                      Shape{"Taller", 540, 1200, 0.5f, {0, 120, 540, 960}},
                      Shape{"Landscape", 960, 540, 0.28125f, {328.125f, 0, 303.75f, 540}},
                      Shape{"Tiny", 1, 1, 1.0f / 1920.0f, {0.21875f, 0, 0.5625f, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasViewportLimits, AnEmptyOutputCountsAsOnePixel) {
  // Sizes below 1 are raised to 1, which keeps the scale above zero; a zero scale could not be
  // undone by PixelToCanvas.
  const CanvasViewport viewport(0, -5);
  EXPECT_EQ(viewport.outputWidth(), 1);
  EXPECT_EQ(viewport.outputHeight(), 1);
  EXPECT_GT(viewport.scale(), 0.0f);
}

}  // namespace
}  // namespace spindrop
