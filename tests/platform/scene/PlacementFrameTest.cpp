/*
 * Checks that a PlacementFrame built from a transform converts points exactly as that transform
 * does, down to the last bit. Each case places a parent and a frame object under it, builds the
 * PlacementFrame from the second, then sends three points through both in each direction. A child
 * of the frame object is moved to the same points, which ties the frame's answers to what the
 * transform itself stores when a world position is set.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "platform/EngineFixture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlacementFrame.h"

namespace spindrop {
namespace {

// Bit for bit: a frame that rounds once differently would move a game.
std::uint64_t Bits(Vec2 v) { return std::bit_cast<std::uint64_t>(v); }

struct Placement {
  Vec2 position;
  float rotation;
  float scale;
};

struct FrameCase {
  const char* name;
  Placement parent, frame;
};

// WithParamInterface adds only the parameter, since EngineTest already brings the gtest base
// class.
class PlacementFrameTest : public testing::EngineTest,
                           public ::testing::WithParamInterface<FrameCase> {};

// Parent/Frame/Child: the frame's answers against the child's own transform.
TEST_P(PlacementFrameTest, AnswersWithTheBitsOfTheTransform) {
  const FrameCase& c = GetParam();
  Load([](Scene&) {});
  GameObject& parent = scene().CreateObject("Parent");
  GameObject& frameObject = parent.CreateChild("Frame");
  GameObject& child = frameObject.CreateChild("Child");
  for (auto [object, placement] :
       {std::pair{&parent, c.parent}, std::pair{&frameObject, c.frame}}) {
    object->transform().SetLocalPosition(placement.position);
    object->transform().SetLocalRotation(placement.rotation);
    object->transform().SetLocalScale(placement.scale);
  }
  const Transform& frame = frameObject.transform();
  // Built after the loop above has set both placements, and reused for every point: moving the
  // child below changes nothing at or above the frame.
  const PlacementFrame placed(frame);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(placed.rotation()),
            std::bit_cast<std::uint32_t>(frame.rotation()));
  for (Vec2 point : {Vec2{0.0f, 0.0f}, Vec2{123.4f, -56.7f}, Vec2{-0.3f, 987.6f}}) {
    EXPECT_EQ(Bits(placed.ToWorld(point)), Bits(frame.TransformPoint(point)));
    EXPECT_EQ(Bits(placed.ToLocal(point)), Bits(frame.InverseTransformPoint(point)));
    child.transform().SetPosition(point);
    EXPECT_EQ(Bits(child.transform().localPosition()), Bits(placed.ToLocal(point)));
    // Compared with the frame's own answer and not with point, because the trip through local
    // coordinates may round, and under a scale of 0 it cannot lead back to point.
    EXPECT_EQ(Bits(child.transform().position()),
              Bits(placed.ToWorld(child.transform().localPosition())));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, PlacementFrameTest,
    ::testing::Values(
        FrameCase{"Identity", {{0, 0}, 0, 1}, {{0, 0}, 0, 1}},
        FrameCase{"Moved", {{40, -25}, 0, 1}, {{-3.5f, 7.25f}, 0, 1}},
        FrameCase{"TurnedAndScaled", {{40, -25}, 12.5f, 1.25f}, {{-3.5f, 7.25f}, 33.3f, 0.6f}},
        FrameCase{"UpsideDown", {{0, 0}, 180, 1}, {{10, 0}, -271, 2}},
        FrameCase{"ScaledToNothing", {{5, 5}, 0, 1}, {{1, 1}, 45, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace spindrop
