/*
 * Checks easing curves as plain functions first, then tweens that change a scene object as frames
 * pass. Tweens start at the object's present value and are advanced by the engine's frames, by
 * scaled time unless told otherwise; they end by completing, by being killed or with their object.
 * Only completion runs the callback. Durations are chosen as whole numbers of frames, so values
 * halfway and at the end can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "platform/EngineFixture.h"
#include "platform/time/Tween.h"
#include "platform/time/TweenManager.h"
#include "platform/ui/Image.h"

namespace spindrop::testing {
namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

class EvaluateTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EvaluateTest, GivesTheEasedProgress) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << "t = " << c.t;
}

INSTANTIATE_TEST_SUITE_P(Table, EvaluateTest,
                         ::testing::Values(EaseCase{Ease::Linear, 0.0f, 0.0f},
                                           EaseCase{Ease::Linear, 0.2f, 0.2f},
                                           EaseCase{Ease::Linear, 1.0f, 1.0f},
                                           EaseCase{Ease::OutQuad, 0.25f, 0.4375f},
                                           EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                                           EaseCase{Ease::OutQuad, 1.0f, 1.0f},
                                           EaseCase{Ease::InOutBack, 0.0f, 0.0f},
                                           EaseCase{Ease::InOutBack, 0.2f, -0.0925557f},
                                           EaseCase{Ease::InOutBack, 0.5f, 0.5f},
                                           EaseCase{Ease::InOutBack, 0.8f, 1.0925557f},
                                           EaseCase{Ease::InOutBack, 1.0f, 1.0f},
                                           EaseCase{Ease::OutQuad, 1.5f, 1.0f}));

class TweenTest : public EngineTest {
 protected:
  void SetUp() override {
    Load([&](Scene& s) {
      object = &s.CreateObject("Object");
      object->transform().SetLocalPosition({10, 20});
    });
  }
  // At 30 frames per second, a 0.2 s tween is half way after this many frames.
  static constexpr int kHalfway = 3;
  GameObject* object = nullptr;
};

TEST_F(TweenTest, MoveFollowsItsEasingFromTheStartValueTakenWhenMade) {
  Tween tween = Tweens::Move(*object, {110, 220}, 0.2f);
  object->transform().SetLocalPosition({10, 20});
  Frames(kHalfway);
  // No easing is set, so this is the default: the factor 0.75 is OutQuad at t = 0.5, which gives x
  // = 85.
  EXPECT_NEAR(object->transform().position().x, 10 + 100 * 0.75f, 0.01f);
  EXPECT_NEAR(object->transform().position().y, 20 + 200 * 0.75f, 0.01f);
  EXPECT_TRUE(tween.IsActive());
  Frames(kHalfway);
  EXPECT_EQ(object->transform().position(), (Vec2{110, 220}));
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, AxisMoveLeavesTheOtherAxisFree) {
  Tweens::MoveX(*object, 50, 0.2f, Space::Local).SetEase(Ease::Linear);
  Frames(kHalfway);
  // Changes y halfway; a tween that wrote the whole position would put it back to 20.
  object->transform().SetLocalPosition({object->transform().localPosition().x, -5});
  Frames(kHalfway);
  EXPECT_EQ(object->transform().localPosition(), (Vec2{50, -5}));
}

struct TurnCase {
  float from;
  float to;
  float middle;
  float end;
};

class ShortestRotationTest : public TweenTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(ShortestRotationTest, TurnsAtMostHalfACircle) {
  const TurnCase& c = GetParam();
  object->transform().SetLocalRotation(c.from);
  Tweens::Rotate(*object, c.to, 0.2f).SetEase(Ease::Linear);
  Frames(kHalfway);
  EXPECT_NEAR(object->transform().rotation(), c.middle, 0.01f);
  Frames(kHalfway);
  EXPECT_NEAR(object->transform().rotation(), c.end, 0.01f);
}

// The turn is the difference brought within half a circle: 800 is 80 past two full turns, so 0
// turns by 80. The end is start plus turn and is not wrapped: 350 to 10 turns by +20 and ends at
// 370, 10 to 350 turns by -20 and ends at -10.
INSTANTIATE_TEST_SUITE_P(Table, ShortestRotationTest,
                         ::testing::Values(TurnCase{0, 800, 40, 80}, TurnCase{350, 10, 360, 370},
                                           TurnCase{10, 350, 0, -10}, TurnCase{0, -270, 45, 90},
                                           TurnCase{90, 90, 90, 90}));

TEST_F(TweenTest, ShakeMovesAboutHomeWithinItsStrengthAndReturnsHome) {
  float farthest = 0;
  Tween shake = Tweens::ShakePosition(*object, 0.2f, 20, 100, 90, false, true);
  for (int i = 0; i < 6; ++i) {
    Frames(1);
    farthest = std::max(farthest, (object->transform().localPosition() - Vec2{10, 20}).Length());
  }
  EXPECT_GT(farthest, 1.0f);
  EXPECT_LE(farthest, 20.0f);
  EXPECT_FALSE(shake.IsActive());
  EXPECT_EQ(object->transform().localPosition(), (Vec2{10, 20}));
}

TEST_F(TweenTest, ZeroDurationAppliesAndCompletesAtOnce) {
  int completions = 0;
  // No frame is stepped: the value is set and the callback has run by the end of this statement,
  // although the callback is attached only after Scale returns.
  Tween tween = Tweens::Scale(*object, 0, 0).OnComplete([&] { ++completions; });
  EXPECT_EQ(object->transform().localScale(), 0);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CompletionCallsBackOnceAndKillDoesNot) {
  int completions = 0;
  Tweens::Scale(*object, 2, 0.1f).OnComplete([&] { ++completions; });
  // Adding 10 makes a call from the killed tween tell in the sum: it would be 11, not 1.
  Tween killed = Tweens::MoveY(*object, 500, 0.1f).OnComplete([&] { completions += 10; });
  killed.Kill();
  Frames(6);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(object->transform().localScale(), 2);
  EXPECT_EQ(object->transform().localPosition().y, 20);
}

TEST_F(TweenTest, TweenOfADestroyedObjectIsKilled) {
  int completions = 0;
  Tween tween = Tweens::Scale(*object, 2, 0.1f).OnComplete([&] { ++completions; });
  Destroy(*object);
  Frames(5);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(engine.tweens().activeCount(), 0);
}

TEST_F(TweenTest, RealTimeTweenRunsWhileGameTimeStandsStill) {
  Image& image = object->AddComponent<Image>();
  Tween scaled = Tweens::Scale(*object, 3, 0.1f);
  // SetUpdate(true) makes the fade count real time; the scale tween keeps to game time and stays
  // at its start value of 1.
  Tween fade = Tweens::Fade(image, 0, 0.1f).SetUpdate(true);
  Time::SetTimeScale(0);
  Frames(4);
  EXPECT_EQ(image.alpha(), 0);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_TRUE(scaled.IsActive());
  EXPECT_EQ(object->transform().localScale(), 1);
}

TEST_F(TweenTest, KillByObjectEndsItsTweensAndImageFades) {
  Image& image = object->AddComponent<Image>();
  // The move belongs to the object and the fade to its Image, and one Kill on the object must end
  // both.
  Tween move = Tweens::MoveX(*object, 5, 1);
  Tween fade = Tweens::Fade(image, 0, 1);
  Tweens::Kill(*object);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
}

// Waits for a tween inside a routine, as the game's entrances do.
class Grower : public ComponentOf<Grower> {
 public:
  Routine Grow() {
    co_await Tweens::Scale(gameObject(), 2, 0.1f).WaitForCompletion();
    grown = true;
  }
  bool grown = false;
};

TEST_F(TweenTest, RoutineWaitsForCompletion) {
  Grower& grower = object->AddComponent<Grower>();
  grower.StartCoroutine(grower.Grow());
  // The tween's 0.1 s last three frames; the routine goes on one frame later, in the fourth.
  Frames(3);
  EXPECT_FALSE(grower.grown);
  Frames(1);
  EXPECT_TRUE(grower.grown);
}

}  // namespace
}  // namespace spindrop::testing
