/*
 * Runs the reward scenes as a player would: open a screen, move time, click or press Escape, then
 * read labels, money and timer files. One test drives the whole program from a script, the fixture
 * tests drive the scenes on their own engine, and the last two check the clock texts without a
 * scene. Two kinds of time matter: Advance() moves the wall clock, which a screen notices in its
 * next frame, while running frames moves game time.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "app/AppTestScene.h"
#include "app/HeadlessRunner.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PrefStore.h"
#include "platform/services/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"
#include "scenes/TimedRewardScenes.h"
#include "timedrewards/RewardManager.h"
#include "timedrewards/TimedRewardTest.h"

namespace spindrop {
namespace {

using ::testing::HasSubstr;

TEST(TimedRewardScriptTest, TheScriptWalksTheScreensAndTheirFilesAppear) {
  TempFolder folder;
  LaunchOptions options = TestOptions(folder);
  // The script is looked up beside this source file, so the test needs the source folder at run
  // time.
  options.scriptPath = (std::filesystem::path(__FILE__).parent_path() / "screens.script").string();
  std::ostringstream out, err;
  HeadlessRunner runner(options, out, err, RegisterTimedRewardScenes);
  ASSERT_EQ(runner.Run(), 0) << err.str();
  EXPECT_THAT(out.str(), HasSubstr("money: 160"));

  // This test has no fixture, so it reads the files itself, by their full names.
  const auto read = [&](const char* name) {
    return BinaryFormatter::Deserialize(*Files::ReadAll(folder / name, kAnySize));
  };
  const BinaryRecord daily = read("daily.dat");
  EXPECT_EQ(daily.className, "Tovek.Time.SaveDaily");
  EXPECT_EQ(daily.Get<std::int32_t>("dia"), 1);
  EXPECT_EQ(daily.Get<DateTime>("time").kind, DateTime::Kind::Local);
  const BinaryRecord active = read("active.dat");
  EXPECT_EQ(active.className, "Tovek.Time.SaveRewardActive");
  EXPECT_EQ(active.Get<std::int32_t>("timePass"), 1);  // 901 seconds counted, 900 paid
  EXPECT_EQ(active.Get<std::int32_t>("index"), 0);
  const BinaryRecord time = read("time.dat");
  EXPECT_EQ(time.className, "Tovek.Time.SaveDateTime");
  EXPECT_EQ(time.Get<std::int32_t>("index"), 0);
  for (const BinaryRecord* record : {&daily, &active, &time})
    EXPECT_EQ(record->libraryName, TimerFile::kScriptLibrary);
}

class TimedRewardScreensTest : public testing::TimedRewardTest {
 protected:
  // The build indices used below are 0 for the menu, 1 for the daily screen, 2 for the active one
  // and 3 for the interval one.
  TimedRewardScreensTest() { RegisterTimedRewardScenes(engine.scenes()); }

  // Opening an index again builds the scene anew, which is how the tests leave a screen and come
  // back. The two frames run before anything is read.
  void Open(int buildIndex) {
    engine.scenes().LoadNow(buildIndex);
    Frames(2);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.StepFixed();
  }
  // Throws with the path, so a missing object fails its test with a useful message instead of a
  // null access.
  GameObject& Find(const char* path) {
    GameObject* object = engine.scenes().active().Find(path);
    if (!object) throw std::runtime_error(std::string("no object at ") + path);
    return *object;
  }
  // False also when a parent is hidden, so it tells what is visible and not which object was
  // switched off.
  bool Shown(const char* path) { return Find(path).activeInHierarchy(); }
  const std::string& Label(const char* path) { return Find(path).GetComponent<Text>()->text; }
  bool Click(const char* path) { return Find(path).GetComponent<Button>()->Click(); }
};

TEST_F(TimedRewardScreensTest, TheDailyScreenShowsTheDayDueAndItsButtonPays) {
  WriteFile("daily", "Tovek.Time.SaveDaily", {{"time", now.AddSeconds(-25 * kHour)}, {"dia", 3}});
  engine.prefs().SetInt("money", 5);
  Open(1);
  EXPECT_TRUE(Shown("Daily/Panel"));
  for (const char* day : {"Daily/Panel/Day1", "Daily/Panel/Day2", "Daily/Panel/Day4"})
    EXPECT_FALSE(Shown(day)) << day;
  // The timer paid as the screen opened, so day 4 is stored before the click. The button just adds
  // the money: 5 + 30 = 35.
  EXPECT_EQ(ReadFile("daily").Get<std::int32_t>("dia"), 4);
  EXPECT_EQ(Label("Daily/Balance/Money"), "You have: 5$");

  ASSERT_TRUE(Click("Daily/Panel/Day3"));
  EXPECT_FALSE(Shown("Daily/Panel"));
  // Asks for the button's own flag, because Shown() would be false anyway under the hidden panel.
  EXPECT_FALSE(Find("Daily/Panel/Day3").activeSelf());
  EXPECT_EQ(Label("Daily/Balance/Money"), "You have: 35$");
  EXPECT_EQ(engine.prefs().GetInt("money"), 35);
}

TEST_F(TimedRewardScreensTest, TheIntervalScreenPaysOnceTwoHoursHavePassed) {
  Open(3);
  // Exactly two hours is not yet more than the span, so the panel stays hidden until one more
  // second has passed.
  Advance(7200);
  Frames(1);
  EXPECT_FALSE(Shown("Time/Panel"));
  Advance(1);
  Frames(1);
  ASSERT_TRUE(Shown("Time/Panel"));
  ASSERT_TRUE(Click("Time/Panel/Claim"));
  EXPECT_FALSE(Shown("Time/Panel"));
  EXPECT_EQ(engine.prefs().GetInt("money"), 100);
  const AudioSource& effects = *Find("SoundManager/Game").GetComponent<AudioSource>();
  EXPECT_EQ(effects.clip, "purchase_ok");
  EXPECT_TRUE(effects.isPlaying());
  // Frames do not move the test clock, so the stored payment time still equals `now` after the
  // click.
  EXPECT_EQ(ReadFile("time").Get<DateTime>("time"), now);
}

TEST_F(TimedRewardScreensTest, TheMenuOpensEachScreen) {
  struct Case {
    const char* button;
    const char* scene;
  };
  for (const Case c :
       {Case{"Menu/Daily", "Daily"}, Case{"Menu/Active", "Active"}, Case{"Menu/Time", "Time"}}) {
    Open(0);
    ASSERT_TRUE(Click(c.button));
    // The click asks for the scene and the next frame completes the change.
    Frames(1);
    EXPECT_EQ(engine.scenes().active().name(), c.scene);
    EXPECT_NE(engine.scenes().active().Find(c.scene), nullptr);
  }
}

// Each screen counts down to its own timer's next payment: wall-clock time
// for the daily and interval screens, counted seconds for the active one.
TEST_F(TimedRewardScreensTest, EachScreenCountsDownToItsNextReward) {
  Open(3);
  EXPECT_EQ(Label("Time/Clock"), "02:00:00");
  // 3599.5 s are left, which rounds up to a full hour.
  Advance(kHour + 0.5);
  Frames(1);
  EXPECT_EQ(Label("Time/Clock"), "01:00:00");
  EXPECT_EQ(Label("Time/ClockCaption"), "NEXT REWARD IN");

  Open(2);
  EXPECT_EQ(Label("Active/Clock"), "00:15:00");
  // This screen counts game time, so frames are run here: 900 - 5 = 895 s is 14:55. Advance()
  // would not move its count.
  engine.RunFor(5.0f);
  EXPECT_EQ(Label("Active/Clock"), "00:14:55");
  EXPECT_EQ(Label("Active/TimeHere"), "0:0:0:5");
}

// The daily timer looks once, as the screen opens: once the day is over the
// screen says to open it again, and doing so pays.
TEST_F(TimedRewardScreensTest, ADailyRewardThatFallsDueOnTheScreenAsksToOpenItAgain) {
  // The last payment was two seconds short of a day ago, so opening the screen pays nothing.
  WriteFile("daily", "Tovek.Time.SaveDaily", {{"time", now.AddSeconds(-24 * kHour + 2)}, {"dia", 2}});
  Open(1);
  EXPECT_FALSE(Shown("Daily/Panel"));
  EXPECT_EQ(Label("Daily/Clock"), "00:00:02");
  Advance(3);
  Frames(1);
  EXPECT_EQ(Label("Daily/Clock"), "00:00:00");
  EXPECT_EQ(Label("Daily/ClockCaption"), "READY: OPEN THIS SCREEN AGAIN");
  // Opening again builds a new timer, which finds the day over, pays day 2 and starts a full 24
  // hours.
  Open(1);
  EXPECT_TRUE(Shown("Daily/Panel/Day2"));
  EXPECT_EQ(Label("Daily/Clock"), "24:00:00");
}

// Its timer has already paid a reward on show: going back, by the button or
// Escape, claims it rather than lose it.
TEST_F(TimedRewardScreensTest, GoingBackWithARewardOnShowClaimsItFirst) {
  for (const bool escape : {false, true}) {
    // Written anew for each way back, since the first pass has already moved the stored day and
    // time on. Day 1 is worth 10.
    WriteFile("daily", "Tovek.Time.SaveDaily", {{"time", now.AddSeconds(-25 * kHour)}, {"dia", 1}});
    engine.prefs().SetInt("money", 0);
    Open(1);
    ASSERT_TRUE(Shown("Daily/Panel/Day1"));
    if (escape)
      engine.input().QueueKeyDown(KeyCode::Escape);
    else
      ASSERT_TRUE(Click("Daily/TopBar/Back"));
    // A queued key takes effect in this frame, and so does the change of scene after either way
    // back.
    Frames(1);
    EXPECT_EQ(engine.scenes().active().name(), "Menu") << escape;
    EXPECT_EQ(engine.prefs().GetInt("money"), 10) << escape;
  }
}

TEST_F(TimedRewardScreensTest, EscapeGoesBackToTheMenuAndDoesNothingThere) {
  Open(2);
  engine.input().QueueKeyDown(KeyCode::Escape);
  Frames(1);
  EXPECT_EQ(engine.scenes().active().name(), "Menu");
  // In the menu the same key must neither change the scene nor ask the program to quit.
  engine.input().QueueKeyDown(KeyCode::Escape);
  Frames(1);
  EXPECT_EQ(engine.scenes().active().name(), "Menu");
  EXPECT_FALSE(engine.app().quitRequested());
}

// Part seconds round up, so 0.2 still shows one second and zero means the time is really over.
// Hours do not wrap at a day: 360000 s is 100 hours. Without a value the text is dashes.
TEST(RewardScreenCountdownTest, ShowsTheTimeLeftRoundedUpAndNeverBelowZero) {
  const struct {
    std::optional<double> seconds;
    const char* shown;
  } cases[] = {{std::nullopt, "--:--:--"}, {0.0, "00:00:00"},     {-5.0, "00:00:00"},
               {0.2, "00:00:01"},          {900.0, "00:15:00"},   {7199.5, "02:00:00"},
               {86399.0, "23:59:59"},      {360000.0, "100:00:00"}};
  for (const auto& c : cases) EXPECT_EQ(RewardScreen::CountdownText(c.seconds), c.shown);
}

// The text is days, hours, minutes and seconds without padding. 61 s gives 0:0:1:1, and the second
// loop goes on from there to 86400 s in all.
TEST(RewardScreenClockTest, ADayInTheSceneShowsOneDay) {
  RewardManager screen;
  EXPECT_EQ(screen.ClockText(), "0:0:0:0");
  for (int second = 0; second < 61; ++second) screen.AddSecond();
  EXPECT_EQ(screen.ClockText(), "0:0:1:1");
  for (int second = 61; second < 86400; ++second) screen.AddSecond();
  EXPECT_EQ(screen.ClockText(), "1:0:0:0");
}

}  // namespace
}  // namespace spindrop
