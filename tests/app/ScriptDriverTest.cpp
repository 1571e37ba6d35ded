/*
 * Runs small scripts against a test scene and checks the exit code, the output, the error text and
 * the number of frames run. Most tests hand the text to RunScript and read its result; the picture
 * test builds the runner itself so that it can put a recording renderer in place first. Two
 * parameterised suites cover the lines that must stop a run, one for commands in general and one
 * for the arguments of calls. The other tests follow scripts that succeed, where the order of
 * commands decides which frame a value or picture belongs to.
 */
#include <gmock/gmock.h>
#include <fstream>
#include <sstream>
#include <gtest/gtest.h>

#include "AppTestScene.h"
#include "app/HeadlessRunner.h"
#include "app/ScriptDriver.h"
#include "platform/FrameRecorder.h"
#include "platform/Engine.h"
#include "platform/storage/MemoryPrefStore.h"

namespace spindrop {
namespace {

using ::testing::HasSubstr;

struct BadLine {
  const char* script;
  int line;
  const char* message;
};

// Lets gtest name a failing case by its script text instead of by the raw bytes of the struct.
void PrintTo(const BadLine& bad, std::ostream* os) { *os << '"' << bad.script << '"'; }

class ScriptBadLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptBadLineTest, StopsWithTheLineNumberAndExitOne) {
  TempFolder folder;
  const BadLine& bad = GetParam();
  // Two frames run before the bad line; nothing after it runs.
  const auto run = RunScript(std::string("frames 2\n") + bad.script + "\nframes 50\n", folder);
  EXPECT_EQ(run.exitCode, 1);
  // Two frames prove both halves: the line before the bad one took effect, and the "frames 50"
  // after it never started.
  EXPECT_EQ(run.frames, 2);
  const std::string where = "script " + (folder / "test.script") + ":" + std::to_string(bad.line);
  EXPECT_THAT(run.err, HasSubstr(where + ": " + bad.message));
  // The error must be a single line, so one newline in all is expected.
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ScriptBadLineTest,
    ::testing::Values(
        BadLine{"fly away", 2, "unknown command 'fly'"},
        BadLine{"\n# a comment\n  \nhover", 5, "unknown command 'hover'"},
        BadLine{"frames ten", 2, "bad number 'ten'"}, BadLine{"frames -3", 2, "bad number '-3'"},
        BadLine{"frames 1 2", 2, "expected one number"}, BadLine{"frames", 2, "missing frames N"},
        BadLine{"wait soon", 2, "bad number 'soon'"}, BadLine{"wait nan", 2, "bad number 'nan'"},
        BadLine{"tap 5", 2, "tap takes no point or X Y"}, BadLine{"tap 1 up", 2, "bad number 'up'"},
        BadLine{"key f1", 2, "unknown key 'f1'"},
        BadLine{"expect Canvas/Score == 7", 2, "expect Canvas/Score: got '0', expected '7'"},
        BadLine{"expect Canvas/Panel == inactive", 2,
                "expect Canvas/Panel: got 'active', expected 'inactive'"},
        BadLine{"expect Canvas/Score 7", 2, "expected 'expect PATH == VALUE'"},
        BadLine{"print Canvas/Nowhere", 2, "no object at 'Canvas/Nowhere'"},
        BadLine{"click Canvas/Score", 2, "'Canvas/Score' has no Button"},
        BadLine{"click Canvas/Hidden", 2, "button 'Canvas/Hidden' is hidden or not interactable"},
        BadLine{"click Canvas/Locked", 2, "button 'Canvas/Locked' is hidden or not interactable"},
        BadLine{"prefs set Coins int 1.5", 2, "bad number '1.5'"},
        BadLine{"prefs set Coins int 2147483648", 2, "bad number '2147483648'"},
        BadLine{"prefs set Coins float 1", 2, "prefs set KEY takes int or text, got 'float'"},
        BadLine{"prefs set Name text", 2, "missing text value"},
        BadLine{"prefs get", 2, "prefs get takes one key"},
        BadLine{"prefs forget Coins", 2, "unknown prefs action 'forget'"},
        BadLine{"screenshot shot.png", 2,
                "cannot save screenshot shot.png: the renderer of this run cannot write pictures"},
        BadLine{"quit now", 2, "quit takes no arguments"}));

// A text value is the rest of the line with its inner spaces kept, so the two spaces in "Ann  Lee"
// must come back. Printing a path gives the label's text where there is one, and otherwise active
// or inactive. A deleted key reads as not set and does not stop the run.
TEST(ScriptDriverTest, SetsGetsAndDeletesPrefsAndReadsLabels) {
  TempFolder folder;
  const auto run = RunScript(
      "# prefs and labels\n"
      "prefs set BestScore int -42\n"
      "prefs set PlayerName text Ann  Lee\n"
      "prefs set Gone int 1\n"
      "prefs delete Gone\n"
      "prefs get BestScore\n"
      "prefs get PlayerName\n"
      "prefs get Gone\n"
      "print Canvas/Score\n"
      "print Canvas/Panel\n"
      "print Canvas/Hidden\n"
      "expect Canvas/Score == 0\n"
      "expect Canvas/Hidden == inactive\n",
      folder);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out,
            "BestScore: -42\n"
            "PlayerName: Ann  Lee\n"
            "Gone: (not set)\n"
            "Canvas/Score: 0\n"
            "Canvas/Panel: active\n"
            "Canvas/Hidden: inactive\n");
}

// The click and the tap at a point each add 10, while a tap without a point leaves the score at
// 20. Three keys are pressed but only two are counted. Calls turn their words into the operation's
// argument types, and the label shows the new value at once.
TEST(ScriptDriverTest, ClicksTapsKeysAndCallsReachTheScene) {
  TempFolder folder;
  const auto run = RunScript(
      "click Canvas/Play\n"
      "expect Canvas/Score == 10\n"
      "tap 0 300\n"
      "expect Canvas/Score == 20\n"
      "tap\n"
      "expect Canvas/Score == 20\n"
      "key space\n"
      "key return\n"
      "key space\n"
      "expect Canvas/Keys == 2\n"
      "call ScriptProbe.Add 5\n"
      "expect Canvas/Score == 25\n"
      "call ScriptProbe.Rename Zed 12.5\n"
      "expect Canvas/Score == Zed\n",
      folder);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Two tens and the 5 from the call; renaming the label leaves the total alone.
  EXPECT_EQ(run.total, 25);
  EXPECT_EQ(run.frames, 5);  // one frame for each tap and key
}

// A run without a window draws only the frames its pictures show, and every
// picture shows what it would had every frame been drawn: the last frame
// before it, without the changes made since (the click's new score).
TEST(ScriptDriverTest, PicturesShowTheLastFrameWhichIsAllThatIsDrawn) {
  TempFolder folder;
  LaunchOptions options = TestOptions(folder);
  options.scriptPath = folder / "pictures.script";
  options.screenshotDir = folder / "shots";
  std::ofstream(options.scriptPath) << "frames 3\nscreenshot a.png\nframes 2\nclick Canvas/Play\n"
                                       "print Canvas/Score\nscreenshot b.png\nframes 4\ntap\n"
                                       "screenshot c.png\n";
  std::ostringstream out, err;
  HeadlessRunner runner(options, out, err, RegisterTestScene);
  auto recorder = std::make_unique<testing::FrameRecorder>(runner.engine());
  // The reference is taken before the pointer is moved into the engine, since the unique_ptr is
  // null afterwards. The engine then owns the recorder, so the runner has to outlive the checks
  // below.
  const testing::FrameRecorder& recorded = *recorder;
  runner.engine().SetRenderBackend(std::move(recorder));
  ASSERT_EQ(runner.Run(), 0) << err.str();

  using Picture = testing::FrameRecorder::Picture;
  const std::vector<std::string> before{"0", "0"}, after{"10", "0"};
  // The frames add up as 3, then 3 + 2 = 5, then 5 + 4 and one for the tap = 10. The second
  // picture still shows "0" although the click came before it, because no frame ran in between.
  EXPECT_EQ(recorded.pictures, (std::vector<Picture>{{3, before}, {5, before}, {10, after},
                                                     {10, after}}))
      << "the last is the run's own final picture";
  // Frames 1, 2 and 6 to 9 are run but not drawn. Frame 4 is drawn although no picture shows it,
  // so this list is not simply the pictures' frame numbers.
  EXPECT_EQ(recorded.drawn, (std::vector<std::int64_t>{3, 4, 5, 10}))
      << "the frames before the click are drawn as they run";
}

TEST(ScriptDriverTest, WaitRunsSimulatedSecondsAtTheFixedStep) {
  TempFolder folder;
  // Half a second at 30 frames a second is 15 frames; the zero wait is valid and adds none.
  const auto run = RunScript("wait 0.5\nwait 0\n", folder);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.frames, 15);  // 30 frames a second
}

struct BadCall {
  const char* line;
  const char* message;
};

void PrintTo(const BadCall& bad, std::ostream* os) { *os << '"' << bad.line << '"'; }

class ScriptCallTest : public ::testing::TestWithParam<BadCall> {};

// The call is the script's only line, hence ":1:" in the message. The total must stay 0, which
// shows that arguments are checked before the operation runs.
TEST_P(ScriptCallTest, NamesTheExpectedArguments) {
  TempFolder folder;
  const auto run = RunScript(GetParam().line, folder);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.total, 0);
  EXPECT_THAT(run.err, HasSubstr(":1: " + std::string(GetParam().message)));
}

// A call can fail on the number of arguments, on the type of one of them, or on the name.
// Arguments are numbered from 1, and 2.5 is refused for an int instead of being cut to 2.
INSTANTIATE_TEST_SUITE_P(
    WrongArguments, ScriptCallTest,
    ::testing::Values(
        BadCall{"call ScriptProbe.Add", "ScriptProbe.Add expects (int), got 0 argument(s)"},
        BadCall{"call ScriptProbe.Add 1 2", "ScriptProbe.Add expects (int), got 2 argument(s)"},
        BadCall{"call ScriptProbe.Add lots",
                "ScriptProbe.Add expects (int): argument 1 'lots' is not int"},
        BadCall{"call ScriptProbe.Add 2.5",
                "ScriptProbe.Add expects (int): argument 1 '2.5' is not int"},
        BadCall{"call ScriptProbe.Rename Zed big",
                "ScriptProbe.Rename expects (text, float): argument 2 'big' is not float"},
        BadCall{"call ScriptProbe.Fly", "ScriptProbe has no operation 'Fly'"},
        BadCall{"call Spaceship.Fly", "no live Spaceship component"},
        BadCall{"call ScriptProbe", "expected Component.Operation, got 'ScriptProbe'"}));

}  // namespace
}  // namespace spindrop
