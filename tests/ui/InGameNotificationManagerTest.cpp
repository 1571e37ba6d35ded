/*
 * Checks the timing and content of the notice that slides in from above the canvas, and the steady
 * turning of the level image. SetupNotification picks the content, starts the sound and begins the
 * slide, after which the tests run the scene for measured times and read the height. A lost save
 * sets off the same slide without a call from the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/common/Log.h"
#include "platform/scene/Scene.h"
#include "platform/LosingPrefStore.h"
#include "platform/time/Time.h"
#include "ui/CurrentLevelImageRotate.h"
#include "ui/InGameNotificationManager.h"

namespace spindrop {
namespace {

using ::testing::ElementsAre;
using Type = InGameNotificationManager::NotificationType;

// Heights of the notice: it waits at 1100 and comes down to 800 to be read.
constexpr float kHiddenY = 1100.0f;
constexpr float kShownY = 800.0f;

// A notice above the canvas with its two contents and its sound: the slide
// takes 0.5 s and the slide-out begins 3 s after the slide-in began.
class InGameNotificationTest : public ::testing::Test {
 protected:
  InGameNotificationTest()
      : scene([](Scene& s, GameObject& canvas, GameControl&) {
          GameObject& object = s.CreateObject("Notice", &canvas.transform());
          object.transform().SetLocalPosition({0.0f, kHiddenY});
          auto& notice = object.AddComponent<InGameNotificationManager>();
          // Despite the X in their names, these two fields hold heights here; Y() reads the
          // matching coordinate.
          notice.startXPosition_ = kHiddenY;
          notice.targetXPosition_ = kShownY;
          notice.moveDuration_ = 0.5f;
          notice.messageWaitDuration_ = 3.0f;
          notice.sound_ = &s.CreateObject("Chime", &object.transform()).AddComponent<AudioSource>();
          notice.sound_->clip = "chime";
          // The three contents are left active, so a test that expects one to be hidden passes
          // only if the notice itself switched it off.
          notice.newRewardMessage_ = &s.CreateObject("Reward", &object.transform());
          notice.newWeaponMessage_ = &s.CreateObject("Weapon", &object.transform());
          notice.saveFailedMessage_ = &s.CreateObject("SaveFailed", &object.transform());
        }) {}

  InGameNotificationManager& notice() const {
    return *scene.Find("Canvas/Notice").GetComponent<InGameNotificationManager>();
  }
  float Y() const { return scene.Find("Canvas/Notice").transform().localPosition().y; }

  UiScene scene;
};

TEST_F(InGameNotificationTest, EachTypeShowsOnlyItsOwnContent) {
  scene.Open();
  notice().SetupNotification(Type::NewWeapon);
  EXPECT_FALSE(scene.Shown("Canvas/Notice/Reward"));
  EXPECT_TRUE(scene.Shown("Canvas/Notice/Weapon"));

  // The number 0 stands for NewReward. This second call comes while the first notice is still on
  // its way, and its content replaces the other at once.
  notice().Operations().Find("SetupNotification")->call(notice(), {0});
  EXPECT_TRUE(scene.Shown("Canvas/Notice/Reward"));
  EXPECT_FALSE(scene.Shown("Canvas/Notice/Weapon"));
}

TEST_F(InGameNotificationTest, ALostSaveIsAnnouncedOnce) {
  scene.Open();
  scene.Run(1.0f);
  EXPECT_FLOAT_EQ(Y(), kHiddenY) << "nothing to say while writes are kept";
  // The store is swapped in a running scene, so the notice has to notice the loss by itself. One
  // second later the slide of 0.5 s is complete.
  scene.engine.SetPrefStore(std::make_unique<LosingPrefStore>());
  scene.Run(1.0f);
  EXPECT_FLOAT_EQ(Y(), kShownY);
  EXPECT_TRUE(scene.Shown("Canvas/Notice/SaveFailed"));
  EXPECT_FALSE(scene.Shown("Canvas/Notice/Reward"));
  EXPECT_FALSE(scene.Shown("Canvas/Notice/Weapon"));
  // Ten seconds far outlast the 3.5 s from the start of the slide-in to the end of the slide-out.
  scene.Run(10.0f);
  EXPECT_FLOAT_EQ(Y(), kHiddenY) << "and not again";
}

TEST_F(InGameNotificationTest, SlidesInWithItsSoundAndOutThreeSecondsAfterTheSlideInBegan) {
  scene.Open();
  notice().SetupNotification(Type::NewReward);
  EXPECT_TRUE(scene.Find("Canvas/Notice/Chime").GetComponent<AudioSource>()->isPlaying());

  // Counted from the call, the checks fall at 2.9 s, just before the slide-out, at 3.1 s, just
  // after it began, and at 3.7 s, past its end at 3.5 s.
  scene.Run(2.9f);
  EXPECT_FLOAT_EQ(Y(), kShownY);
  scene.Run(0.2f);
  EXPECT_LT(Y(), kShownY);  // the slide-out has begun, pulling back before it rises
  scene.Run(0.6f);
  EXPECT_FLOAT_EQ(Y(), kHiddenY);
}

TEST_F(InGameNotificationTest, TheWaitStandsStillWhileTheGameIsPaused) {
  scene.Open();
  notice().SetupNotification(Type::NewWeapon);
  scene.Run(1.0f);
  Time::SetTimeScale(0.0f);
  for (int i = 0; i < 150; ++i) scene.Frame();  // five real seconds
  EXPECT_FLOAT_EQ(Y(), kShownY);
  Time::SetTimeScale(1.0f);
  // Only game time counts: 1.0 s before the pause and 1.9 s after it make 2.9 s, so the notice
  // still stands. The next 0.8 s bring it to 3.7 s, past the end of the slide-out.
  scene.Run(1.9f);
  EXPECT_FLOAT_EQ(Y(), kShownY);
  scene.Run(0.8f);
  EXPECT_FLOAT_EQ(Y(), kHiddenY);
}

TEST_F(InGameNotificationTest, AnUnknownTypeValueIsRefusedWithOneLine) {
  scene.Open();
  LogCapture log;
  // The number 2 is the first beyond the known types, so a check that is off by one would let it
  // through.
  notice().Operations().Find("SetupNotification")->call(notice(), {2});
  EXPECT_THAT(log.lines(), ElementsAre("[error] SetupNotification: unknown notification type 2 "
                                       "(0 NewReward, 1 NewWeapon)"));
  // The refusal comes before the sound starts.
  EXPECT_FALSE(scene.Find("Canvas/Notice/Chime").GetComponent<AudioSource>()->isPlaying());
}

TEST(CurrentLevelImageRotateTest, TurnsFourDegreesEveryPhysicsStep) {
  UiScene scene([](Scene& s, GameObject& canvas, GameControl&) {
    s.CreateObject("Level", &canvas.transform()).AddComponent<CurrentLevelImageRotate>();
  });
  scene.Open();
  Transform& level = scene.Find("Canvas/Level").transform();
  level.SetLocalRotation(350.0f);
  // A step as long as the fixed time step gives one physics step, and each turns the image by 4
  // degrees.
  for (int step = 0; step < 3; ++step) scene.engine.Step(Time::fixedDeltaTime());
  EXPECT_NEAR(level.localRotation(), 2.0f, 1e-3f);  // 362 degrees is 2
  // Five more steps add 20 degrees, this time without passing the full circle.
  for (int step = 0; step < 5; ++step) scene.engine.Step(Time::fixedDeltaTime());
  EXPECT_NEAR(level.localRotation(), 22.0f, 1e-3f);
}

}  // namespace
}  // namespace spindrop
