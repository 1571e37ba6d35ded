/*
 * Follows the daily reward from the claim to the reminder: stars or keys are credited, a
 * notification is scheduled for the next prize, and it appears in the game once the clock reaches
 * its time. The local clock reads the fixture's now, so a test moves time by assigning to it and
 * then runs a frame. Schedules lie in a temporary folder, which lets one test hand a reminder from
 * one engine to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/TempDir.h"
#include "platform/services/DailyRewards.h"
#include "platform/services/Services.h"
#include "platform/storage/PrefStore.h"
#include "platform/time/LocalClock.h"
#include "scenes/MainSceneFixture.h"
#include "ui/NotificationManager.h"

namespace spindrop {
namespace {

// 2024-05-01 09:00 local.
constexpr DateTime kMorning{638'501'508'000'000'000, DateTime::Kind::Local};

// Serves as the first base class of the fixture, because bases are constructed in order and before
// members. The clock and the folder are thus ready when MainSceneTest is constructed with the
// folder's path, and they outlast it at the end.
struct ClockAndFolder {
  ClockAndFolder() {
    LocalClock::SetSource([this] { return now; });
  }
  // The installed lambda points into this object, so it must be replaced before the object is
  // gone.
  ~ClockAndFolder() { LocalClock::SetSource({}); }
  TempDir folder;
  DateTime now = kMorning;
};

// The calendar and the reminder in the main scene, on a clock the test turns;
// no desktop here, so due reminders show as the in-game notice.
class DailyRewardsReminderTest : protected ClockAndFolder, public testing::MainSceneTest {
 protected:
  DailyRewardsReminderTest() : MainSceneTest({}, folder.path()) {}
  NotificationManager& reminder() { return *FindObjectOfType<NotificationManager>(); }
  LocalNotifications& notifications() { return Services::Current().notifications; }
};

TEST_F(DailyRewardsReminderTest, OnlyStarsAndKeysAreCredited) {
  Open();
  struct Case {
    std::string unit;
    int stars, keys;
  };
  // The unit is matched exactly: "Stars" with a capital credits nothing, just like the unknown
  // "gems".
  const Case cases[] = {{"stars", 5, 0}, {"keys", 0, 2}, {"Stars", 0, 0}, {"gems", 0, 0}};
  for (const Case& c : cases) {
    PlayerPrefs::SetInt("TotalStars", 100);
    PlayerPrefs::SetInt("TotalKeys", 3);
    control().OnDailyRewardClaimed(c.unit, c.unit == "keys" ? 2 : 5);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalStars"), 100 + c.stars) << c.unit;
    EXPECT_EQ(PlayerPrefs::GetInt("TotalKeys"), 3 + c.keys) << c.unit;
  }
}

TEST_F(DailyRewardsReminderTest, TheReminderFiresTheRequestedSecondsAfterTheCall) {
  Open();
  for (const double seconds : {0.0, 60.0, 90.5}) {
    reminder().SendGetDailyRewardNotification(seconds);
    // The delays rise from case to case, so the newest reminder is last whether the list is
    // ordered by call or by time.
    const ScheduledNotification last = notifications().Scheduled().back();
    EXPECT_EQ(last.fireTime.SecondsSince(kMorning), seconds);
    EXPECT_EQ(last.channelId, "channel_id");
    EXPECT_EQ(last.title, "Ежедневная награда!");
  }
}

TEST_F(DailyRewardsReminderTest, AClaimSchedulesTheReminderForTheNextPrizeAndItShowsInGame) {
  Open();
  Click("Canvas/Menu/Calendar/Claim");
  EXPECT_EQ(PlayerPrefs::GetInt("TotalStars"), 50) << "day 1 of the calendar";
  ASSERT_EQ(notifications().Scheduled().size(), 1u);
  // From 09:00 to midnight is 15 hours, or 54000 seconds.
  EXPECT_EQ(notifications().Scheduled()[0].fireTime.SecondsSince(kMorning), 15 * 3600.0)
      << "the next prize is ready at midnight";

  // The clock lands exactly on the fire time, so a reminder counts as due at that moment and not
  // only after it.
  now = now.AddSeconds(15 * 3600.0);
  Frames(1);
  EXPECT_TRUE(notifications().Scheduled().empty());
  EXPECT_TRUE(Shown("Canvas/Notice/Message"));
  EXPECT_EQ(LabelAt("Canvas/Notice/Message/Title"), "Ежедневная награда!");
}

TEST_F(DailyRewardsReminderTest, AReminderThatCameDueWhileClosedShowsAtTheNextStart) {
  {
    // The inner block destroys this engine before the scene opens. Its preferences are in memory
    // only, so the reminder can reach the next engine only through the shared folder.
    EngineSettings settings;
    settings.memoryPrefs = true;
    settings.dataDir = folder.path();
    Engine earlier(settings);
    ScheduledNotification reminder{0, "channel_id", "Come back", "A prize waits", "", kMorning};
    earlier.services().notifications.SendNotification(reminder);
  }
  now = now.AddSeconds(3600.0);
  Open();
  EXPECT_TRUE(Shown("Canvas/Notice/Message"));
  EXPECT_EQ(LabelAt("Canvas/Notice/Message/Text"), "A prize waits");
  // Once shown, the reminder is also gone from the schedule on disk, so a further start would not
  // repeat it.
  EXPECT_TRUE(LocalNotifications::ReadSchedule(folder.path()).empty());
}

TEST_F(DailyRewardsReminderTest, TheFullResetClearsTheCalendar) {
  Open();
  Click("Canvas/Menu/Calendar/Claim");
  ASSERT_FALSE(FindObjectOfType<DailyRewards>()->CanClaim());
  // The clock stands still here, so only the reset can make the prize claimable again.
  control().GrandClearProgress();
  Frames(2);
  EXPECT_TRUE(FindObjectOfType<DailyRewards>()->CanClaim());
}

}  // namespace
}  // namespace spindrop
