/*
 * Ends runs of the program early or without a display and checks what they leave behind. The
 * in-process quit cases give HeadlessRunner a scene whose one object calls Application::Quit, then
 * read the exit code, error stream, frame count and report file. The display case starts the built
 * binary through a shell, because the fallback depends on the process environment, and reads its
 * output back from a temporary folder. The last case passes RunProgram an argument array and looks
 * at the picture it wrote.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "AppTestScene.h"
#include "app/HeadlessRunner.h"
#include "app/Program.h"
#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"

namespace spindrop {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Asks the program to end in its given frame, as a quit control would.
class QuitInFrame : public ComponentOf<QuitInFrame> {
 public:
  explicit QuitInFrame(int frame) : frame_(frame) {}
  void Update() override {
    // The count goes up before the comparison, so with 5 the fifth Update asks to quit. Equality
    // keeps it to a single request, even if more frames follow.
    if (++frames_ == frame_) Application::Quit();
  }

 private:
  int frame_;
  int frames_ = 0;
};

void RegisterQuittingScene(SceneManager& scenes) {
  scenes.Register(0, "Quitting",
                  [](Scene& scene) { scene.CreateObject("Quit").AddComponent<QuitInFrame>(5); });
}

// The frame limit and the script each set how long the run would last without the quit, so a run
// that ignored the request would not stop at 5 frames.
struct QuitCase {
  const char* name;
  const char* script;  // none when null
  std::optional<std::int64_t> frames;
};

// GoogleTest finds this by argument lookup; without it a failing case would be printed as raw
// bytes.
void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.name; }

class QuitRequestTest : public ::testing::TestWithParam<QuitCase> {};

TEST_P(QuitRequestTest, AQuitRequestEndsTheRunCleanlyAfterItsFrame) {
  TempFolder folder;
  LaunchOptions options = TestOptions(folder);
  // Assigned even when empty, so a limit that TestOptions might set does not survive into the
  // cases that want none.
  options.frames = GetParam().frames;
  options.reportPath = folder / "report.json";
  if (GetParam().script) {
    options.scriptPath = folder / "run.script";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before the runner opens it.
    std::ofstream(options.scriptPath) << GetParam().script;
  }
  std::ostringstream out, err;
  HeadlessRunner runner(options, out, err, RegisterQuittingScene);
  EXPECT_EQ(runner.Run(), 0);
  EXPECT_EQ(err.str(), "");
  // The frame that asks is finished and counted: 5, not 4.
  EXPECT_EQ(runner.stats().frames, 5);
  EXPECT_TRUE(std::ifstream(options.reportPath).good());
}

INSTANTIATE_TEST_SUITE_P(
    Runs, QuitRequestTest,
    ::testing::Values(QuitCase{"UntilTheDefaultLimit", nullptr, std::nullopt},
                      QuitCase{"BeforeTheFrameLimit", nullptr, 100},
                      QuitCase{"InAScriptsFrames", "frames 100\n", std::nullopt},
                      QuitCase{"InAScriptsWait", "frames 2\nwait 30\nframes 4\n", std::nullopt}),
    [](const ::testing::TestParamInfo<QuitCase>& info) { return info.param.name; });

std::string ReadFile(const std::string& path) {
  std::ostringstream contents;
  // A file that cannot be opened gives an empty string, so the caller's comparison fails instead
  // of this helper.
  contents << std::ifstream(path).rdbuf();
  return contents.str();
}

class WindowProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so Run can rely on the variable being
    // set.
    if (!std::getenv("SPINDROP_BINARY")) GTEST_SKIP() << "SPINDROP_BINARY is set by CTest";
  }
  int Run(const std::string& environment, const std::string& args) {
    const std::string command = environment + " '" + std::getenv("SPINDROP_BINARY") + "' " + args +
                                " --data-dir '" + (folder / "data") + "' >'" +
                                (folder / "out.txt") + "' 2>'" + (folder / "err.txt") + "'";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code. Death by a signal becomes -1, which no
    // exit code can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  TempFolder folder;
};

// A display that cannot be reached is no display: the run goes on headless.
TEST_F(WindowProgramTest, AnUnreachableDisplayFallsBackToAHeadlessRun) {
  ASSERT_EQ(Run("env -u WAYLAND_DISPLAY DISPLAY=:4242 SDL_VIDEODRIVER=x11", "--frames 3"), 0)
      << ReadFile(folder / "err.txt");
  EXPECT_THAT(ReadFile(folder / "out.txt"),
              StartsWith("spindrop: no display found, running headless with the autoplayer\n"
                         "spindrop: 3 frames"));
}

TEST(HeadlessPicturesTest, AHeadlessRunWithScreenshotsDrawsOffscreen) {
  TempFolder folder;
  // The slash binds tighter than the plus, so the path is joined first and the option name put
  // before it. Both strings must outlive argv, which only points into them.
  const std::string shots = "--screenshot=" + folder / "shots";
  const std::string data = "--data-dir=" + folder / "data";
  const char* argv[] = {"spindrop", "--headless",  "--quiet",   "--frames",
                        "2",        shots.c_str(), data.c_str()};
  std::ostringstream out, err;
  // The 7 has to match the number of entries in argv.
  ASSERT_EQ(RunProgram(7, argv, out, err), 0) << err.str();
  EXPECT_THAT(ReadFile(folder / "shots/final.png"), StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace spindrop
