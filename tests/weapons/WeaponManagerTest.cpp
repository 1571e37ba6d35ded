/*
 * Tests the launcher: when a weapon becomes ready, which taps turn into throws, and which picture
 * the weapons show. A tap schedules a delayed Attack, the release raises the "throws" counter and
 * leaves no weapon ready, and a new one appears after the respawn time. Most tests put a target in
 * reach with PrepareTarget, tap, and then run frames until a condition holds, because these steps
 * are spread over time. The last test builds a bare launcher in its own engine to isolate the
 * picture choice.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/Engine.h"
#include "platform/common/RunCounters.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/storage/PrefStore.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "scenes/MainSceneFixture.h"
#include "weapons/WeaponManager.h"

namespace spindrop {
namespace {

using testing::MainSceneTest;

class LauncherTest : public MainSceneTest {
 protected:
  // The targets are restricted after the scene is open and before play begins, so the first target
  // of the game is already a steady one.
  void SetUp() override {
    Open();
    OnlySteadyTargets();
    StartGame();
  }
};

// Uses the base fixture because LauncherTest has already started the game in SetUp, and this test
// must see the menu first and time the start itself.
TEST_F(MainSceneTest, FirstWeaponIsReadyRespawnTimeAfterTheStart) {
  Open();
  Frames(5);
  EXPECT_EQ(readyWeapon(), nullptr) << "no weapon on the menu";
  Click("Canvas/Menu/Play");
  const double startedAt = Time::time();
  ASSERT_TRUE(RunUntil([this] { return readyWeapon() != nullptr; }, 1.0f));
  // Time is seen in whole frames here, both at the click and when the weapon is noticed, so two
  // frames of slack are allowed.
  EXPECT_NEAR(Time::time() - startedAt, launcher().respawnTime, 2.0 * kFrame);
  EXPECT_EQ(&launcher()._weaponInScene->transform().parent()->gameObject(),
            &launcher().gameObject());
  EXPECT_FALSE(readyWeapon()->polygonCollider_->enabled()) << "its blade is off until the throw";
}

// A tap before the target reaches the attack line throws nothing and is not
// kept, but it is answered: the line lights up and the weapon wiggles, both
// settling back as they were.
TEST_F(LauncherTest, TapAboveTheAttackLineThrowsNothingButShowsTheLauncherWaiting) {
  ASSERT_TRUE(RunUntil([this] { return readyWeapon() != nullptr; }, 1.0f));
  // Makes sure that the target is still out of reach; otherwise the tap would be a valid throw and
  // the rest would test nothing.
  ASSERT_FALSE(aimedEnemy()->IsAvailable_());
  const Image& line = *engine.scenes().active().Find("Canvas/Field/AttackLine")->GetComponent<Image>();
  // A copy, while line is a reference to the live image. The later comparisons need the resting
  // colour to stay put as the image changes.
  const Color restingLine = line.color;
  const Transform& weapon = readyWeapon()->transform();
  Tap();
  Frames(3);
  EXPECT_FALSE(launcher().IsInvoking("Attack"));
  EXPECT_GT(line.color.a, restingLine.a + 0.1f) << "the line does not light up";
  EXPECT_GT(std::abs(weapon.localRotation()), 1.0f) << "the weapon does not wiggle";
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(line.color.a, restingLine.a);
  EXPECT_FLOAT_EQ(weapon.localRotation(), 0.0f);

  // The target is now in reach and a weapon is ready, so a remembered tap would have what it needs
  // to throw within the next half second.
  PrepareTarget(0.0f);
  RunFor(0.5f);
  EXPECT_NE(readyWeapon(), nullptr);
  EXPECT_EQ(RunCounters::Get("throws"), 0) << "the early tap was kept";
}

TEST_F(LauncherTest, SecondTapWhileAThrowIsPendingDoesNothing) {
  PrepareTarget(0.0f);
  Tap();
  Frames(1);
  // Confirms that the first throw is still waiting when the second tap comes; after the release,
  // the test would cover a different case.
  ASSERT_TRUE(launcher().IsInvoking("Attack"));
  Tap();
  // Long enough for a wrongly queued second throw to be released and counted as well.
  RunFor(1.0f);
  EXPECT_EQ(RunCounters::Get("throws"), 1);
}

TEST_F(LauncherTest, ThrowWithNoWeaponReadyIsLost) {
  PrepareTarget(0.0f);
  Tap();
  // The release empties the launcher. The tap that follows falls into the gap before the respawn,
  // which is the case under test.
  ASSERT_TRUE(RunUntil([this] { return RunCounters::Get("throws") == 1; }, 1.0f));
  ASSERT_EQ(readyWeapon(), nullptr);
  Tap();  // its delay ends before the next weapon is made
  ASSERT_TRUE(RunUntil([this] { return readyWeapon() != nullptr; }, 1.0f));
  // Gives the lost throw time to fire late with the new weapon. The counter staying at 1 shows
  // that it was dropped, not postponed.
  RunFor(0.5f);
  EXPECT_EQ(RunCounters::Get("throws"), 1);
  EXPECT_NE(readyWeapon(), nullptr) << "the new weapon waits for the next tap";
}

TEST_F(LauncherTest, SpaceKeyThrowsAsATapDoes) {
  PrepareTarget(0.0f);
  engine.input().QueueKeyDown(KeyCode::Space);
  // thrownWeapon is null until the release, so the pointer is tested before the flag; the wait
  // ends once the weapon has stuck in the target.
  ASSERT_TRUE(RunUntil([this] { return thrownWeapon() && thrownWeapon()->_isConnect; }, 2.0f));
  EXPECT_EQ(RunCounters::Get("throws"), 1);
}

TEST_F(LauncherTest, NextWeaponIsMadeRespawnTimeAfterEachThrow) {
  PrepareTarget(0.0f);
  Tap();
  ASSERT_TRUE(RunUntil([this] { return readyWeapon() == nullptr; }, 1.0f));
  // Taken at the release, not at the tap: the attack delay between the two must not count towards
  // the respawn time.
  const double thrownAt = Time::time();
  ASSERT_TRUE(RunUntil([this] { return readyWeapon() != nullptr; }, 1.0f));
  EXPECT_NEAR(Time::time() - thrownAt, launcher().respawnTime, 2.0 * kFrame);
}

TEST_F(LauncherTest, ThrowReleasedAfterPlayStopsStaysWhereItIs) {
  PrepareTarget(0.0f);
  // Lengthens the delay so that the pause certainly falls between the tap and the release.
  launcher().attackTime = 0.5f;
  Tap();
  Frames(1);
  ASSERT_TRUE(launcher().IsInvoking("Attack"));
  control().PauseGame();
  ASSERT_TRUE(RunUntil([this] { return RunCounters::Get("throws") == 1; }, 1.0f))
      << "the pending throw still releases the weapon";
  const double thrownAt = Time::time();
  ASSERT_NE(thrownWeapon(), nullptr);
  // Can be tested later for whether the object still exists, which the assertion below does before
  // the position is read.
  const Ref<GameObject> weapon = &thrownWeapon()->gameObject();
  const Vec2 released = weapon->transform().position();
  ASSERT_TRUE(RunUntil([this] { return readyWeapon() != nullptr; }, 1.0f));
  EXPECT_NEAR(Time::time() - thrownAt, launcher().respawnTime, 2.0 * kFrame);
  RunFor(0.5f);
  ASSERT_TRUE(weapon);
  // Exact equality is intended: the weapon must not move at all, not even by one step of flight.
  EXPECT_EQ(weapon->transform().position(), released) << "its flight ended at the first step";
}

struct WeaponPicture {
  std::optional<int> stored;
  const char* picture;
};

void PrintTo(const WeaponPicture& c, std::ostream* os) {
  *os << (c.stored ? std::to_string(*c.stored) : "absent");
}

class SelectedWeaponTest : public MainSceneTest,
                           public ::testing::WithParamInterface<WeaponPicture> {};

TEST_P(SelectedWeaponTest, TemplateAndWeaponsShowTheStoredChoice) {
  Open();
  // Written after the scene is open and before the game starts. Cases 3 and 5 can therefore pass
  // only if the choice is read again by the time a weapon appears, not just at load.
  if (GetParam().stored) PlayerPrefs::SetInt("SelectedWeaponID", *GetParam().stored);
  StartGame();
  EXPECT_EQ(launcher().selectedWeaponSprite, GetParam().picture);
  // The template is checked as well as the weapon, because later weapons are copied from it.
  EXPECT_EQ(launcher().weaponPrefabs->GetComponent<Image>()->sprite, GetParam().picture);
  ASSERT_TRUE(RunUntil([this] { return readyWeapon() != nullptr; }, 1.0f));
  EXPECT_EQ(readyWeapon()->GetComponent<Image>()->sprite, GetParam().picture);
}

// Numbers below or above the list fall back to the first picture, the same as an absent key. With
// no name generator, the tests are numbered, and PrintTo supplies the stored value in the output.
INSTANTIATE_TEST_SUITE_P(Stored, SelectedWeaponTest,
                         ::testing::Values(WeaponPicture{std::nullopt, "weapon_0"},
                                           WeaponPicture{3, "weapon_3"},
                                           WeaponPicture{5, "weapon_5"},
                                           WeaponPicture{12, "weapon_0"},  // one past the pictures shipped
                                           WeaponPicture{-1, "weapon_0"}));

// Three different texts tell the sources apart: the template's, the default and the launcher's
// current one. With no pictures to choose from, stored choice 2 must not index the list; the
// current picture stays and is also copied to the template, replacing "before".
TEST(SelectedWeaponListTest, EmptyPictureListKeepsThePictureInUse) {
  Engine engine(EngineSettings{.seed = 1, .memoryPrefs = true});
  engine.scenes().Register(0, "Launcher", [](Scene& scene) {
    GameObject& weapon = scene.CreateTemplate("Weapon");
    weapon.AddComponent<Image>().sprite = "before";
    WeaponManager& launcher = scene.CreateObject("Launcher").AddComponent<WeaponManager>();
    launcher.weaponPrefabs = &weapon;
    launcher.weaponDefaultSprite = "default";
    launcher.selectedWeaponSprite = "in use";
  });
  engine.scenes().LoadNow(0);
  PlayerPrefs::SetInt("SelectedWeaponID", 2);
  WeaponManager& launcher = *FindObjectOfType<WeaponManager>();
  launcher.SetSelectedWeapon();
  EXPECT_EQ(launcher.selectedWeaponSprite, "in use");
  EXPECT_EQ(launcher.weaponPrefabs->GetComponent<Image>()->sprite, "in use");
}

}  // namespace
}  // namespace spindrop
