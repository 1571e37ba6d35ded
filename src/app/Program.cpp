#include "app/Program.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <system_error>
#include <variant>

#include "app/BalanceRunner.h"
#include "app/ClipExport.h"
#include "app/HeadlessRunner.h"
#include "app/LaunchOptions.h"
#include "app/Recording.h"
#include "app/RecordingReader.h"
#include "app/ScratchFolder.h"
#include "app/WindowRunner.h"
#include "content/art/GameSprites.h"
#include "platform/Engine.h"
#include "platform/common/Log.h"
#include "platform/common/SdlFunctions.h"
#include "platform/render/DeferredRenderBackend.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/services/EventLogFile.h"
#include "platform/services/LocalNotifications.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Files.h"
#include "platform/storage/InstanceLock.h"

namespace spindrop {

namespace {

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return false;
}

// The game's window; null, with one line, when there is no display to open it on.
std::unique_ptr<WindowRunner> OpenWindow(const LaunchOptions& options, std::ostream& out,
                                         std::ostream& err) {
  std::unique_ptr<WindowRunner> window;
  if (HasDisplay()) window = WindowRunner::Open(options, out, err);
  if (!window && !options.quiet)
    out << "spindrop: no display found, running headless"
        << (options.scriptPath.empty() && options.replayPath.empty() ? " with the autoplayer" : "")
        << "\n";
  return window;
}

// Scripts and --screenshot take pictures: those runs draw offscreen, a
// replay of a windowed run at the size its window opened with, from the first
// picture on (a script may take none). Others draw nothing, so they run as
// fast as the machine allows.
void DrawOffscreenIfPicturesAreWanted(HeadlessRunner& runner, const LaunchOptions& options,
                                      const Recording* replay) {
  if (options.screenshotDir.empty() && options.scriptPath.empty()) return;
  const auto window = replay ? replay->OpeningWindowSize() : std::nullopt;
  runner.engine().SetRenderBackend(
      std::make_unique<DeferredRenderBackend>([window]() -> std::unique_ptr<RenderBackend> {
        return window
                   ? SdlRenderBackend::CreateOffscreen(GameSprites(), window->first, window->second)
                   : SdlRenderBackend::CreateOffscreen(GameSprites());
      }));
}

int RunHeadless(LaunchOptions options, std::ostream& out, std::ostream& err,
                std::shared_ptr<const Recording> replay) {
  // Nobody sits at the screen to close an advertisement; a replay closes them
  // as the recorded run did.
  if (!options.sceneOptions.ads.viewer && !replay)
    options.sceneOptions.ads.viewer = AdShowResult::Finished;
  HeadlessRunner runner(options, out, err);
  DrawOffscreenIfPicturesAreWanted(runner, options, replay.get());
  runner.SetReplay(std::move(replay));
  return runner.Run();
}

// Settles the data folder and makes it; false (with one line) when it cannot be.
bool PrepareDataFolder(LaunchOptions& options, std::ostream& err) {
  if (options.dataDir.empty()) options.dataDir = DefaultDataFolder();
  std::error_code error;
  std::filesystem::create_directories(options.dataDir, error);
  if (!error && !std::filesystem::is_directory(options.dataDir, error))
    error = std::make_error_code(std::errc::not_a_directory);
  if (!error) return true;
  err << "spindrop: cannot use data folder " << options.dataDir << ": " << error.message() << "\n";
  return false;
}

// One line a notification: fire time, title, text.
int ListNotifications(const std::string& dataFolder, std::ostream& out) {
  const std::vector<ScheduledNotification> schedule = LocalNotifications::ReadSchedule(dataFolder);
  if (schedule.empty()) out << "No notifications are scheduled.\n";
  for (const ScheduledNotification& notification : schedule)
    out << DateTimeText(notification.fireTime) << "  " << notification.title << "  "
        << notification.text << "\n";
  return 0;
}

// The data folder is this copy's alone while it runs. A second copy on it
// says so (in a message box too, when it would have opened a window), asks
// the running copy to come to the front and leaves the folder as it was.
std::unique_ptr<InstanceLock> HoldDataFolder(const LaunchOptions& options, std::ostream& err) {
  std::unique_ptr<InstanceLock> lock;
  try {
    lock = InstanceLock::Take(options.dataDir);
  } catch (const std::exception& error) {
    err << "spindrop: " << error.what() << "\n";
    return nullptr;
  }
  if (lock) return lock;
  err << "spindrop: the game is already running on the data folder " << options.dataDir
      << "; this copy exits and leaves it alone\n";
  const SdlFunctions* sdl = !options.headless && HasDisplay() ? FindSdl() : nullptr;
  if (sdl)
    sdl->ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Spindrop",
                              "Spindrop is already running.\n\nThis copy closes; the open game "
                              "comes to the front.",
                              nullptr);
  InstanceLock::AskHolderToShow(options.dataDir);
  return nullptr;
}

// The run in its data folder: in a window, or headless where asked or where
// no window opens.
int RunInDataFolder(LaunchOptions& options, std::ostream& out, std::ostream& err,
                    std::shared_ptr<const Recording> replay) {
  if (!PrepareDataFolder(options, err)) return 1;
  // Listing reads the schedule alone, so it may run beside the game.
  std::unique_ptr<InstanceLock> lock;
  if (!options.listNotifications) {
    lock = HoldDataFolder(options, err);
    if (!lock) return 1;
  }
  InitLogging(options.dataDir, options.quiet);
  if (options.listNotifications) return ListNotifications(options.dataDir, out);
  if (const int removed = AtomicFile::RemoveLeftovers(options.dataDir))
    Debug::Log("Removed " + std::to_string(removed) + " temporary file(s) left by a killed run");
  try {
    if (!options.headless) {
      if (auto window = OpenWindow(options, out, err)) {
        window->SetReplay(replay);
        return window->Run();
      }
      options.headless = true;
      // Nobody sits at a screen to play, so the bot does, unless a script or
      // a recording drives the run.
      if (options.scriptPath.empty() && !replay) options.autoplay = true;
    }
    return RunHeadless(options, out, err, std::move(replay));
  } catch (const std::exception& error) {
    err << "spindrop: " << error.what() << "\n";
    return 1;
  }
}

// A replay starts from a fresh data folder, so nobody's progress is played
// over: the one given must be new or empty.
bool FreshFolder(const std::string& given, std::ostream& err) {
  std::error_code error;
  if (!std::filesystem::exists(given, error) || std::filesystem::is_empty(given, error))
    return true;
  err << "spindrop: a replay starts from a fresh data folder; " << given << " is not empty\n";
  return false;
}

// Plays a recording again from the data it was recorded from, in a fresh
// folder; one made for it goes afterwards.
int RunReplay(LaunchOptions options, std::ostream& out, std::ostream& err) {
  RecordingReader::Result read = RecordingReader::Read(options.replayPath);
  if (const auto* bad = std::get_if<RecordingReader::Error>(&read)) {
    err << "spindrop: recording " << options.replayPath;
    if (bad->line > 0) err << ":" << bad->line;
    err << ": " << bad->message << "; nothing was played\n";
    return 1;
  }
  auto recording = std::make_shared<const Recording>(std::move(std::get<Recording>(read)));
  if (!options.dataDir.empty() && !FreshFolder(options.dataDir, err)) return 1;
  std::optional<ScratchFolder> scratch;
  try {
    if (options.dataDir.empty()) options.dataDir = scratch.emplace().path();
  } catch (const std::exception& error) {
    err << "spindrop: no data folder for the replay: " << error.what() << "\n";
    return 1;
  }
  try {
    std::filesystem::create_directories(options.dataDir);
    recording->data.RestoreInto(options.dataDir);
  } catch (const std::exception& error) {
    err << "spindrop: cannot lay out the recorded data in " << options.dataDir << ": "
        << error.what() << "\n";
    return 1;
  }
  recording->run.ApplyTo(options);
  return RunInDataFolder(options, out, err, recording);
}

}  // namespace

int RunProgram(int argc, const char* const argv[], std::ostream& out, std::ostream& err) {
  CommandLine commandLine = CommandLine::Parse(argc, argv);
  if (!commandLine.options) {
    (commandLine.exitCode ? err : out) << commandLine.output;
    return commandLine.exitCode;
  }
  LaunchOptions& options = *commandLine.options;
  if (!options.exportClipsDir.empty()) return ExportClips(options.exportClipsDir, out, err);
  // Its games play in fresh folders of their own: the player's stays untouched.
  if (options.balanceGames) return BalanceRunner(options, out, err).Run();
  if (!options.replayPath.empty()) return RunReplay(options, out, err);
  return RunInDataFolder(options, out, err, nullptr);
}

}  // namespace spindrop
