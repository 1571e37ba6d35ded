#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/common/Random.h"
#include "platform/scene/Transform.h"
#include "ui/FieldShake.h"

namespace spindrop {
namespace {

class FieldShakeTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    Load([this](Scene& s) { shake = &s.CreateObject("Field").AddComponent<FieldShake>(); });
  }

  // The field's rotation frame by frame through one jolt.
  std::vector<float> Jolt() {
    shake->Shake();
    std::vector<float> angles;
    while (shake->shaking()) {
      Frames(1);
      angles.push_back(shake->transform().localRotation());
    }
    return angles;
  }

  FieldShake* shake = nullptr;
};

// The jolt swings both ways, dies down and leaves the field square; a second
// one is the same, and neither takes a number from the game's random source.
TEST_F(FieldShakeTest, SwingsTheSameEveryTimeAndComesBackSquare) {
  RandomSource untouched = engine.random();
  const std::vector<float> first = Jolt();
  ASSERT_GE(first.size(), 5u);
  float lowest = 0.0f, highest = 0.0f;
  for (float angle : first) {
    lowest = std::min(lowest, angle);
    highest = std::max(highest, angle);
  }
  EXPECT_LT(lowest, -0.3f);
  EXPECT_GT(highest, 0.3f);
  EXPECT_LE(highest, shake->degrees);
  EXPECT_FLOAT_EQ(first.back(), 0.0f);
  EXPECT_EQ(Jolt(), first);

  EXPECT_EQ(Random::Range(0, 1 << 30), untouched.Range(0, 1 << 30))
      << "the jolts drew from the game's random numbers";
}

}  // namespace
}  // namespace spindrop
