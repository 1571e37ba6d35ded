/*
 * Follows targets out of the game, whether broken by the player, cleared, fallen to the bottom
 * line or swept, and checks what each removal counts. EnemyDestroy changes flags, looks and lists
 * at once, but the object itself lasts until the end of the frame, so tests check the state first
 * and step a frame before they expect a Ref to be false. Where contact decides, a loop steps
 * frames until the object has gone or a deadline passes. The last test covers the push that a
 * broken piece gets.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gameflow/GameControl.h"
#include "platform/common/RunCounters.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/time/Time.h"
#include "targets/Enemy.h"
#include "targets/EnemyDesctructableRigidBody.h"
#include "targets/EnemyDestroyer.h"
#include "targets/EnemySpawner.h"
#include "targets/MovingEnemy.h"
#include "targets/TargetField.h"

namespace spindrop {
namespace {

TargetField::Options FallingAt(float speed) {
  // moveXSpeed_ is the speed of sinking along y, in units per second; x stays as it was.
  return {.configureTemplate = [=](Enemy&, MovingEnemy& unit) { unit.moveXSpeed_ = speed; }};
}

TEST(MovingEnemyTest, SinksAtItsSpeedOnlyWhilePlayGoesOn) {
  TargetField field(FallingAt(1.0f));
  GameObject& unit = field.MakeStartedUnit(100.0f);
  const Vec2 before = unit.transform().position();
  const double start = Time::time();
  field.RunFor(2.0f);
  const Vec2 after = unit.transform().position();
  EXPECT_NEAR(before.y - after.y, Time::time() - start, 1e-3);
  EXPECT_EQ(after.x, before.x);

  field.SetPaused(true);
  field.RunFor(1.0f);
  EXPECT_EQ(unit.transform().position(), after);
}

TEST(MovingEnemyTest, RemovalShowsTheBrokenLookAndCountsOnlyThePlayer) {
  for (bool isPlayer : {true, false}) {
    SCOPED_TRACE(isPlayer ? "broken by the player" : "cleared");
    TargetField field;
    // The pass makes its unit before its first wait, so the list already has a front() on the next
    // line.
    field.control->StartCoroutine(field.spawner->EnemySpawn());
    Ref<GameObject> unit = field.spawner->spawnedEnemys_.front();
    MovingEnemy& moving = TargetField::UnitOf(*unit);

    moving.EnemyDestroy(isPlayer);
    moving.EnemyDestroy(isPlayer);  // a second removal in the same frame changes nothing

    EXPECT_TRUE(moving.isDestroyed_);
    EXPECT_FALSE(moving.mainEnemy_->activeSelf());
    EXPECT_TRUE(moving.destroyedEnemy_->activeSelf());
    EXPECT_FALSE(moving.healthObject_->activeSelf());
    EXPECT_TRUE(field.spawner->spawnedEnemys_.empty());
    // Two calls give a count of 1, so the second has to turn back before it counts.
    EXPECT_EQ(field.control->EnemyDestroyedCount_(), isPlayer ? 1 : 0);
    EXPECT_EQ(RunCounters::Get("targetsDestroyed"), isPlayer ? 1 : 0);
    field.Frames(1);
    EXPECT_FALSE(unit) << "the unit goes at the end of the frame";
  }
}

TEST(MovingEnemyTest, DestroyAllRemovesTheUnitHalfASecondLater) {
  TargetField field;
  Ref<GameObject> unit = &field.MakeStartedUnit();
  TargetField::UnitOf(*unit).StartCoroutine(TargetField::UnitOf(*unit).DestroyAll());
  // The checks at 0.4 s and 0.6 s enclose the half second.
  field.RunFor(0.4f);
  EXPECT_TRUE(unit);
  field.RunFor(0.2f);
  EXPECT_FALSE(unit);
}

// ---- The bottom line ------------------------------------------------------------

TEST(EnemyDestroyerTest, TargetReachingTheBottomLineLosesTheGame) {
  for (bool boss : {false, true}) {
    SCOPED_TRACE(boss ? "boss" : "ordinary target");
    TargetField field(FallingAt(200.0f));
    field.spawner->isBossTime_ = boss;
    // At 200 units per second, the 400 units down to the line take about 2 s, half of the 4 s
    // deadline.
    Ref<GameObject> unit = &field.MakeStartedUnit(TargetField::kBottomLineY + 400.0f, boss);
    // Hung under the body's weaponsIn, so it should go together with the unit.
    Ref<GameObject> stuck = &TargetField::BodyOf(*unit).weaponsIn->CreateChild("StuckWeapon");
    // Boss state is set by hand to match the unit, since BossEnemySpawn, which would set it, is
    // not used here.
    field.spawner->boss_ = boss ? unit.get() : nullptr;

    const double end = Time::time() + 4.0;
    while (unit && Time::time() < end) field.Frames(1);

    EXPECT_FALSE(unit) << "the unit is removed";
    EXPECT_FALSE(stuck) << "with the weapons stuck in it";
    EXPECT_TRUE(field.control->LosePanel()->activeSelf());
    EXPECT_FALSE(field.control->CanPlay());
    EXPECT_EQ(field.control->EnemyDestroyedCount_(), 0);
    EXPECT_EQ(RunCounters::Get("targetsReachedBottom"), 1);
    EXPECT_EQ(field.spawner->isBossTime_, boss) << "losing to a boss clears no boss flag";
  }
}

// ---- The sweep zone ---------------------------------------------------------------

TEST(EnemyDestroyerTest, SweepZoneClearsTheFieldAndRestartsSpawningOnce) {
  TargetField field;
  field.spawner->spawnTime_ = 10.0f;
  field.spawner->StartCoroutine(field.spawner->EnemySpawn());  // a chain the sweep must break
  ASSERT_EQ(RunCounters::Get("targetsSpawned"), 1);
  field.control->isRewardedAdShown_ = true;  // only the sweep lets play go on again
  field.control->SetCanPlay(false);
  GameObject& zone = field.sweepZone->gameObject();
  zone.SetActive(true);
  field.RunFor(1.0f);
  EXPECT_TRUE(zone.activeSelf()) << "the zone stays on until it has touched a target";

  std::vector<Ref<GameObject>> swept;
  const double firstContact = Time::time();
  // The units arrive at 0, 0.2 and 0.3 s, all within the 0.5 s that the zone stays on after its
  // first contact. Three contacts therefore have to lead to one restart.
  for (float gap : {0.2f, 0.1f, 0.0f}) {
    swept.push_back(&field.MakeUnit(TargetField::kSweepZoneY));
    field.RunFor(gap);
  }
  while (zone.activeSelf() && Time::time() < firstContact + 1.0) field.Frames(1);

  EXPECT_FALSE(zone.activeSelf());
  EXPECT_GE(Time::time() - firstContact, 0.5);
  // Three frames of slack, so the zone has to be off by 0.6 s.
  EXPECT_LE(Time::time() - firstContact, 0.5 + 3.0 / 30.0);
  EXPECT_FALSE(field.sweepZone->boxCollider_->enabled());
  EXPECT_TRUE(field.control->CanPlay());
  EXPECT_EQ(RunCounters::Get("targetsSpawned"), 2) << "spawning restarted at once";
  for (const Ref<GameObject>& unit : swept) EXPECT_FALSE(unit);
  EXPECT_EQ(field.control->EnemyDestroyedCount_(), 0);

  // Counted from the start of the old chain, its next unit would come at 10 s. The new chain
  // starts at about 1.5 s and makes its next at about 11.5 s. This wait ends near 10.8 s, and the
  // one after it near 11.8 s.
  field.RunFor(9.3f);  // past the old chain's next unit, before the new chain's
  EXPECT_EQ(RunCounters::Get("targetsSpawned"), 2) << "one restart, and the old chain is broken";
  field.RunFor(1.0f);
  EXPECT_EQ(RunCounters::Get("targetsSpawned"), 3);
}

// ---- Pieces of a broken target -----------------------------------------------------

TEST(EnemyDesctructableRigidBodyTest, PieceIsPushedAndSpunWhenShown) {
  TargetField field;
  GameObject& piece = field.spawner->gameObject().CreateChild("Piece");
  auto& body = piece.AddComponent<Rigidbody2D>();
  // Without gravity the vertical speed stays exactly 0, so what movement there is comes from the
  // push.
  body.SetGravityScale(0.0f);
  piece.AddComponent<CircleCollider2D>().SetRadius(10.0f);
  auto& pushed = piece.AddComponent<EnemyDesctructableRigidBody>();
  pushed.forceDirection = {5000.0f, 0.0f};
  pushed.torque = 5000;
  field.Frames(3);
  // Nothing above assigns physicsBody, so the component has to find the body on its own object.
  EXPECT_EQ(pushed.physicsBody.get(), &body);
  EXPECT_GT(body.velocity().x, 0.0f);
  EXPECT_EQ(body.velocity().y, 0.0f);
  EXPECT_NE(body.angularVelocity(), 0.0f);
}

}  // namespace
}  // namespace spindrop
