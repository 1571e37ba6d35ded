/*
 * Tests how a target draws its health, obstacles, stars, speed and key, how it is born, becomes
 * available, takes hits and breaks, and how it absorbs weapons. A test builds a TargetField,
 * adjusts its controller, spawner or template, and makes a unit whose draws happen on its first
 * frame. Level and template changes must therefore come before MakeStartedUnit, while tests of a
 * single method change the body afterwards and call that method directly. Kills also show in
 * PlayerPrefs and RunCounters, which are reached without the field, so loops that count kills
 * build a new field for each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "gameflow/GameControl.h"
#include "platform/common/Log.h"
#include "platform/common/RunCounters.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/storage/PrefStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "targets/Enemy.h"
#include "targets/EnemySpawner.h"
#include "targets/MovingEnemy.h"
#include "targets/TargetField.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponManager.h"

namespace spindrop {
namespace {

using Mode = Enemy_Setup::Mode;

// Reads the label that stands on the unit's root, so a check on it also covers the refresh of the
// text and not just the health value.
std::string HealthLabel(Enemy& body) { return body._healthText->text; }

// ---- The draw by level -------------------------------------------------------

struct OrdinaryBand {
  // The table holds the levels on both sides of each step: 2 and 3, 6 and 7, 7 and 8, 11 and 12,
  // 15 and 16.
  int level;
  float minHealth, maxHealth;
  int minObstacles, maxObstacles;
};

TEST(EnemyDrawTest, OrdinaryTargetTakesTheBoundsOfItsLevel) {
  const OrdinaryBand bands[] = {
      {-1, 3, 3, 1, 2}, {0, 3, 3, 1, 2},  {2, 3, 3, 1, 2},  {3, 3, 4, 1, 2},
      {6, 3, 4, 1, 2},  {7, 3, 4, 2, 2},  {8, 3, 5, 2, 2},  {11, 3, 5, 2, 2},
      {12, 4, 5, 2, 3}, {15, 4, 5, 2, 3}, {16, 5, 7, 2, 3}, {40, 5, 7, 2, 3},
  };
  // Counts the draws that only a range reaching past maxHealth can give. The limits in the loop
  // alone would also pass if health stopped at the bound itself.
  int drawsAboveTheUpperBound = 0;
  for (const OrdinaryBand& band : bands) {
    SCOPED_TRACE("level " + std::to_string(band.level));
    // Each level gets its own random sequence. The lowest level, -1, gives seed 99, so the sum
    // stays positive for the unsigned cast.
    TargetField field({.seed = static_cast<std::uint32_t>(100 + band.level)});
    // Must be set before a unit is made, because the bounds are taken from the level on the unit's
    // first frame.
    field.control->currentLevelValue_ = band.level;
    for (int i = 0; i < 8; ++i) {
      Enemy& body = TargetField::BodyOf(field.MakeStartedUnit());
      EXPECT_FLOAT_EQ(body._minHealth, band.minHealth);
      EXPECT_FLOAT_EQ(body._maxHealth, band.maxHealth);
      EXPECT_EQ(body._minObstacles, band.minObstacles);
      EXPECT_EQ(body._maxObstacles, band.maxObstacles);
      EXPECT_EQ(body._minCoins, 1);
      EXPECT_EQ(body._maxCoins, 3);
      EXPECT_GE(body._health, band.minHealth);
      // Bounds of 3 and 4 allow any health from 3 to 5. The label shows the whole part, so 4.7
      // reads 4.
      EXPECT_LE(body._health, band.maxHealth + 1);
      EXPECT_EQ(HealthLabel(body), std::to_string(static_cast<int>(body._health)));
      if (body._health > band.maxHealth) ++drawsAboveTheUpperBound;
      const int shownObstacles = TargetField::ShownCount(body.obstacles);
      // Two draws may land on the same obstacle, so a band of 2 to 3 can end with a single one
      // shown. That is why the lower limit is 1 and not minObstacles.
      EXPECT_GE(shownObstacles, 1);
      EXPECT_LE(shownObstacles, band.maxObstacles);
      const int shownCoins = TargetField::ShownCount(body.coins);
      EXPECT_GE(shownCoins, 1);
      EXPECT_LE(shownCoins, 3);
      EXPECT_EQ(body._mode, band.level >= 3 ? Mode::RotateChanging : Mode::Default);
    }
  }
  // Of the 96 draws, 24 come from the three rows with bounds 3 and 3, where any fraction above 3
  // counts, so a working draw passes 10 with ease.
  EXPECT_GT(drawsAboveTheUpperBound, 10) << "health is drawn up to the upper bound plus one";
}

struct BossCase {
  // The result depends on the template as well as the level. Level 5 appears twice: a template of
  // 3 to 4 gives 17 and 18, one of 10 to 12 gives 24 and 17.
  int level;
  float templateMinHealth, templateMaxHealth;
  float minHealth, maxHealth;
  int minObstacles, maxObstacles;
  Mode mode;
};

// The boss template: obstacles 1 to 2, stars 0 to 1, mode Breaker.
TEST(EnemyDrawTest, BossRaisesItsTemplateBoundsByLevel) {
  // The rows for levels 0 to 3 share their bounds and differ in mode: Breaker from the template
  // survives at 0 and 2, RotateChanging replaces it at 3, and from 4 on the mode is Default.
  const BossCase cases[] = {
      {0, 3, 4, 10, 11, 2, 4, Mode::Breaker},        {2, 3, 4, 10, 11, 2, 4, Mode::Breaker},
      {3, 3, 4, 10, 11, 2, 4, Mode::RotateChanging}, {4, 3, 4, 17, 18, 4, 6, Mode::Default},
      {5, 3, 4, 17, 18, 4, 6, Mode::Default},        {5, 10, 12, 24, 17, 4, 6, Mode::Default},
      {9, 10, 10, 24, 24, 4, 6, Mode::Default},
  };
  for (const BossCase& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", template health " +
                 std::to_string(c.templateMinHealth) + " to " +
                 std::to_string(c.templateMaxHealth));
    // The hook runs while the field is being built, so c is still alive and every unit made later
    // starts from these bounds. It is applied to all three templates, the ordinary one included.
    TargetField field({.configureTemplate = [&](Enemy& body, MovingEnemy&) {
      body._minObstacles = 1;
      body._maxObstacles = 2;
      body._minCoins = 0;
      body._maxCoins = 1;
      body._minHealth = c.templateMinHealth;
      body._maxHealth = c.templateMaxHealth;
      body._mode = Mode::Breaker;
    }});
    field.control->currentLevelValue_ = c.level;
    for (int i = 0; i < 6; ++i) {
      Enemy& body = TargetField::BodyOf(field.MakeStartedUnit(0.0f, /*boss=*/true));
      EXPECT_FLOAT_EQ(body._minHealth, c.minHealth);
      EXPECT_FLOAT_EQ(body._maxHealth, c.maxHealth);
      EXPECT_EQ(body._minObstacles, c.minObstacles);
      EXPECT_EQ(body._maxObstacles, c.maxObstacles);
      EXPECT_EQ(body._minCoins, 1);
      EXPECT_EQ(body._maxCoins, 2);
      EXPECT_EQ(body._mode, c.mode);
      // Reversed bounds still draw between the two.
      EXPECT_GE(body._health, std::min(c.minHealth, c.maxHealth + 1));
      // For bounds 24 and 17 the limits are min(24, 18) = 18 and max(24, 18) = 24.
      EXPECT_LE(body._health, std::max(c.minHealth, c.maxHealth + 1));
      EXPECT_LE(TargetField::ShownCount(body.obstacles), c.maxObstacles);
    }
  }
}

TEST(EnemyDrawTest, SpeedPictureAndDirectionAreDrawnAtTheFirstFrame) {
  TargetField field;
  int negative = 0;
  for (int i = 0; i < 40; ++i) {
    Enemy& body = TargetField::BodyOf(field.MakeStartedUnit());
    EXPECT_GE(body.beginSpeed, 30.0f);
    EXPECT_LE(body.beginSpeed, 90.0f);
    // The direction lives in the sign alone. The size must equal beginSpeed exactly, hence the
    // comparison without a tolerance.
    EXPECT_EQ(std::abs(body._rotateSpeed), body.beginSpeed);
    if (body._rotateSpeed < 0) ++negative;
    const auto& pictures = body.enemySprites_;
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), body._imageComponent->sprite),
              pictures.end());
  }
  // With even chances about 20 of the 40 are negative. Accepting 6 to 34 rejects a strong bias
  // without tying the test to one sequence.
  EXPECT_GT(negative, 5);
  EXPECT_LT(negative, 35);
}

// The drawn value stays in randomValue, so each unit is checked against its own draw and the total
// at the end only has to be plausible.
TEST(EnemyDrawTest, KeyShowsExactlyWhenItsDrawReaches98) {
  TargetField field;
  int keys = 0;
  for (int i = 0; i < 300; ++i) {
    // Every tenth unit is a boss, which puts 30 bosses and 270 ordinary targets under the same
    // rule.
    Enemy& body = TargetField::BodyOf(field.MakeStartedUnit(0.0f, /*boss=*/i % 10 == 0));
    EXPECT_GE(body.randomValue, 0.0f);
    EXPECT_LE(body.randomValue, 100.0f);
    EXPECT_EQ(body.keyObject_->activeSelf(), body.randomValue >= 98.0f);
    if (body.keyObject_->activeSelf()) ++keys;
  }
  // About one in fifty: 6 expected.
  EXPECT_GE(keys, 1);
  EXPECT_LE(keys, 16);
}

// ---- Obstacle and star draws -------------------------------------------------

TEST(EnemyDrawTest, DrawsThatLandOnAShownObstacleAreLost) {
  TargetField field;
  Enemy& body = TargetField::BodyOf(field.MakeStartedUnit());
  // Equal bounds fix the number of draws at three, so a lower count can only mean that a slot was
  // hit twice.
  body._minObstacles = 3;
  body._maxObstacles = 3;
  bool sawALostDraw = false;
  for (int i = 0; i < 200; ++i) {
    // Repeated on one body: the count stays within 3, so a call must not add to what the previous
    // one left shown.
    body.GenerateObstacles();
    const int shown = TargetField::ShownCount(body.obstacles);
    EXPECT_GE(shown, 1);
    EXPECT_LE(shown, 3);
    sawALostDraw |= shown < 3;
  }
  EXPECT_TRUE(sawALostDraw) << "a draw on a shown obstacle must not be repeated";

  // With one slot left, the first draw shows it and the other two land on it, so the result is 1
  // whatever the random values are.
  body.obstacles.resize(1);
  body.GenerateObstacles();
  EXPECT_EQ(TargetField::ShownCount(body.obstacles), 1)
      << "three draws on one slot show one obstacle";
}

TEST(EnemyDrawTest, StarDrawsIncludeBothEnds) {
  TargetField field;
  Enemy& body = TargetField::BodyOf(field.MakeStartedUnit());
  body._minCoins = 0;
  body._maxCoins = 2;
  // A count of 2 proves that the upper end is drawn and 0 that the lower end is. A count of 1 may
  // come from one draw or from two on the same star.
  std::set<int> counts;
  for (int i = 0; i < 200; ++i) {
    body.GenerateCoins();
    counts.insert(TargetField::ShownCount(body.coins));
  }
  EXPECT_EQ(counts, (std::set<int>{0, 1, 2})) << "zero draws hide every star";
}

TEST(EnemyDrawTest, TemplateWithoutRandomDrawsKeepsItsObjects) {
  TargetField field({.configureTemplate = [](Enemy& body, MovingEnemy&) {
    // With both switches off, the alternating obstacles and the lone star at index 5 form a
    // pattern that a random draw would disturb.
    body._randomObstacles = false;
    body._randomCoins = false;
    for (std::size_t i = 0; i < body.obstacles.size(); ++i)
      body.obstacles[i]->SetActive(i % 2 == 0);
    for (std::size_t i = 0; i < body.coins.size(); ++i) body.coins[i]->SetActive(i == 5);
  }});
  field.control->currentLevelValue_ = 12;  // bounds 2 to 3 obstacles, ignored
  Enemy& body = TargetField::BodyOf(field.MakeStartedUnit());
  for (std::size_t i = 0; i < body.obstacles.size(); ++i)
    EXPECT_EQ(body.obstacles[i]->activeSelf(), i % 2 == 0);
  for (std::size_t i = 0; i < body.coins.size(); ++i)
    EXPECT_EQ(body.coins[i]->activeSelf(), i == 5);
}

TEST(EnemyDrawTest, TemplateWithoutPicturesLogsAndKeepsItsImage) {
  TargetField field({.configureTemplate = [](Enemy& body, MovingEnemy&) {
    // Leaves the draw nothing to choose from and marks the image, so that any change of picture
    // would show.
    body.enemySprites_.clear();
    body.GetComponent<Image>()->sprite = "template_picture";
  }});
  // Capture must begin before the unit's first frame, because the picture is chosen, and the error
  // logged, in that frame.
  LogCapture log;
  Enemy& body = TargetField::BodyOf(field.MakeStartedUnit());
  EXPECT_EQ(body._imageComponent->sprite, "template_picture");
  EXPECT_TRUE(std::any_of(log.lines().begin(), log.lines().end(), [](const std::string& line) {
    return line.find("[error]") == 0 && line.find("no pictures") != std::string::npos;
  }));
}

TEST(EnemyDrawTest, HideAllHidesObstaclesAndStars) {
  TargetField field;
  Enemy& body = TargetField::BodyOf(field.MakeStartedUnit());
  // At this level at least one obstacle and one star are shown after the first frame, so the zeros
  // below are the work of this call.
  body.HideAll();
  EXPECT_EQ(TargetField::ShownCount(body.obstacles), 0);
  EXPECT_EQ(TargetField::ShownCount(body.coins), 0);
}

// ---- Hits and breaking ---------------------------------------------------------

TEST(EnemyHitTest, LevelZeroTargetBreaksOnTheThirdHit) {
  TargetField field;
  GameObject& unit = field.MakeStartedUnit();
  Enemy& body = TargetField::BodyOf(unit);
  // Health is drawn from 3 to 4 here. With 3.6, the hits leave 2.6, 1.6 and 0.6; the last is below
  // 1, so the target breaks with its label at 0. Exactly 4 would need a fourth hit.
  ASSERT_LT(body._health, 4.0f) << "this seed must not draw exactly 4";
  EXPECT_EQ(HealthLabel(body), "3");
  for (const char* label : {"2", "1"}) {
    body.Attacked();
    EXPECT_EQ(HealthLabel(body), label);
    EXPECT_FALSE(TargetField::UnitOf(unit).isDestroyed_);
  }
  // No frame runs between this hit and the checks, so breaking, hiding the obstacles and counting
  // must all happen within the call.
  body.Attacked();
  EXPECT_EQ(HealthLabel(body), "0");
  EXPECT_TRUE(TargetField::UnitOf(unit).isDestroyed_);
  EXPECT_EQ(TargetField::ShownCount(body.obstacles), 0);
  EXPECT_EQ(field.control->EnemyDestroyedCount_(), 1);
  EXPECT_EQ(RunCounters::Get("targetsDestroyed"), 1);
}

TEST(EnemyHitTest, AHitWhilePlayIsStoppedChangesNothing) {
  TargetField field;
  Enemy& body = TargetField::BodyOf(field.MakeStartedUnit());
  const float health = body._health;
  const std::string label = HealthLabel(body);
  field.control->SetCanPlay(false);
  body.Attacked();
  EXPECT_EQ(body._health, health);
  EXPECT_EQ(HealthLabel(body), label);
}

// The target breaks once its health is below 1, so it takes as many hits as
// the whole part of its health.
TEST(EnemyHitTest, HitsToBreakAreTheWholePartOfTheHealth) {
  // 3.9 falls to 2.9, 1.9 and 0.9 and breaks on the third hit. 4.0 stands at exactly 1.0 after
  // three hits, which is not below 1, and needs a fourth.
  for (auto [health, hits] : {std::pair{3.0f, 3}, {3.9f, 3}, {4.0f, 4}, {1.0f, 1}}) {
    SCOPED_TRACE("health " + std::to_string(health));
    TargetField field;
    GameObject& unit = field.MakeStartedUnit();
    Enemy& body = TargetField::BodyOf(unit);
    body._health = health;
    int taken = 0;
    // The limit of 10 ends the loop if the target never breaks; the count then fails the check
    // instead of hanging the run.
    while (!TargetField::UnitOf(unit).isDestroyed_ && taken < 10) {
      body.Attacked();
      ++taken;
    }
    EXPECT_EQ(taken, hits);
  }
}

TEST(EnemyHitTest, FurtherHitsOnABrokenTargetCountNothing) {
  for (bool boss : {false, true}) {
    SCOPED_TRACE(boss ? "boss" : "ordinary target");
    TargetField field;
    GameObject& unit = field.MakeStartedUnit(0.0f, boss);
    // Hits are ignored while play is stopped, so the wait must outlast the growth or the boss case
    // would count no kill.
    field.RunFor(1.2f);  // a boss grows in over 1 s
    Enemy& body = TargetField::BodyOf(unit);
    ASSERT_TRUE(field.control->CanPlay());
    body._health = 1.0f;
    body.Attacked();
    // The broken body can still be reached because no frame has run. This second hit must not
    // count the target, the level or the boss again.
    body.Attacked();
    EXPECT_EQ(field.control->EnemyDestroyedCount_(), 1);
    EXPECT_EQ(RunCounters::Get("targetsDestroyed"), 1);
    EXPECT_EQ(field.control->CurrentLevelValue_(), boss ? 1 : 0) << "one level per boss";
    EXPECT_EQ(PlayerPrefs::GetInt("TotalBossDestroyed"), boss ? 1 : 0);
  }
}

struct BossKillCase {
  const char* name;
  bool isBoss;
  bool demo;
};

TEST(EnemyHitTest, BreakingABossOrMiniBossRecordsTheKill) {
  for (const BossKillCase& c :
       {BossKillCase{"boss", true, false}, BossKillCase{"mini-boss", false, false},
        BossKillCase{"demo boss", true, true}}) {
    SCOPED_TRACE(c.name);
    // The exact values of 1 below hold only if the level, the saved values and the run counters
    // start afresh for each case.
    TargetField field;
    field.control->isDemo_ = c.demo;
    field.control->enemyDestroyedCount_ = 30;
    // Both flags are set for either kind of boss, because one kill must clear both.
    field.spawner->isBossTime_ = true;
    field.spawner->isMiniBossTime_ = true;
    const float spawnTime = field.spawner->spawnTime_;
    // MakeUnit offers just the ordinary and the boss template, so the mini-boss has to be
    // instantiated directly.
    GameObject& unit = Instantiate(c.isBoss ? *field.bossTemplate : *field.miniBossTemplate,
                                   &field.spawner->transform());
    field.RunFor(1.2f);  // the boss grows in over 1 s
    Enemy& body = TargetField::BodyOf(unit);
    ASSERT_TRUE(field.control->CanPlay());
    // Gives the launcher a target, so that the check below can tell that the kill released it.
    field.launcher->target_ = &unit;
    body._health = 1.0f;

    body.Attacked();

    EXPECT_FALSE(field.spawner->isBossTime_);
    EXPECT_FALSE(field.spawner->isMiniBossTime_);
    EXPECT_EQ(field.control->CurrentLevelValue_(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentGlobalLevel"), 1);
    // From the 2.0 set by the field this comes to 2.1.
    EXPECT_FLOAT_EQ(field.spawner->spawnTime_, spawnTime + 0.1f);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalBossDestroyed"), 1);
    EXPECT_EQ(field.control->CheckPointHits_(), 31);
    EXPECT_EQ(PlayerPrefs::GetInt("CheckPointHits"), 31);
    EXPECT_EQ(field.control->EnemyDestroyedCount_(), 31)
        << "the removal brings the count to the check point";
    EXPECT_FALSE(field.launcher->target_);
    EXPECT_TRUE(TargetField::UnitOf(unit).isDestroyed_);
    EXPECT_EQ(RunCounters::Get("bossesDestroyed"), 1);
    // The break is seen first, play held, and only then does the window cover the field.
    EXPECT_FALSE(field.control->AfterBossScoreWindow_()->activeSelf());
    field.RunFor(0.5f);
    EXPECT_FALSE(field.control->AfterBossScoreWindow_()->activeSelf());
    // Outside demo mode play is still held at 0.5 s and the window opens during the next 0.5 s. In
    // demo mode play is already on and the window stays closed.
    EXPECT_EQ(field.control->CanPlay(), c.demo);
    field.RunFor(0.5f);
    EXPECT_EQ(field.control->AfterBossScoreWindow_()->activeSelf(), !c.demo);
  }
}

TEST(EnemyHitTest, OrdinaryKillRecordsNoBoss) {
  TargetField field;
  // Set by hand so that an ordinary kill that wrongly cleared it would be noticed.
  field.spawner->isBossTime_ = true;
  Enemy& body = TargetField::BodyOf(field.MakeStartedUnit());
  body._health = 1.0f;
  body.Attacked();
  EXPECT_TRUE(field.spawner->isBossTime_);
  // Asks for the key and not its value, since a stored 0 would already mean that a boss record was
  // written.
  EXPECT_FALSE(PlayerPrefs::HasKey("TotalBossDestroyed"));
  EXPECT_EQ(field.control->CurrentLevelValue_(), 0);
}

// ---- Birth ---------------------------------------------------------------------

TEST(EnemyBirthTest, BossGrowsInWithPlayStoppedAndItsCollidersOff) {
  TargetField field;
  field.control->isRewardedAdShown_ = true;  // keeps the controller from restoring play
  GameObject& unit = field.MakeStartedUnit(0.0f, /*boss=*/true);
  Enemy& body = TargetField::BodyOf(unit);
  EXPECT_FALSE(field.control->CanPlay());
  EXPECT_FALSE(body.collider_1->enabled());
  EXPECT_FALSE(body.collider_2->enabled());
  // The size is checked after one frame, at about half a second and past one second. A jump
  // straight to full size would pass the last check alone.
  EXPECT_LT(body.transform().localScale(), 0.2f);
  field.RunFor(0.5f);
  EXPECT_GT(body.transform().localScale(), 0.5f);
  EXPECT_LT(body.transform().localScale(), 1.0f);
  field.RunFor(0.6f);
  EXPECT_FLOAT_EQ(body.transform().localScale(), 1.0f);
  EXPECT_TRUE(body.collider_1->enabled());
  EXPECT_TRUE(body.collider_2->enabled());
  EXPECT_TRUE(field.control->CanPlay());
}

TEST(EnemyBirthTest, OrdinaryTargetIsReadyAtOnceUnlessAPanelIsShown) {
  TargetField field;
  // Play is stopped by hand and the controller is kept from restoring it, so CanPlay turning true
  // can be put down to the target's birth.
  field.control->isRewardedAdShown_ = true;
  field.control->SetCanPlay(false);
  Enemy& body = TargetField::BodyOf(field.MakeStartedUnit());
  EXPECT_TRUE(body.collider_1->enabled());
  EXPECT_TRUE(field.control->CanPlay());

  // The shown panel outranks the new target: its colliders still come on, but play must stay
  // stopped.
  field.SetPaused(true);
  Enemy& paused = TargetField::BodyOf(field.MakeStartedUnit());
  EXPECT_TRUE(paused.collider_2->enabled());
  EXPECT_FALSE(field.control->CanPlay());
}

// ---- Availability at the attack line -------------------------------------------

TEST(EnemyAvailabilityTest, AvailableFromTheAttackLineDown) {
  // The middle case sits on the line itself and settles that being level with it counts as
  // available.
  for (auto [offset, available] : {std::pair{0.5f, false}, {0.0f, true}, {-0.5f, true}}) {
    SCOPED_TRACE("offset " + std::to_string(offset));
    TargetField field;
    GameObject& unit = field.MakeStartedUnit(TargetField::kAttackLineY + offset);
    field.Frames(2);
    EXPECT_EQ(TargetField::BodyOf(unit).IsAvailable_(), available);
  }
}

TEST(EnemyAvailabilityTest, StaysAvailableOnceItWas) {
  TargetField field;
  GameObject& unit = field.MakeStartedUnit(TargetField::kAttackLineY);
  field.Frames(1);
  // Puts the unit 200 above the line, where a new one would not be available. A flag worked out
  // afresh each frame would drop here.
  unit.transform().SetPosition({0.0f, TargetField::kAttackLineY + 200.0f});
  field.Frames(2);
  EXPECT_TRUE(TargetField::BodyOf(unit).IsAvailable_());
}

// ---- Weapons in the body ---------------------------------------------------------

// A weapon touching the body is pushed along its own up direction, even when
// it is not flying (and so does not stick).
TEST(EnemyContactTest, WeaponTouchingTheBodyIsPushedAlongItsOwnUp) {
  for (float turn : {0.0f, 90.0f}) {
    SCOPED_TRACE("weapon turned " + std::to_string(turn));
    TargetField field;
    GameObject& unit = field.MakeStartedUnit(0.0f);
    GameObject& weapon = field.spawner->gameObject().CreateChild("Weapon");
    // Placed on the unit's centre so that the triggers overlap from the start. Gravity is switched
    // off below, so it cannot add to the velocity being measured.
    weapon.transform().SetPosition(unit.transform().position());
    weapon.transform().SetRotation(turn);
    // In this test body is the weapon's Rigidbody2D, not the target's Enemy.
    auto& body = weapon.AddComponent<Rigidbody2D>();
    body.SetGravityScale(0.0f);
    auto& collider = weapon.AddComponent<CircleCollider2D>();
    collider.SetTrigger(true);
    collider.SetRadius(10.0f);
    weapon.AddComponent<Weapon>().speed = 100.0f;
    field.Frames(2);
    const Vec2 up = Vec2{0.0f, 1.0f}.Rotated(turn);
    const Vec2 velocity = body.velocity();
    // As up has length 1, this sum is the speed along it, and the difference below is the speed
    // across it. At 0 degrees up is (0, 1), which makes them velocity.y and velocity.x.
    EXPECT_GT(velocity.x * up.x + velocity.y * up.y, 1.0f);
    EXPECT_NEAR(velocity.x * up.y - velocity.y * up.x, 0.0f, 1e-3f) << "no push sideways";
  }
}

// Puts a weapon into the holder as if it had already stuck, with no flight or contact: it gets
// neither a collider nor a rigid body. The WeaponObstacle child is linked because absorption must
// switch it off too. The weapon belongs to the holder's hierarchy; callers just keep a reference.
GameObject& StickWeapon(GameObject& holder, Vec2 localPosition) {
  GameObject& weapon = holder.CreateChild("Weapon");
  weapon.transform().SetLocalPosition(localPosition);
  auto& component = weapon.AddComponent<Weapon>();
  GameObject& obstacle = weapon.CreateChild("WeaponObstacle");
  component.weaponObstacle = &obstacle;
  return weapon;
}

TEST(EnemyAbsorptionTest, DrawsEveryStuckWeaponInAndGrows) {
  TargetField field({.demo = true});
  Enemy& body = TargetField::BodyOf(field.MakeStartedUnit());
  std::vector<GameObject*> weapons;
  for (int i = 0; i < 3; ++i)
    weapons.push_back(&StickWeapon(*body.weaponsIn, {0.0f, -150.0f - 10.0f * i}));
  // Stops play and keeps the controller from restoring it, so that its return shows the absorption
  // at work.
  field.control->isRewardedAdShown_ = true;
  field.control->SetCanPlay(false);
  const float health = body._health;

  body.StartCoroutine(body.WeaponAbsorver());
  // Half a second must be enough to draw in all three weapons. The growth may take longer, so the
  // scale is checked a second later.
  field.RunFor(0.5f);

  for (GameObject* weapon : weapons) {
    EXPECT_FALSE(weapon->activeSelf());
    EXPECT_FALSE(weapon->GetComponent<Weapon>()->enabled());
    EXPECT_FALSE(weapon->GetComponent<Weapon>()->weaponObstacle->activeSelf());
    EXPECT_EQ(weapon->transform().localPosition(), Vec2(0.0f, 0.0f));
  }
  EXPECT_TRUE(field.control->CanPlay());
  field.RunFor(1.0f);
  EXPECT_FLOAT_EQ(body.transform().localScale(), 1.25f);
  EXPECT_EQ(body._health, health);
  EXPECT_EQ(body.weaponsIn->transform().childCount(), 3) << "absorbed weapons stay in the holder";
}

TEST(EnemyAbsorptionTest, EmptyHolderOnlyGrowsAndLetsPlayGoOn) {
  TargetField field;
  Enemy& body = TargetField::BodyOf(field.MakeStartedUnit());
  field.control->isRewardedAdShown_ = true;
  field.control->SetCanPlay(false);
  // There is no weapon to wait for, so play must be back before any frame has run. The check that
  // follows relies on the coroutine taking its first step at once.
  body.StartCoroutine(body.WeaponAbsorver());
  EXPECT_TRUE(field.control->CanPlay());
  field.RunFor(1.1f);
  EXPECT_FLOAT_EQ(body.transform().localScale(), 1.25f);
}

}  // namespace
}  // namespace spindrop
