#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "platform/EngineFixture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "targets/Debris.h"

namespace spindrop {
namespace {

class DebrisTest : public testing::EngineTest {};

// A bit moves under a drifting, turned and scaled field exactly as its own
// Transform would move it (SetPosition and SetRotation in world terms), fades
// in the second half of its flight and goes with its holder.
TEST_F(DebrisTest, BitsFlyAsTheirTransformWouldPlaceThemThenFadeAndGo) {
  Load([](Scene&) {});
  GameObject& field = scene().CreateObject("Field");
  field.transform().SetLocalPosition({40.0f, -25.0f});
  field.transform().SetLocalRotation(12.5f);
  field.transform().SetLocalScale(1.25f);
  Debris& debris = Debris::Make(field, 0.5f);
  const Vec2 at{100.0f, 50.0f};
  Vec2 velocity{300.0f, 400.0f};
  const float spin = 540.0f;
  debris.Throw("chip", {26.0f, 26.0f}, Color::White(), at, 30.0f, velocity, spin);
  Ref<GameObject> holder = &debris.gameObject();
  Transform& bit = *holder->transform().GetChild(0);
  Transform& twin = holder->CreateChild("Twin").transform();
  twin.SetPosition(at);
  twin.SetRotation(30.0f);

  for (int frame = 1; frame * kFrame < 0.5f - kFrame; ++frame) {
    field.transform().SetLocalPosition(field.transform().localPosition() + Vec2{3.0f, -2.0f});
    Frames(1);
    velocity.y -= debris.gravity * kFrame;
    twin.SetPosition(twin.position() + velocity * kFrame);
    twin.SetRotation(twin.rotation() + spin * kFrame);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(bit.localPosition()),
              std::bit_cast<std::uint64_t>(twin.localPosition()))
        << "frame " << frame;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(bit.localRotation()),
              std::bit_cast<std::uint32_t>(twin.localRotation()))
        << "frame " << frame;
  }
  EXPECT_LT(bit.gameObject().GetComponent<Image>()->alpha(), 0.5f);
  Frames(2);
  EXPECT_FALSE(holder);
}

}  // namespace
}  // namespace spindrop
