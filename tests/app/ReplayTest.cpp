/*
 * Records runs, plays them back, and checks that a replay ends as the recorded run did or is
 * refused with a clear message. ReplayTest records 300 frames in SetUp; its tests replay that file
 * as it is or edit it first. An edit splits the text with Lines, changes a line, gives it a valid
 * check with RecordingFormat::Checked where the change itself is the point, and writes it back
 * with Joined. The edits rely on the file's order: version line, run line with the seed, player's
 * data, frame lines, closing line. RecordTest covers the writing side.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "AppTestScene.h"
#include "app/HeadlessRunner.h"
#include "app/Program.h"
#include "app/RecordingFormat.h"

namespace spindrop {
namespace {

using ::testing::HasSubstr;

// Reads in binary, as recordings and pictures must come back byte for byte. A file that does not
// exist gives an empty string, which the picture tests use to see whether one was saved.
std::string ReadFile(const std::string& path) {
  std::ostringstream contents;
  contents << std::ifstream(path, std::ios::binary).rdbuf();
  return contents.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // Every line gets its line end back, even a last one that had none, so a cut line has to be made
  // after the split, not before it.
  for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line;
  return text;
}

// The line of the frame: the frames follow the player's data, from frame 0.
std::size_t FrameLine(const std::vector<std::string>& lines, int frame) {
  // The search starts behind the version and run lines and needs a frame 0 to stop at. If frame 0
  // is at index 25, frame 40 is at index 65.
  std::size_t first = 2;
  while (!lines[first].starts_with("0 ")) ++first;
  return first + static_cast<std::size_t>(frame);
}

// Cuts off the check, which starts at the last " ~", so that the rest can be changed and checked
// anew.
std::string Content(const std::string& line) { return line.substr(0, line.rfind(" ~")); }

struct ProgramRun {
  int exitCode = 0;
  std::string out, err;
};

ProgramRun RunSpindrop(std::vector<std::string> args) {
  // The program name goes in before any pointer is taken, because an insertion may move the
  // strings the pointers lead to.
  args.insert(args.begin(), "spindrop");
  std::vector<const char*> argv;
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  std::ostringstream out, err;
  const int code = RunProgram(static_cast<int>(argv.size()), argv.data(), out, err);
  return {code, out.str(), err.str()};
}

// The report as two runs can share it: without the wall-clock figures.
nlohmann::json ComparableReport(const std::string& path) {
  nlohmann::json report = nlohmann::json::parse(ReadFile(path));
  report.erase("wallSeconds");
  report.erase("framesPerSecond");
  return report;
}

// Records a seeded game the bot plays from the data of an earlier game (its
// stars, its weapons file, its timers), and keeps the recording's report.
class ReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both runs share this folder: 40 seconds of play leave data behind, and the second run goes
    // on from it with another seed. A recording from an empty folder would not show that the
    // player's data travels with it.
    const std::string data = folder / "player";
    ASSERT_EQ(RunSpindrop({"--headless", "--quiet", "--autoplay", "--seed", "5", "--seconds", "40",
                           "--data-dir", data})
                  .exitCode,
              0);
    // The 300 frames here are the count that later tests build on, as are the seed 9 and the
    // report of this run.
    const ProgramRun recorded = RunSpindrop({"--headless", "--quiet", "--autoplay", "--seed", "9",
                                             "--frames", "300", "--data-dir", data, "--record",
                                             recording, "--report", folder / "recorded.json"});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
  }

  TempFolder folder;
  // Must stay below folder: members are initialised in the order of their declaration, and the
  // path is made from the folder.
  const std::string recording = folder / "run.rec";
};

TEST_F(ReplayTest, AReplayEndsWithTheRecordedRunsReportFromAFreshFolder) {
  // The recorded game goes on from the earlier game's check point.
  const std::string text = ReadFile(recording);
  EXPECT_NE(text.find("\nfile Weapons.json b:"), std::string::npos);
  EXPECT_NE(text.find("\npref CheckPointHits i:"), std::string::npos);
  // The data folder is a new one, so the stars, weapons and check point can come just from the
  // recording itself.
  const ProgramRun replay = RunSpindrop({"--headless", "--replay", recording, "--data-dir",
                                         folder / "fresh", "--report", folder / "replayed.json"});
  ASSERT_EQ(replay.exitCode, 0) << replay.err;
  EXPECT_THAT(replay.out, HasSubstr("ended as the recorded run did"));
  EXPECT_EQ(ComparableReport(folder / "replayed.json"), ComparableReport(folder / "recorded.json"));
  // The weapons file has been written into the new folder too, not merely used during the replay.
  EXPECT_EQ(ReadFile(folder / "fresh/Weapons.json").empty(), false);
}

TEST_F(ReplayTest, AReplayThatLeavesTheRecordedRunFails) {
  // Another seed on a line that still passes its check: the same input now
  // plays another game.
  std::vector<std::string> lines = Lines(ReadFile(recording));
  std::string run = lines[1].substr(0, lines[1].rfind(" ~"));
  // Finds the seed that SetUp passed. Both texts are 6 characters long, so the rest of the line
  // keeps its place.
  run.replace(run.find("seed=9"), 6, "seed=8");
  lines[1] = RecordingFormat::Checked(run);
  std::ofstream(recording, std::ios::binary | std::ios::trunc) << Joined(lines);
  // The file is well formed, so it is played; the difference shows when the end is compared with
  // the recorded one.
  const ProgramRun replay = RunSpindrop({"--headless", "--quiet", "--replay", recording});
  EXPECT_EQ(replay.exitCode, 1);
  EXPECT_THAT(replay.err, HasSubstr("the replay ended differently from the recorded run"));
}

TEST_F(ReplayTest, AReplayNeverPlaysOverADataFolderInUse) {
  // SetUp has played in this folder, so it holds a player's files. The replay must stop before it
  // writes its own data over them.
  const std::string data = folder / "player";
  const std::string before = ReadFile(data + "/Weapons.json");
  const ProgramRun replay =
      RunSpindrop({"--headless", "--quiet", "--replay", recording, "--data-dir", data});
  EXPECT_EQ(replay.exitCode, 1);
  EXPECT_THAT(replay.err, HasSubstr("is not empty"));
  EXPECT_EQ(ReadFile(data + "/Weapons.json"), before);
}

TEST_F(ReplayTest, ShotsArePicturesOfTheFramesAsked) {
  const std::string shots = folder / "shots";
  const ProgramRun replay = RunSpindrop(
      {"--headless", "--quiet", "--replay", recording, "--screenshot", shots, "--shots", "20,250"});
  ASSERT_EQ(replay.exitCode, 0) << replay.err;
  const std::string early = ReadFile(shots + "/frame-20.png");
  const std::string late = ReadFile(shots + "/frame-250.png");
  EXPECT_FALSE(early.empty());
  EXPECT_FALSE(late.empty());
  // Two different pictures show that each was taken at its own frame, not one picture saved under
  // two names.
  EXPECT_NE(early, late);

  // Frame 301 is one past the end of the recording. The run fails rather than leave out a picture
  // that was asked for.
  const ProgramRun past = RunSpindrop(
      {"--headless", "--quiet", "--replay", recording, "--screenshot", shots, "--shots", "20,301"});
  EXPECT_EQ(past.exitCode, 1);
  EXPECT_THAT(past.err, HasSubstr("ended at frame 300"));
}

// Width and height from a PNG's header.
std::pair<int, int> PictureSize(const std::string& png) {
  // Reads four bytes, highest first: 0, 0, 3, 132 give 3 * 256 + 132 = 900. The cast keeps bytes
  // above 127 from counting as negative. The bound on the size makes an empty or short picture
  // give a small wrong number instead of a read past its end.
  const auto word = [&](std::size_t at) {
    int value = 0;
    for (std::size_t i = at; i < at + 4 && i < png.size(); ++i)
      value = value * 256 + static_cast<unsigned char>(png[i]);
    return value;
  };
  // A PNG starts with 8 bytes of signature, then 4 of length and 4 of chunk type, so the width is
  // at byte 16 and the height at byte 20.
  return {word(16), word(20)};
}

// A windowed run's pictures, replayed headless, come at the size its window
// opened with: the bars beside the canvas as the player saw them.
TEST_F(ReplayTest, PicturesOfAWindowedRunTakeTheSizeOfItsWindow) {
  std::vector<std::string> lines = Lines(ReadFile(recording));
  const std::size_t first = FrameLine(lines, 1);
  // Adds a resize to 900 by 700 to the first played frame, as a window would have recorded it. The
  // old check is cut off before the new one is made, or the line would be refused.
  lines[first] = RecordingFormat::Checked(Content(lines[first]) + " z=900,700");
  std::ofstream(recording, std::ios::binary | std::ios::trunc) << Joined(lines);
  const std::string shots = folder / "shots";
  const ProgramRun replay = RunSpindrop(
      {"--headless", "--quiet", "--replay", recording, "--screenshot", shots, "--shots", "30"});
  ASSERT_EQ(replay.exitCode, 0) << replay.err;
  EXPECT_EQ(PictureSize(ReadFile(shots + "/frame-30.png")), std::pair(900, 700));
}

// Killed halfway, a recording run leaves a file that plays up to the last
// frame it wrote.
TEST(RecordTest, AKilledRunLeavesARecordingThatPlays) {
  const char* binary = std::getenv("SPINDROP_BINARY");
  if (!binary) GTEST_SKIP() << "SPINDROP_BINARY is set by CTest";
  TempFolder folder;
  const std::string recording = folder / "killed.rec";
  // Starts the game in the background and looks every 0.05 seconds, up to 600 times or about 30
  // seconds, whether the recording has 200 lines, then kills it. The 36000 seconds of play keep it
  // from finishing first. The wait at the end makes sure that the process is gone before the file
  // is read.
  const std::string command = "'" + std::string(binary) +
                              "' --headless --quiet --autoplay --seed 3 --seconds 36000 "
                              "--data-dir '" +
                              (folder / "data") + "' --record '" + recording +
                              "' & game=$!; "
                              "for wait in $(seq 600); do [ \"$(wc -l < '" +
                              recording +
                              "' 2>/dev/null || echo 0)\" -ge 200 ] && break; sleep 0.05; done; "
                              "kill -9 $game; wait $game";
  // The command has single quotes of its own, so it is quoted as a whole for the outer shell. The
  // redirection hides the shell's note about the killed job.
  std::system(("bash -c " + ShellQuoted(command) + " 2>/dev/null").c_str());
  const std::string text = ReadFile(recording);
  ASSERT_GE(Lines(text).size(), 200u);
  // A closing line would mean that the run ended by itself, and the test would then prove nothing
  // about killed runs.
  EXPECT_EQ(text.find("\nend "), std::string::npos) << "the run was not killed";

  const ProgramRun replay = RunSpindrop({"--headless", "--replay", recording});
  EXPECT_EQ(replay.exitCode, 0) << replay.err;
  EXPECT_THAT(replay.out, HasSubstr("no closing line"));
}

// A run a person drags the pointer in: down, two moves, up, and a move with
// the pointer up, all before frame 2.
class DraggingRunner : public HeadlessRunner {
 public:
  using HeadlessRunner::HeadlessRunner;

 protected:
  void StepEngine() override {
    // One frame is finished at this point, so events applied before the base class steps belong to
    // frame 2.
    if (stats().frames == 1) {
      using Kind = InputEvent::Kind;
      for (const InputEvent& event :
           {InputEvent{Kind::PointerDown, {0, 300}}, InputEvent{Kind::PointerMove, {0, 250}},
            InputEvent{Kind::PointerMove, {0, 200}}, InputEvent{Kind::PointerUp, {0, 200}},
            InputEvent{Kind::PointerMove, {40, 0}}})
        Apply(event);
    }
    HeadlessRunner::StepEngine();
  }
};

// What the game sees of a drag is kept; a pointer moving while it is up
// changes nothing, and is left out.
TEST(RecordTest, ADragIsKeptAndThePointerMovingWhileUpIsNot) {
  TempFolder folder;
  LaunchOptions options = TestOptions(folder);
  options.frames = 3;
  options.recordPath = folder / "drag.rec";
  std::ostringstream out, err;
  DraggingRunner runner(options, out, err, RegisterTestScene);
  ASSERT_EQ(runner.Run(), 0) << err.str();
  const std::vector<std::string> lines = Lines(ReadFile(options.recordPath));
  // The trailing " ~" is the start of the check, so nothing may follow the pointer's release: the
  // move to 40,0 would otherwise stand there as one more token.
  EXPECT_THAT(lines[FrameLine(lines, 2)], HasSubstr(" d=0,300 m=0,250 m=0,200 u=0,200 ~"));
}

TEST(RecordTest, ARecordingThatCannotBeWrittenStopsTheRunBeforeItStarts) {
  TempFolder folder;
  const ProgramRun run = RunSpindrop({"--headless", "--seed", "2", "--frames", "5", "--data-dir",
                                      folder / "data", "--record", folder / "no/such/run.rec"});
  // The folder no/such does not exist, so the recording cannot be opened. The output must not have
  // the summary of frames either, which a finished run prints.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "spindrop: cannot write the recording " + (folder / "no/such/run.rec") + "\n");
  EXPECT_EQ(run.out.find("frames"), std::string::npos) << run.out;
}

// A run that was killed leaves every frame it finished, and no closing line:
// it plays to its last frame and says it never ended.
TEST_F(ReplayTest, ARecordingWithoutItsClosingLinePlaysItsFrames) {
  std::vector<std::string> lines = Lines(ReadFile(recording));
  // Takes away the closing line. With no recorded end to compare with, the replay counts as a
  // success once its 300 frames are played.
  lines.pop_back();
  std::ofstream(recording, std::ios::binary | std::ios::trunc) << Joined(lines);
  const ProgramRun replay = RunSpindrop({"--headless", "--replay", recording});
  ASSERT_EQ(replay.exitCode, 0) << replay.err;
  EXPECT_THAT(replay.out, HasSubstr("300 frames, "));
  EXPECT_THAT(replay.out, HasSubstr("no closing line"));
}

// What is done to a good recording; it returns the line it damaged, counted
// from 0, the line the recording must be refused at.
struct Damage {
  const char* name;
  const char* says;
  std::size_t (*apply)(std::vector<std::string>& lines);
};

// GoogleTest finds this by the type's namespace and prints the name of a failing case instead of
// the raw bytes of its pointers.
void PrintTo(const Damage& damage, std::ostream* os) { *os << damage.name; }

// The parameter comes in as a plain interface, because ReplayTest is already a test class. SetUp
// therefore makes a new recording for each damage, and no case sees another's edits.
class DamagedRecordingTest : public ReplayTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedRecordingTest, IsRefusedAtItsFirstBadLineAndNothingIsPlayed) {
  std::vector<std::string> lines = Lines(ReadFile(recording));
  // The damage must be done before the file is written below. Its index counts from 0 and messages
  // count lines from 1, hence the added one.
  const std::size_t refusedAt = GetParam().apply(lines) + 1;
  std::ofstream(recording, std::ios::binary | std::ios::trunc) << Joined(lines);

  const ProgramRun replay =
      RunSpindrop({"--headless", "--replay", recording, "--report", folder / "replayed.json"});
  EXPECT_EQ(replay.exitCode, 1);
  EXPECT_EQ(replay.err, "spindrop: recording " + recording + ":" + std::to_string(refusedAt) +
                            ": " + GetParam().says + "; nothing was played\n");
  // No output and no report show that the whole recording was checked before any of it was played.
  EXPECT_EQ(replay.out, "");
  EXPECT_FALSE(std::filesystem::exists(folder / "replayed.json"));
}

INSTANTIATE_TEST_SUITE_P(
    Recordings, DamagedRecordingTest,
    ::testing::Values(
        Damage{"CutInALine", "the line is cut short (no end of line)",
               [](std::vector<std::string>& lines) {
                 // Half of the line is kept and everything after it dropped, so the missing line
                 // end is at the end of the file. A later line would otherwise run together with
                 // the cut one.
                 const std::size_t at = FrameLine(lines, 40);
                 lines[at].resize(lines[at].size() / 2);
                 lines.resize(at + 1);
                 return at;
               }},
        Damage{"CutBeforeItsEndOfLine", "the line is cut short (no end of line)",
               [](std::vector<std::string>& lines) {
                 // The content and the check are complete here and just the line end is gone; that
                 // alone must be enough for a refusal.
                 const std::size_t at = FrameLine(lines, 40);
                 lines[at].pop_back();
                 lines.resize(at + 1);
                 return at;
               }},
        Damage{"AChangedByte", "the line fails its check (cut short or changed)",
               [](std::vector<std::string>& lines) {
                 const std::size_t at = FrameLine(lines, 30);
                 // Flips the lowest bit of the second character, turning frame 30 into 31. The old
                 // check stays, so the line fails on it before its number is looked at.
                 lines[at][1] ^= 1;
                 return at;
               }},
        Damage{"AMissingFrame", "frame 30 expected, found '31'",
               [](std::vector<std::string>& lines) {
                 // Every remaining line has a valid check. Frame 31 moves up to the index of frame
                 // 30, so that is where the gap is found.
                 const std::size_t at = FrameLine(lines, 30);
                 lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
                 return at;
               }},
        Damage{"AnotherVersion",
               "recorded by spindrop 0.0.0-other, this is spindrop " SPINDROP_VERSION
               "; only the same version plays a run the same way",
               [](std::vector<std::string>& lines) {
                 // The line passes its check, so the version alone is the reason for the refusal.
                 lines[0] = RecordingFormat::Checked("spindrop-recording 1 0.0.0-other");
                 return std::size_t{0};
               }},
        Damage{"AFileOutsideTheDataFolder", "'../escape.dat' is no file of the game's data folder",
               [](std::vector<std::string>& lines) {
                 // Put in as the first line of player's data, with a valid check, so that it is
                 // refused for a path that climbs out of the folder.
                 lines.insert(lines.begin() + 2, RecordingFormat::Checked("file ../escape.dat b:"));
                 return std::size_t{2};
               }},
        Damage{"AClosingCountThatDisagrees",
               "the closing line's frame count does not match the 300 frames before it",
               [](std::vector<std::string>& lines) {
                 std::string end = Content(lines.back());
                 // The closing line begins with "end " and the count, so the three characters from
                 // position 4 are the 300 that becomes 299.
                 end.replace(4, 3, "299");
                 lines.back() = RecordingFormat::Checked(end);
                 return lines.size() - 1;
               }},
        Damage{"ALineAfterTheClosingOne", "nothing may follow the closing line",
               [](std::vector<std::string>& lines) {
                 // 301 would be the next frame in order and the check is valid, so the line is
                 // refused for its place alone.
                 lines.push_back(RecordingFormat::Checked("301 0.033333335"));
                 return lines.size() - 1;
               }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return info.param.name; });

}  // namespace
}  // namespace spindrop
