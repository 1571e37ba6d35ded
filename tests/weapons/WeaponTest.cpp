/*
 * Follows a thrown weapon to its end: stuck in the target, failed on an obstacle or another
 * weapon, or taken by the zone above the field. Most tests turn a target to a chosen angle, switch
 * on what lies in the path, tap, and run until the weapon's state or a counter reports the
 * outcome. Failure leads to the lose panel after a delay, so those tests check the moment of
 * failure and the panel separately. The last fixtures skip the flight and call the contact handler
 * directly to stick many weapons quickly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/common/Log.h"
#include "platform/common/RunCounters.h"
#include "platform/physics/Collider2D.h"
#include "platform/storage/PrefStore.h"
#include "platform/time/Time.h"
#include "scenes/MainSceneFixture.h"
#include "targets/Enemy.h"
#include "weapons/Weapon.h"

namespace spindrop {
namespace {

using testing::MainSceneTest;

class WeaponThrowTest : public MainSceneTest {
 protected:
  // Opens the scene, restricts the targets, then starts play, so a target cannot change its motion
  // during the timed flights below.
  void SetUp() override {
    Open();
    OnlySteadyTargets();
    StartGame();
  }
};

TEST_F(WeaponThrowTest, CollectsAStarOnTheWayAndThenSticks) {
  Enemy& enemy = PrepareTarget(22.5f);  // star slot 0 faces the launcher
  GameObject& star = *enemy.coins[0];
  star.SetActive(true);
  // Read before the throw, since the check below is for a loss of exactly one, whatever the target
  // started with.
  const float health = enemy.Health();
  Tap();
  ASSERT_TRUE(RunUntil([this] { return thrownWeapon() && thrownWeapon()->_isConnect; }, 2.0f));
  Weapon& weapon = *thrownWeapon();
  EXPECT_EQ(control()._starCollect, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("StarCollectInSession"), 1);
  // The counters are right at the moment of sticking, but the star's removal is checked one frame
  // later. The check goes through the target's slot, not the local reference, which no longer
  // names a usable object by then.
  Frames(1);
  EXPECT_FALSE(enemy.coins[0]) << "the star is destroyed";
  EXPECT_EQ(&weapon.transform().parent()->gameObject(), enemy.weaponsIn.get())
      << "stuck in the weapon holder";
  EXPECT_TRUE(weapon.weaponObstacle->activeSelf());
  EXPECT_FALSE(weapon._move);
  EXPECT_FALSE(launcher().isWeaponFly);
  // A stuck weapon has a static body and is carried by its parent; a failed one, in the obstacle
  // test, is kinematic instead.
  EXPECT_EQ(weapon._physicsBody->bodyType(), Rigidbody2D::BodyType::Static);
  EXPECT_EQ(enemy.Health(), health - 1.0f);
  EXPECT_EQ(control()._hitsCollect, 1);
  EXPECT_EQ(RunCounters::Get("throws"), 1);
}

TEST_F(WeaponThrowTest, AKeyOnTheWayPaysExactlyOneKey) {
  Enemy& enemy = PrepareTarget(0.0f);
  GameObject& key = *enemy.keyObject_;
  const Vec2 at = key.transform().localPosition();
  // Turns the target so that the key points straight down at the launcher. A key at angle a ends
  // at a + (-90 - a) = -90 degrees: for one at (0, 1), a is 90, the rotation is -180, and the key
  // lands at -90. The factor converts radians to degrees.
  enemy.transform().SetRotation(-90.0f - std::atan2(at.y, at.x) * 180.0f / 3.14159265f);
  key.SetActive(true);
  // A start other than zero shows that the key is added to the total: 4 must become 5, while a
  // double payment would give 6.
  PlayerPrefs::SetInt("TotalKeys", 4);
  Tap();
  ASSERT_TRUE(RunUntil([this] { return thrownWeapon() && thrownWeapon()->_isConnect; }, 2.0f));
  Frames(3);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalKeys"), 5) << "blade and handle both pass the key";
  EXPECT_FALSE(enemy.keyObject_) << "the key is destroyed";
}

TEST_F(WeaponThrowTest, StuckWeaponTurnsWithItsTarget) {
  Enemy& enemy = PrepareTarget(0.0f);
  Tap();
  ASSERT_TRUE(RunUntil([this] { return thrownWeapon() && thrownWeapon()->_isConnect; }, 2.0f));
  Weapon& weapon = *thrownWeapon();
  // Compares positions in the target's own space. In world space a stuck weapon moves as the
  // target turns, but here it should stay put, within half a unit.
  const Vec2 before = enemy.transform().InverseTransformPoint(weapon.transform().position());
  enemy.SetRotateSpeed(90.0f);
  RunFor(1.0f);
  const Vec2 after = enemy.transform().InverseTransformPoint(weapon.transform().position());
  EXPECT_NEAR(before.x, after.x, 0.5f);
  EXPECT_NEAR(before.y, after.y, 0.5f);
}

TEST_F(WeaponThrowTest, ObstacleFailsTheThrowAndLosesTheGameHalfASecondLater) {
  Enemy& enemy = PrepareTarget(0.0f);  // obstacle slot 0 faces the launcher
  enemy.obstacles[0]->SetActive(true);
  Tap();
  ASSERT_TRUE(RunUntil([this] { return thrownWeapon() && thrownWeapon()->_isLose; }, 2.0f));
  // Start of the half second that must pass before the panel appears.
  const double failedAt = Time::time();
  Weapon& weapon = *thrownWeapon();
  EXPECT_TRUE(weapon.isFall);
  EXPECT_EQ(&weapon.transform().parent()->gameObject(), &control().gameObject());
  EXPECT_EQ(weapon._physicsBody->bodyType(), Rigidbody2D::BodyType::Kinematic);
  EXPECT_FALSE(weapon.polygonCollider_->enabled());
  EXPECT_EQ(RunCounters::Get("failedThrows"), 1);
  // Tells the two kinds of failure apart: an obstacle leaves this false, while hitting another
  // weapon makes it true.
  EXPECT_FALSE(weapon.StruckStuckWeapon());
  // Obstacle and rim are met in one physics step; the hit may count first.
  EXPECT_EQ(enemy.weaponsIn->transform().childCount(), 0);
  // The loss is delayed: at the moment of failure the panel must still be hidden, or the timing
  // check below would prove nothing.
  EXPECT_FALSE(control()._losePanel->activeSelf());

  ASSERT_TRUE(RunUntil([this] { return control()._losePanel->activeSelf(); }, 2.0f));
  EXPECT_NEAR(Time::time() - failedAt, 0.5, 2.0 * kFrame);
  EXPECT_FALSE(thrownWeapon()) << "the fallen weapon is gone with the panel";
}

// Tapping on through the fall throws nothing more: one failed throw, one lost
// game, and the field holds still until the panel is up.
TEST_F(WeaponThrowTest, TapsDuringTheFallThrowNothingAndLoseOneGame) {
  Enemy& enemy = PrepareTarget(0.0f);
  enemy.obstacles[0]->SetActive(true);
  Tap();
  ASSERT_TRUE(RunUntil([this] { return thrownWeapon() && thrownWeapon()->_isLose; }, 2.0f));
  // Taken right after the failure. Comparing it with the height once the panel is up shows that
  // the target's unit did not move on during the fall.
  const float sunkAt = aimedUnit()->transform().position().y;
  // The limit of 45 frames only keeps the loop from running forever; it normally ends when the
  // panel shows, and the assertion after it catches the other exit.
  for (int frame = 0; frame < 45; ++frame) {
    EXPECT_FALSE(control().CanPlay()) << "frame " << frame;
    Tap();
    Frames(1);
    if (control()._losePanel->activeSelf()) break;
  }
  ASSERT_TRUE(control()._losePanel->activeSelf());
  EXPECT_FLOAT_EQ(aimedUnit()->transform().position().y, sunkAt) << "the field froze";
  // Leaves time for a delayed throw or a second loss from the taps to reach the counters.
  RunFor(1.0f);
  EXPECT_EQ(RunCounters::Get("throws"), 1);
  EXPECT_EQ(RunCounters::Get("failedThrows"), 1);
  EXPECT_EQ(RunCounters::Get("gamesLost"), 1);
}

// The rim's hit breaks the target; the obstacle met in the same step must
// still fail the throw, whichever of the two is handled first.
TEST_F(WeaponThrowTest, ObstacleMetWithTheBreakingHitStillLosesTheGame) {
  Enemy& enemy = PrepareTarget(0.0f);
  enemy.obstacles[0]->SetActive(true);
  // A hit costs one point of health, so this one takes the target from 1 to 0 in the same step in
  // which the obstacle is met.
  enemy.SetHealth(1.0f);
  Tap();
  // Waits on the counter, so the condition does not depend on the weapon or the target outliving
  // the break.
  ASSERT_TRUE(RunUntil([] { return RunCounters::Get("failedThrows") > 0; }, 2.0f))
      << "the throw failed";
  ASSERT_TRUE(RunUntil([this] { return control()._losePanel->activeSelf(); }, 2.0f))
      << "and the game is lost";
}

TEST_F(WeaponThrowTest, StrikingAStuckWeaponFails) {
  Enemy& enemy = PrepareTarget(0.0f);
  Tap();
  // The first weapon must be stuck and the next one ready before the second tap, or that tap would
  // be ignored or lost.
  ASSERT_TRUE(RunUntil([this] { return thrownWeapon() && thrownWeapon()->_isConnect; }, 2.0f));
  ASSERT_TRUE(RunUntil([this] { return readyWeapon() != nullptr; }, 1.0f));
  Tap();  // the same angle again: into the handle of the first
  ASSERT_TRUE(RunUntil([&] { return RunCounters::Get("failedThrows") > 0; }, 2.0f));
  EXPECT_EQ(enemy.weaponsIn->transform().childCount(), 1);
  const auto weapons = FindObjectsOfType<Weapon>();
  // Two weapons exist now, one stuck and one failed, so the failed one is searched for by its
  // flag.
  const auto failed = std::find_if(weapons.begin(), weapons.end(),
                                   [](const Weapon* weapon) { return weapon->_isLose; });
  ASSERT_NE(failed, weapons.end());
  EXPECT_TRUE((*failed)->StruckStuckWeapon());
}

TEST_F(WeaponThrowTest, TouchingABodyWhilePlayIsStoppedFliesOn) {
  Enemy& enemy = PrepareTarget(0.0f);
  const float health = enemy.Health();
  Tap();
  // The pause has to come after the release and before contact, so the test waits for the weapon
  // to be moving and gives it two frames of flight.
  ASSERT_TRUE(RunUntil([this] { return thrownWeapon() && thrownWeapon()->_move; }, 1.0f));
  Frames(2);
  Click("Canvas/GamePlay/Pause");
  // Opened after the click, so the line found below was written during the rest of the flight.
  LogCapture log;
  // The push has ended, the weapon coasts through the body and on up.
  ASSERT_TRUE(RunUntil([this] { return thrownWeapon() == nullptr; }, 3.0f))
      << "the destroy zone above the field takes it";
  EXPECT_TRUE(std::find(log.lines().begin(), log.lines().end(), "[info] Уничтожил оружие") !=
              log.lines().end())
      << "the zone writes its debug line";
  // The weapon passed through the target, so none of the effects of a hit may have happened: no
  // health lost, nothing in the holder, no hit counted.
  EXPECT_EQ(enemy.Health(), health);
  EXPECT_EQ(enemy.weaponsIn->transform().childCount(), 0);
  EXPECT_EQ(control()._hitsCollect, 0);
  EXPECT_TRUE(RunUntil([this] { return readyWeapon() != nullptr; }, 1.0f))
      << "the launcher readies the next weapon anyway";
}

// Sticks weapons made from the template straight into the target, as their
// contact with its rim would.
class StuckWeaponsTest : public MainSceneTest {
 protected:
  explicit StuckWeaponsTest(SceneOptions options = {}) : MainSceneTest(options) {}

  // Returns void because the ASSERT macros need that. A failed one leaves this function but not
  // the calling test.
  void StickInto(Enemy& enemy, int count) {
    Collider2D& rim = *enemy.GetComponent<CircleCollider2D>();
    for (int i = 0; i < count; ++i) {
      GameObject& object = Instantiate(*launcher().weaponPrefabs, &launcher().transform());
      Weapon& weapon = *object.GetComponent<Weapon>();
      // Puts the weapon in the state of one in flight before the contact is reported, since no
      // throw has set the flag.
      weapon._move = true;
      weapon.OnTriggerEnter2D(rim);
      ASSERT_TRUE(weapon._isConnect);
    }
  }
  // Waits until there is a target and play is allowed. It returns a reference, so it must use
  // EXPECT, as ASSERT does not compile in a function that returns a value.
  Enemy& Target() {
    EXPECT_TRUE(RunUntil([this] { return aimedEnemy() && control().CanPlay(); }, 5.0f));
    Enemy& enemy = *aimedEnemy();
    // Keeps the target whole under many hits: at one point each, 21 weapons leave 79.
    enemy.SetHealth(100.0f);
    return enemy;
  }
};

TEST_F(StuckWeaponsTest, OutsideDemoTheCountOnlyRises) {
  Open();
  StartGame();
  Enemy& enemy = Target();
  // One more than the 20 that trigger the absorption in demo mode, so the threshold is passed and
  // must have no effect here.
  StickInto(enemy, 21);
  EXPECT_EQ(enemy.WeaponsTakedAmount_(), 21.0f);
  Frames(10);
  EXPECT_TRUE(control().CanPlay());
  EXPECT_EQ(enemy.transform().localScale(), 1.0f);
}

class DemoAbsorptionTest : public StuckWeaponsTest {
 protected:
  DemoAbsorptionTest() : StuckWeaponsTest(SceneOptions{.demo = true}) {}
};

TEST_F(DemoAbsorptionTest, TwentiethStuckWeaponStartsTheAbsorption) {
  Open();
  Enemy& enemy = Target();
  // Stops one short of the threshold to show that nothing happens yet: the count reads 19 and play
  // goes on. The next weapon makes 20, which resets the count to 0 and blocks play at once.
  StickInto(enemy, 19);
  EXPECT_EQ(enemy.WeaponsTakedAmount_(), 19.0f);
  EXPECT_TRUE(control().CanPlay());
  StickInto(enemy, 1);
  EXPECT_EQ(enemy.WeaponsTakedAmount_(), 0.0f);
  EXPECT_FALSE(control().CanPlay());
  // The growth marks the end of the absorption, so the checks after it see the finished state,
  // with play allowed again.
  ASSERT_TRUE(RunUntil([&] { return enemy.transform().localScale() > 1.2f; }, 10.0f))
      << "the target grows once it has drawn the weapons in";
  EXPECT_TRUE(control().CanPlay());
  const Transform& holder = enemy.weaponsIn->transform();
  // Absorbed weapons stay children of the holder and are merely switched off, so its child count
  // is still 20 although the weapon count went back to 0.
  ASSERT_EQ(holder.childCount(), 20);
  for (int i = 0; i < holder.childCount(); ++i)
    EXPECT_FALSE(holder.GetChild(i)->gameObject().activeSelf());
}

}  // namespace
}  // namespace spindrop
