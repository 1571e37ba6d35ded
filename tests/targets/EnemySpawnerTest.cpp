/*
 * Drives EnemySpawner through ordinary, boss and mini-boss spawning and checks the units, the
 * launcher's aim, the counters and the background. EnemySpawn works as a chain: a pass makes a
 * unit if play is allowed, and the next follows after spawnTime_; boss or mini-boss time holds the
 * chain without ending it. spawnedEnemys_ ties the parts together: ordinary units join at its
 * back, the launcher aims at the oldest, and a removed unit leaves the list at once although its
 * object lasts until the end of the frame. A coroutine runs up to its first wait inside
 * StartCoroutine, so many checks follow a call with no frame between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "gameflow/GameControl.h"
#include "platform/common/RunCounters.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "targets/BackgroundManager.h"
#include "targets/Enemy.h"
#include "targets/EnemySpawner.h"
#include "targets/MovingEnemy.h"
#include "targets/TargetField.h"
#include "weapons/WeaponManager.h"

namespace spindrop {
namespace {

constexpr double kFrame = 1.0 / 30.0;

// Steps frames until the spawner's list reaches the given size; returns the time.
double RunUntilUnits(TargetField& field, std::size_t count, double maxSeconds) {
  // Running out of time is no failure here, so a caller has to check the size or the returned time
  // itself.
  const double end = Time::time() + maxSeconds;
  while (field.spawner->spawnedEnemys_.size() < count && Time::time() < end) field.Frames(1);
  return Time::time();
}

// The game controller runs the first pass of a game.
void StartFirstPass(TargetField& field) {
  field.control->StartCoroutine(field.spawner->EnemySpawn());
}

TEST(EnemySpawnerTest, MakesAUnitAtOnceAndThenOneEverySpawnTimeOnItsLine) {
  TargetField field;
  const double start = Time::time();
  StartFirstPass(field);
  ASSERT_EQ(field.spawner->spawnedEnemys_.size(), 1u)
      << "a pass that finds play allowed makes its unit at once";
  for (std::size_t count = 2; count <= 4; ++count) {
    const double made = RunUntilUnits(field, count, 3.0);
    // With the default spawn time of 2 s, units 2, 3 and 4 are due 2, 4 and 6 s after the first.
    EXPECT_NEAR(made - start, 2.0 * (count - 1), 1.5 * kFrame) << "unit " << count;
  }
  std::set<float> xs;
  for (std::size_t i = 0; i < field.spawner->spawnedEnemys_.size(); ++i) {
    GameObject& unit = *field.spawner->spawnedEnemys_[i];
    EXPECT_EQ(unit.name(), "Enemy " + std::to_string(i + 1));
    EXPECT_EQ(unit.transform().parent(), &field.spawner->transform());
    EXPECT_GE(unit.transform().localPosition().x, -350.0f);
    EXPECT_LE(unit.transform().localPosition().x, 350.0f);
    // Positions are local to the spawner, so y = 0 is its own line and only x varies.
    EXPECT_EQ(unit.transform().localPosition().y, 0.0f);
    xs.insert(unit.transform().localPosition().x);
  }
  // The set drops equal values, so a size of 4 means that no two units share an x.
  EXPECT_EQ(xs.size(), 4u);
  EXPECT_EQ(RunCounters::Get("targetsSpawned"), 4);
}

TEST(EnemySpawnerTest, LauncherSlidesUnderTheOldestUnitAndOnToTheNext) {
  TargetField field;
  StartFirstPass(field);
  GameObject* first = field.spawner->spawnedEnemys_[0].get();
  EXPECT_EQ(field.launcher->target_.get(), first);
  field.RunFor(0.3f);
  EXPECT_NEAR(field.launcher->transform().position().x, first->transform().position().x, 0.01f);

  RunUntilUnits(field, 2, 3.0);
  GameObject* second = field.spawner->spawnedEnemys_[1].get();
  EXPECT_EQ(field.launcher->target_.get(), first) << "the oldest unit stays the aim";

  // One point of health is left so that a single hit breaks the unit.
  TargetField::BodyOf(*first)._health = 1.0f;
  TargetField::BodyOf(*first).Attacked();
  // The aim, the list and the count have all changed by the time Attacked returns, with no frame
  // in between.
  EXPECT_EQ(field.launcher->target_.get(), second);
  EXPECT_EQ(field.spawner->spawnedEnemys_.size(), 1u);
  EXPECT_EQ(field.control->EnemyDestroyedCount_(), 1);
  field.RunFor(0.3f);
  EXPECT_NEAR(field.launcher->transform().position().x, second->transform().position().x, 0.01f);

  // With no unit left the launcher aims at the one on its way out, then at nothing.
  Enemy& last = TargetField::BodyOf(*second);
  last._health = 1.0f;
  last.isAvailable_ = true;
  last.Attacked();
  EXPECT_EQ(field.launcher->target_.get(), second);
  field.Frames(1);
  // The unit's object went at the end of that frame, and the Ref to it went false with it.
  EXPECT_FALSE(field.launcher->target_);
  field.launcher->AttackButton();
  EXPECT_FALSE(field.launcher->IsInvoking("Attack")) << "taps wait for the next unit";
}

TEST(EnemySpawnerTest, UnitNamesCountTheUnitsOnTheField) {
  TargetField field;
  StartFirstPass(field);
  RunUntilUnits(field, 2, 3.0);
  ASSERT_EQ(field.spawner->spawnedEnemys_[1]->name(), "Enemy 2");
  TargetField::UnitOf(*field.spawner->spawnedEnemys_[0]).EnemyDestroy(true);
  RunUntilUnits(field, 2, 3.0);
  // The number comes from the size of the list. With one of two units gone, the third unit made is
  // "Enemy 2" again, so a name does not identify a unit over a whole game.
  EXPECT_EQ(field.spawner->spawnedEnemys_.back()->name(), "Enemy 2");
}

TEST(EnemySpawnerTest, PassThatFindsPlayStoppedMakesTheNextUnitASpawnTimeAfterPlayResumes) {
  TargetField field;
  field.SetPaused(true);
  StartFirstPass(field);
  // Longer than one spawn time of 2 s, so a chain that ignored the pause would have made a unit by
  // now.
  field.RunFor(3.0f);
  EXPECT_TRUE(field.spawner->spawnedEnemys_.empty());
  field.SetPaused(false);
  const double resumed = Time::time();
  const double made = RunUntilUnits(field, 1, 4.0);
  // The pass first waits for play and then for a whole spawn time; the time spent paused does not
  // count towards it.
  EXPECT_GE(made - resumed, 2.0);
  EXPECT_LE(made - resumed, 2.0 + 2.5 * kFrame);
}

TEST(EnemySpawnerTest, NoUnitsDuringBossOrMiniBossTime) {
  for (bool mini : {false, true}) {
    SCOPED_TRACE(mini ? "mini-boss time" : "boss time");
    TargetField field;
    (mini ? field.spawner->isMiniBossTime_ : field.spawner->isBossTime_) = true;
    StartFirstPass(field);
    // Long enough for several passes to come round and find the boss flag set.
    field.RunFor(5.0f);
    EXPECT_TRUE(field.spawner->spawnedEnemys_.empty());
    (mini ? field.spawner->isMiniBossTime_ : field.spawner->isBossTime_) = false;
    // The chain tries again once per spawn time, so 2.5 s is enough for the next pass at 2 s.
    RunUntilUnits(field, 1, 2.5);
    EXPECT_EQ(field.spawner->spawnedEnemys_.size(), 1u)
        << "the chain goes on once the boss has gone";
  }
}

TEST(EnemySpawnerTest, ClearingTheFieldRemovesEveryUnitUncounted) {
  TargetField field;
  // Three units then take about 0.2 s: one at once, the others 0.1 s apart.
  field.spawner->spawnTime_ = 0.1f;
  StartFirstPass(field);
  RunUntilUnits(field, 3, 1.0);
  // Breaks the chain, so the frame stepped below adds no new unit.
  field.spawner->StopAllCoroutines();
  // Has to be a copy, since the clearing empties the spawner's own list.
  const std::vector<Ref<GameObject>> units = field.spawner->spawnedEnemys_;
  ASSERT_EQ(units.size(), 3u);

  field.spawner->DestroyAllSimpleEnemy();

  EXPECT_TRUE(field.spawner->spawnedEnemys_.empty());
  // The objects can still be reached here because no frame has ended since they were removed.
  for (const Ref<GameObject>& unit : units) EXPECT_TRUE(TargetField::UnitOf(*unit).isDestroyed_);
  EXPECT_EQ(field.control->EnemyDestroyedCount_(), 0);
  field.Frames(1);
  for (const Ref<GameObject>& unit : units) EXPECT_FALSE(unit);
}

TEST(EnemySpawnerTest, BossArrivesBelowTheLineAfterTheFieldIsCleared) {
  TargetField field;
  StartFirstPass(field);
  RunUntilUnits(field, 2, 3.0);
  const std::vector<Ref<GameObject>> units = field.spawner->spawnedEnemys_;
  field.spawner->StopAllCoroutines();

  field.control->StartCoroutine(field.spawner->BossEnemySpawn());
  EXPECT_TRUE(field.spawner->isBossTime_);
  EXPECT_TRUE(field.spawner->spawnedEnemys_.empty());
  for (const Ref<GameObject>& unit : units) EXPECT_TRUE(TargetField::UnitOf(*unit).isDestroyed_);
  EXPECT_FALSE(field.spawner->boss_);
  // No boss at 0.4 s but one at 0.6 s: its arrival comes about half a second after the field is
  // cleared.
  field.RunFor(0.4f);
  EXPECT_FALSE(field.spawner->boss_);

  field.RunFor(0.2f);
  ASSERT_TRUE(field.spawner->boss_);
  GameObject& boss = *field.spawner->boss_;
  EXPECT_TRUE(TargetField::BodyOf(boss).isBoss_);
  EXPECT_EQ(boss.transform().parent(), &field.spawner->transform());
  // Centred, and 1200 units below the line where ordinary units appear.
  EXPECT_EQ(boss.transform().localPosition(), Vec2(0.0f, -1200.0f));
  EXPECT_EQ(field.launcher->target_.get(), &boss);
  EXPECT_TRUE(field.spawner->spawnedEnemys_.empty()) << "the boss is not an ordinary unit";
  EXPECT_EQ(field.control->EnemyDestroyedCount_(), 0);
  EXPECT_EQ(RunCounters::Get("bossesSpawned"), 1);
  const auto& bossPictures = field.backgrounds->bossBGs_;
  EXPECT_NE(std::find(bossPictures.begin(), bossPictures.end(), field.backgrounds->BG_2->sprite),
            bossPictures.end());
}

TEST(EnemySpawnerTest, BossSpawnWhileABossExistsChangesNothing) {
  TargetField field;
  StartFirstPass(field);
  GameObject& existing = field.MakeStartedUnit(0.0f, /*boss=*/true);
  field.spawner->boss_ = &existing;
  // A boss is not in spawnedEnemys_, so a second one would show only in the number of children.
  const int children = field.spawner->transform().childCount();

  field.control->StartCoroutine(field.spawner->BossEnemySpawn());
  field.RunFor(1.0f);

  // The test sets boss_ by hand and leaves this flag alone, so false means that the call turned
  // back before it began boss time.
  EXPECT_FALSE(field.spawner->isBossTime_);
  EXPECT_EQ(field.spawner->spawnedEnemys_.size(), 1u);
  EXPECT_EQ(field.spawner->transform().childCount(), children);
  EXPECT_EQ(field.spawner->boss_.get(), &existing);
}

TEST(EnemySpawnerTest, DestroyBossRemovesItAndEndsBossTime) {
  TargetField field;
  field.spawner->boss_ = &field.MakeStartedUnit(0.0f, /*boss=*/true);
  field.spawner->isBossTime_ = true;
  field.spawner->DestroyBoss();
  // The flag drops at once, while the Ref holds until the object goes at the end of the frame.
  EXPECT_FALSE(field.spawner->isBossTime_);
  field.Frames(1);
  EXPECT_FALSE(field.spawner->boss_);
}

TEST(EnemySpawnerTest, BossOnlyDemoCallsTheBossInsteadOfOrdinaryUnits) {
  TargetField field;
  field.control->isDemo_ = true;
  field.control->isOnlyDemoBoss_ = true;
  StartFirstPass(field);
  field.RunFor(4.0f);
  // Reads the counter and not the list, since units made and then cleared for the boss would leave
  // the list empty too.
  EXPECT_EQ(RunCounters::Get("targetsSpawned"), 0);
  EXPECT_TRUE(field.spawner->boss_);
}

TEST(EnemySpawnerTest, MiniBossClearsTheFieldAndHoldsOrdinarySpawning) {
  TargetField field;
  StartFirstPass(field);
  RunUntilUnits(field, 2, 3.0);
  const int childrenBefore = field.spawner->transform().childCount();

  field.spawner->StartCoroutine(field.spawner->MiniBossEnemySpawn());

  EXPECT_TRUE(field.spawner->isMiniBossTime_);
  EXPECT_TRUE(field.spawner->spawnedEnemys_.empty());
  // boss_ stays empty for a mini-boss, so the test reaches it through the launcher's aim.
  GameObject* miniBoss = field.launcher->target_.get();
  ASSERT_NE(miniBoss, nullptr);
  EXPECT_TRUE(TargetField::BodyOf(*miniBoss).isMiniBoss_);
  EXPECT_EQ(miniBoss->transform().localPosition(), Vec2(0.0f, 0.0f));
  EXPECT_FALSE(field.spawner->boss_);
  // A second call during mini-boss time must add nothing, which the count of children below
  // confirms.
  field.spawner->StartCoroutine(field.spawner->MiniBossEnemySpawn());
  field.RunFor(5.0f);
  // The two cleared units leave and one mini-boss joins. A second mini-boss or a new unit would
  // raise the number.
  EXPECT_EQ(field.spawner->transform().childCount(), childrenBefore - 2 + 1)
      << "one mini-boss, no units";
}

TEST(EnemySpawnerTest, StartEnemySpawnBringsBackAnOrdinaryBackgroundAndSpawns) {
  TargetField field;
  field.RunFor(0.6f);  // the first-frame switch
  // Sets up the look of boss time by hand: a boss picture on a fully opaque overlay.
  field.backgrounds->BG_2->sprite = "boss_bg_0";
  field.backgrounds->BG_2->SetAlpha(1.0f);
  field.spawner->StartEnemySpawn();
  // The unit does not wait for the background, whose fade still has to run.
  EXPECT_EQ(field.spawner->spawnedEnemys_.size(), 1u);
  field.RunFor(0.6f);
  EXPECT_EQ(field.backgrounds->BG_2->alpha(), 0.0f);
}

}  // namespace
}  // namespace spindrop
