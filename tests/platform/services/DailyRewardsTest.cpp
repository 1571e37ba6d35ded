/*
 * Drives a daily prize calendar through days of claims, misses and resets on a clock that moves
 * only when a test calls Pass. SetUp puts the clock in place before the scene is loaded and
 * records each prize the calendar announces, so tests can compare both its answers and what was
 * paid out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/services/DailyRewards.h"
#include "platform/storage/PrefStore.h"
#include "platform/time/LocalClock.h"

namespace spindrop {
namespace {

constexpr double kDay = 86400.0;

// A calendar of three prizes on a clock the test turns, from a morning.
class DailyRewardsTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    LocalClock::SetSource([this] { return now_; });
    Load([this](Scene& scene) {
      calendar_ = &scene.CreateObject("Calendar").AddComponent<DailyRewards>();
      calendar_->prizes = {{"stars", 10}, {"keys", 1}, {"stars", 30}};
      calendar_->streakKey = "Streak";
      calendar_->lastClaimKey = "LastClaimDay";
      calendar_->OnPrizeClaimed.Subscribe(
          [this](const std::string& unit, int amount) { claimed_.emplace_back(unit, amount); });
    });
  }
  // The source set in SetUp reads now_ through this fixture, so it must be dropped before the
  // fixture is destroyed.
  void TearDown() override { LocalClock::SetSource({}); }
  void Pass(double seconds) { now_ = now_.AddSeconds(seconds); }

  // 2024-05-01 09:00 local.
  DateTime now_{638'501'508'000'000'000, DateTime::Kind::Local};
  DailyRewards* calendar_ = nullptr;
  std::vector<std::pair<std::string, int>> claimed_;
};

TEST_F(DailyRewardsTest, OneClaimADayWalksThePrizesAndComesRound) {
  // Three prizes and four days: the fourth claim comes round to the first prize.
  const std::vector<std::pair<std::string, int>> expected = {
      {"stars", 10}, {"keys", 1}, {"stars", 30}, {"stars", 10}};
  for (std::size_t day = 0; day < expected.size(); ++day) {
    ASSERT_TRUE(calendar_->CanClaim()) << "day " << day + 1;
    EXPECT_TRUE(calendar_->Claim());
    // The refused claim must not announce a prize either, or the list compared at the end would
    // hold more than four entries.
    EXPECT_FALSE(calendar_->Claim()) << "a second claim on the same day";
    Pass(kDay);
  }
  EXPECT_EQ(claimed_, expected);
}

TEST_F(DailyRewardsTest, AMissedDayStartsTheStreakOverFromTheFirstPrize) {
  calendar_->Claim();
  Pass(kDay);
  calendar_->Claim();
  EXPECT_EQ(calendar_->ClaimedDays(), 2);
  // The last claim was on the second day, so two days on the third has passed unclaimed. The
  // streak already reads 0 here, before any new claim.
  Pass(2 * kDay);
  EXPECT_EQ(calendar_->ClaimedDays(), 0);
  EXPECT_EQ(calendar_->CurrentDay(), 0);
  calendar_->Claim();
  EXPECT_EQ(claimed_.back(), std::make_pair(std::string("stars"), 10));
}

TEST_F(DailyRewardsTest, TheNextPrizeWaitsUntilMidnightAndAResetForgetsEveryClaim) {
  EXPECT_EQ(calendar_->SecondsUntilNextClaim(), 0.0);
  calendar_->Claim();
  EXPECT_DOUBLE_EQ(calendar_->SecondsUntilNextClaim(), 15 * 3600.0) << "from 09:00 to midnight";
  calendar_->Reset();
  // With both stored keys gone, a claim is open again on the same day as the last one.
  EXPECT_FALSE(PlayerPrefs::HasKey("Streak"));
  EXPECT_FALSE(PlayerPrefs::HasKey("LastClaimDay"));
  EXPECT_TRUE(calendar_->CanClaim());
}

// The window asks for every answer at once: they agree with the questions
// asked one by one, fresh, after claims, on the day after and after a miss.
TEST_F(DailyRewardsTest, TheStandingAgreesWithEachAnswer) {
  // Each step goes on from where the one before left off: claims on 1 and 2 May, then 23:00 on 2
  // May, then 23:00 on 4 May with 3 May missed.
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"fresh", [] {}},
      {"claimed today", [this] { calendar_->Claim(); }},
      {"the day after", [this] { Pass(kDay); }},
      {"claimed again", [this] { calendar_->Claim(); }},
      {"an hour before midnight", [this] { Pass(14 * 3600.0); }},
      {"a day missed", [this] { Pass(2 * kDay); }},
  };
  for (const auto& [state, step] : steps) {
    SCOPED_TRACE(state);
    step();
    // The clock stands still between steps, so the single answer and the four separate ones below
    // speak of the same moment.
    const DailyRewards::Standing standing = calendar_->Now();
    EXPECT_EQ(standing.canClaim, calendar_->CanClaim());
    EXPECT_EQ(standing.currentDay, calendar_->CurrentDay());
    EXPECT_EQ(standing.claimedDays, calendar_->ClaimedDays());
    EXPECT_DOUBLE_EQ(standing.secondsUntilNextClaim, calendar_->SecondsUntilNextClaim());
  }
}

}  // namespace
}  // namespace spindrop
