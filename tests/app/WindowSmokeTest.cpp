/*
 * Drives the built binary as a person would, in a window on a virtual X display, with xdotool
 * sending the keys, clicks and window moves. A test composes one shell session that starts the
 * game in the background, waits for its window, acts on it and waits for the game to end. It then
 * judges the reports, pictures and text left in a temporary folder. Click positions come from
 * building the main scene in this process and mapping the Play button to window pixels. Without
 * SPINDROP_BINARY the tests skip, but without the X tools they fail.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "AppTestScene.h"
#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasViewport.h"
#include "scenes/SceneCatalog.h"
#include "scenes/main/MainScene.h"

namespace spindrop {
namespace {

// No test passes a window size, so these must equal the size the program picks by itself on a
// large enough screen. They serve both to place the click and to check the screenshot.
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;

bool OnPath(const std::string& tool) {
  // The shell's own lookup exits with 0 when it finds the tool; its output is thrown away.
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Where the menu's Play button sits in the default window, in window pixels.
Vec2 PlayButtonPixel() {
  EngineSettings settings;
  settings.memoryPrefs = true;
  Engine engine(settings);
  RegisterScenes(engine.scenes(), SceneList::Game, {});
  // The scene has to be loaded before the search, since registering only stores how to build it.
  engine.scenes().LoadNow(0);
  GameObject* play = engine.scenes().active().Find("Canvas/Menu/Play");
  // Negative coordinates mean the button was not found; callers assert on x before they use the
  // point.
  if (!play) return {-1.0f, -1.0f};
  return CanvasViewport(kWindowWidth, kWindowHeight).CanvasToPixel(play->transform().position());
}

std::string ReadFile(const std::string& path) {
  // An unreadable file gives an empty string, which the checks on its contents then reject.
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// How many different colours a coarse sample of the picture holds.
int DistinctColours(SDL_Surface* picture) {
  // Converting first makes each pixel four bytes whatever format the picture was loaded in, which
  // the x * 4 offset and the 32-bit read depend on. The picture must not be null.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
  std::set<Uint32> colours;
  const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
  // Every eighth pixel both ways: a 540 x 960 picture gives 68 x 120 = 8160 samples. Rows are
  // stepped by pitch because SDL may pad them beyond four bytes a pixel.
  for (int y = 0; y < rgba->h; y += 8)
    for (int x = 0; x < rgba->w; x += 8)
      colours.insert(*reinterpret_cast<const Uint32*>(pixels + y * rgba->pitch + x * 4));
  // Only the converted copy is freed here; the caller still owns the picture.
  SDL_FreeSurface(rgba);
  return static_cast<int>(colours.size());
}

// The real program in a window on a virtual display: a person's click on
// Play (after Escape has closed the calendar that opens with the menu), a few
// presses of space, and the picture of the last frame.
TEST(WindowSmokeTest, ClickingPlayAndPressingSpacePlaysInAWindow) {
  const char* binary = std::getenv("SPINDROP_BINARY");
  if (!binary) GTEST_SKIP() << "SPINDROP_BINARY is set by CTest";
  ASSERT_TRUE(OnPath("xvfb-run") && OnPath("xdotool"))
      << "the window test needs xvfb-run and xdotool (.ci/install-deps installs them)";
  const Vec2 play = PlayButtonPixel();
  ASSERT_GE(play.x, 0.0f) << "no Canvas/Menu/Play in the main scene";

  TempFolder folder;
  const std::string report = folder / "report.json";
  std::ostringstream session;
  // The ampersand puts the game in the background and $! keeps its process id for the final wait.
  // The search blocks until a visible window exists, so no key is sent too early. The actions must
  // fit in the 16 seconds: 2 + 1 + 6 seconds of sleep and 12 presses 0.4 seconds apart come to
  // about 13.8.
  session << "'" << binary << "' --seconds 16 --seed 4 --data-dir '" << (folder / "data")
          << "' --screenshot '" << folder.path().string() << "' --report '" << report
          << "' & game=$!; "
          << "window=$(xdotool search --sync --onlyvisible --name Spindrop | head -n 1); "
          << "sleep 2; xdotool key --window \"$window\" Escape; sleep 1; xdotool mousemove "
             "--window \"$window\" "
          << static_cast<int>(play.x) << " " << static_cast<int>(play.y) << " click 1; "
          << "sleep 6; xdotool key --window \"$window\" --repeat 12 --delay 400 space; "
          << "wait $game";
  // The session is quoted as a whole so that its variables expand in the inner bash and not in the
  // outer shell. The 800 x 1100 screen has room for the 540 x 960 window, and -a picks a free
  // display number so that parallel runs do not collide. The redirection stands outside the quotes
  // and catches what the game, xdotool and xvfb-run print.
  const std::string command = "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 800x1100x24' " +
                              std::string("bash -c ") + ShellQuoted(session.str()) + " >" +
                              ShellQuoted(folder / "out.txt") + " 2>&1";
  const int status = std::system(command.c_str());
  // The session ends with the wait, so its status is the game's own exit code, passed on by bash
  // and xvfb-run.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(folder / "out.txt");

  const auto json = nlohmann::json::parse(ReadFile(report));
  // An absent counter reads as 0 and fails with the message. The two counters tell a click that
  // missed Play from presses of space that did nothing.
  EXPECT_GE(json["counters"].value("targetsSpawned", 0), 1) << "the click did not start a game";
  EXPECT_GE(json["counters"].value("throws", 0), 1) << "space threw nothing";

  // The loaded surface belongs to this test and is freed at the end. The null check must come
  // before its size is read.
  SDL_Surface* picture = IMG_Load((folder / "final.png").c_str());
  ASSERT_NE(picture, nullptr) << IMG_GetError();
  EXPECT_EQ(picture->w, kWindowWidth);
  EXPECT_EQ(picture->h, kWindowHeight);
  EXPECT_GT(DistinctColours(picture), 50) << "the last frame is blank";
  SDL_FreeSurface(picture);
}

// The report as two runs can share it: without the wall-clock figures.
nlohmann::json ComparableReport(const std::string& path) {
  nlohmann::json report = nlohmann::json::parse(ReadFile(path));
  // These two depend on how fast the machine ran. Everything else stays in, so a new field that
  // varies between runs would break the replay comparison.
  report.erase("wallSeconds");
  report.erase("framesPerSecond");
  return report;
}

// A person plays a recorded game in a window, with the real clock's uneven
// frames; the recording plays again in a window at its pace and headless as
// fast as it goes, and both end exactly as the person's game did.
TEST(WindowSmokeTest, ARecordedWindowedRunReplaysToTheSameReport) {
  const char* binary = std::getenv("SPINDROP_BINARY");
  if (!binary) GTEST_SKIP() << "SPINDROP_BINARY is set by CTest";
  ASSERT_TRUE(OnPath("xvfb-run") && OnPath("xdotool"));
  const Vec2 play = PlayButtonPixel();
  ASSERT_GE(play.x, 0.0f) << "no Canvas/Menu/Play in the main scene";

  TempFolder folder;
  const std::string recording = folder / "game.rec";
  const std::string program = "'" + std::string(binary) + "' ";
  std::ostringstream session;
  // Here the sleeps take 6 seconds and the 8 presses about 2.8, within the 10 recorded. The &&
  // starts the replay only after a game that exited with 0; otherwise the game's failing status
  // ends the session. The replay is given no seed, length or data folder, so those do not come
  // from its command line.
  session << program << "--seconds 10 --seed 6 --data-dir '" << (folder / "data") << "' --record '"
          << recording << "' --report '" << (folder / "played.json") << "' & game=$!; "
          << "window=$(xdotool search --sync --onlyvisible --name Spindrop | head -n 1); "
          << "sleep 2; xdotool key --window \"$window\" Escape; sleep 1; xdotool mousemove "
             "--window \"$window\" "
          << static_cast<int>(play.x) << " " << static_cast<int>(play.y) << " click 1; "
          << "sleep 3; xdotool key --window \"$window\" --repeat 8 --delay 350 space; "
          << "wait $game && " << program << "--replay '" << recording << "' --report '"
          << (folder / "in-window.json") << "'";
  const std::string command = "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 800x1100x24' " +
                              std::string("bash -c ") + ShellQuoted(session.str()) + " >" +
                              ShellQuoted(folder / "out.txt") + " 2>&1";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(folder / "out.txt");
  // Exit code 0 alone does not show that the replay matched; this line of output is the program's
  // own verdict.
  EXPECT_NE(ReadFile(folder / "out.txt").find("ended as the recorded run did"), std::string::npos)
      << ReadFile(folder / "out.txt");

  // This replay runs outside xvfb-run, straight from the test, and also asks for a picture at
  // frame 200.
  const std::string headless = program + "--headless --quiet --replay '" + recording +
                               "' --report '" + (folder / "headless.json") + "' --screenshot '" +
                               folder.path().string() + "' --shots 200 2>&1";
  status = std::system(headless.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  const nlohmann::json played = ComparableReport(folder / "played.json");
  // Guards the comparisons below: two games in which nothing was thrown could agree without
  // proving much.
  EXPECT_GE(played["counters"].value("throws", 0), 1) << "the person threw nothing";
  // JSON equality compares all remaining fields and nested values, not only the counters.
  EXPECT_EQ(ComparableReport(folder / "in-window.json"), played);
  EXPECT_EQ(ComparableReport(folder / "headless.json"), played);
  SDL_Surface* picture = IMG_Load((folder / "frame-200.png").c_str());
  ASSERT_NE(picture, nullptr) << IMG_GetError();
  EXPECT_GT(DistinctColours(picture), 50) << "frame 200 is blank";
  SDL_FreeSurface(picture);
}

// On a laptop-sized screen the window opens whole and on screen, in 9:16, and
// the next run puts it back where the player moved it; on the machine's own
// sound (none, on a server) it keeps quiet.
TEST(WindowSmokeTest, TheWindowFitsASmallScreenAndComesBackWhereItWasLeft) {
  const char* binary = std::getenv("SPINDROP_BINARY");
  if (!binary) GTEST_SKIP() << "SPINDROP_BINARY is set by CTest";
  ASSERT_TRUE(OnPath("xvfb-run") && OnPath("xdotool"));
  TempFolder folder;
  // Used twice in one session with the same data folder, so the second launch can read what the
  // first one saved. Each use sets game and window anew.
  const std::string run =
      "'" + std::string(binary) + "' --seconds 4 --data-dir '" + (folder / "data") +
      "' & game=$!; " +
      "window=$(xdotool search --sync --onlyvisible --name Spindrop | head -n 1); "
      "sleep 1; ";
  std::ostringstream session;
  // The geometry is written before the move, so first.txt holds the position the program chose.
  // The first game must have exited before the second starts, because a running copy on the same
  // folder makes a new one refuse to run.
  session << run << "xdotool getwindowgeometry --shell \"$window\" > first.txt; "
          << "xdotool windowmove --sync \"$window\" 120 50; wait $game; " << run
          << "xdotool getwindowgeometry --shell \"$window\" > second.txt; wait $game";
  // The cd lets the session use plain file names. Unlike the tests above, no dummy audio driver is
  // set, so the program really searches for the machine's sound and the check on ALSA messages
  // means something.
  const std::string command = "cd " + ShellQuoted(folder.path().string()) +
                              " && xvfb-run -a -s '-screen 0 1366x768x24' " + "bash -c " +
                              ShellQuoted(session.str()) + " >out.txt 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(folder / "out.txt");

  // Reads one number from NAME=value lines: for "Y" in "X=120\nY=50" it finds "Y=" and converts
  // from there, stopping at the first character that is not a digit. An absent name gives -1,
  // which fails the position checks.
  const auto value = [](const std::string& shell, const std::string& name) {
    const std::size_t at = shell.find(name + "=");
    return at == std::string::npos ? -1 : std::stoi(shell.substr(at + name.size() + 1));
  };
  const std::string first = ReadFile(folder / "first.txt");
  EXPECT_GE(value(first, "Y"), 40) << "room for a title bar\n" << first;
  // The bottom edge may reach 728 at most, so with Y at 40 the window can be 688 high.
  EXPECT_LE(value(first, "Y") + value(first, "HEIGHT"), 768 - 40) << first;
  // Whole pixels seldom give an exact ratio, hence the tolerance of 2. A width of 387 asks for a
  // height of 688.
  EXPECT_NEAR(value(first, "WIDTH") * 16.0 / 9.0, value(first, "HEIGHT"), 2.0) << first;
  // Whatever sound the machine has, the search for it says nothing on its own.
  EXPECT_EQ(ReadFile(folder / "out.txt").find("ALSA lib"), std::string::npos)
      << ReadFile(folder / "out.txt");
  const std::string second = ReadFile(folder / "second.txt");
  EXPECT_EQ(value(second, "X"), 120) << second;
  EXPECT_EQ(value(second, "Y"), 50) << second;
  // Moving the window must not change its size on the next run.
  EXPECT_EQ(value(second, "HEIGHT"), value(first, "HEIGHT")) << second;
}

// A second copy on the running window's folder is refused, and the window it
// finds there comes forward; the window run leaves the game's icon for the
// reminder in the folder.
TEST(WindowSmokeTest, ASecondCopyBringsTheRunningWindowForward) {
  const char* binary = std::getenv("SPINDROP_BINARY");
  if (!binary) GTEST_SKIP() << "SPINDROP_BINARY is set by CTest";
  ASSERT_TRUE(OnPath("xvfb-run") && OnPath("xdotool"));
  TempFolder folder;
  // Quoted for the inner bash here; the whole session is quoted once more for the outer shell, so
  // the two layers peel off in turn.
  const std::string game = ShellQuoted(binary), data = ShellQuoted(folder / "data");
  // The search holds the second launch back until the first copy has a window. The echo must
  // directly follow that launch, since $? holds only the last command's status. The session itself
  // ends with the first copy's status, so the refusal does not count as a failure.
  const std::string session = game + " --seconds 4 --data-dir " + data + " & first=$!; " +
                              "xdotool search --sync --onlyvisible --name Spindrop >/dev/null; " +
                              game + " --headless --frames 3 --data-dir " + data +
                              " 2>second.txt; echo $? >second.rc; " + "wait $first";
  const std::string command = "cd " + ShellQuoted(folder.path().string()) +
                              " && xvfb-run -a -s '-screen 0 1366x768x24' bash -c " +
                              ShellQuoted(session) + " >out.txt 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(folder / "out.txt");

  // The newline comes from echo.
  EXPECT_EQ(ReadFile(folder / "second.rc"), "1\n");
  EXPECT_NE(ReadFile(folder / "second.txt").find("already running"), std::string::npos)
      << ReadFile(folder / "second.txt");
  // The log lies in the shared data folder, and this message shows that the running copy noticed
  // the second one.
  EXPECT_NE(ReadFile(folder / "data/spindrop.log").find("this window comes to the front"),
            std::string::npos);
  SDL_Surface* icon = IMG_Load((folder / "data/notification1icon.png").c_str());
  ASSERT_NE(icon, nullptr) << IMG_GetError();
  EXPECT_EQ(icon->w, 128);
  // A 128-pixel square gives 16 x 16 = 256 samples, far fewer than a whole frame, so the bar is
  // lower than the 50 used there.
  EXPECT_GT(DistinctColours(icon), 2) << "the icon is painted, not blank";
  SDL_FreeSurface(icon);
}

}  // namespace
}  // namespace spindrop
