#include "app/HeadlessRunner.h"

#include <chrono>
#include <ostream>

#include "app/ScriptDriver.h"
#include "platform/Engine.h"
#include "platform/common/RunCounters.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Files.h"
#include "platform/storage/PrefStore.h"
#include "platform/time/LocalClock.h"

namespace spindrop {

namespace {

EngineSettings SettingsFor(const LaunchOptions& options) {
  EngineSettings settings;
  settings.seed = options.seed;
  settings.dataDir = options.dataDir;
  settings.memoryPrefs = options.memoryPrefs;
  settings.network = options.network;
  // A windowed run has a desktop to show notifications on.
  settings.desktopNotifications = !options.headless;
  return settings;
}

// While it lives, a run that steps simulated time shows the reward timers a
// wall clock that follows it, so a seed and a script give the same run every
// time and waiting out a timer takes simulated seconds.
class SimulatedWallClock {
 public:
  SimulatedWallClock(const Engine& engine, bool realTime) : active_(!realTime) {
    if (active_)
      LocalClock::SetSource([&engine, start = LocalClock::Now()] {
        return start.AddSeconds(engine.clock().unscaledTime);
      });
  }
  ~SimulatedWallClock() {
    if (active_) LocalClock::SetSource({});
  }
  SimulatedWallClock(const SimulatedWallClock&) = delete;
  SimulatedWallClock& operator=(const SimulatedWallClock&) = delete;

 private:
  bool active_;
};

}  // namespace

HeadlessRunner::HeadlessRunner(LaunchOptions options, std::ostream& out, std::ostream& err,
                               SceneSetup setup)
    : options_(std::move(options)),
      out_(out),
      err_(err),
      setup_(std::move(setup)),
      engine_(std::make_unique<Engine>(SettingsFor(options_))),
      autoplayer_(BotSkill(options_.botSkill, options_.seed)) {
  stats_.seed = options_.seed;
}

HeadlessRunner::~HeadlessRunner() = default;

int HeadlessRunner::Run() {
  const auto started = std::chrono::steady_clock::now();
  RunCounters::Reset();
  if (setup_)
    setup_(engine_->scenes());
  else
    RegisterScenes(engine_->scenes(), options_.sceneList, options_.sceneOptions);
  engine_->scenes().LoadNow(0);
  engine_->SetFrameDrawing(DrawingOfRun());
  const SimulatedWallClock wallClock(*engine_, FollowsRealTime());

  auto outcome = ScriptDriver::Outcome::Ended;
  if (!options_.scriptPath.empty()) {
    ScriptDriver driver(
        *engine_, [this] { return StepFrame(); }, out_, ScreenshotFolder(options_.screenshotDir));
    outcome = driver.RunFile(options_.scriptPath, err_);
  }
  if (outcome == ScriptDriver::Outcome::Failed) return 1;
  // A script is the whole run unless a limit was asked for as well.
  if (outcome == ScriptDriver::Outcome::Ended && (options_.scriptPath.empty() || HasLimit()))
    RunToLimit();

  stats_.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return Finish() ? 0 : 1;
}

bool HeadlessRunner::StepFrame() {
  if (Ended()) return false;
  if (options_.autoplay) autoplayer_.BeforeFrame();
  StepEngine();
  ++stats_.frames;
  stats_.simulatedSeconds += engine_->clock().unscaledDeltaTime;
  return true;
}

void HeadlessRunner::StepEngine() { engine_->StepFixed(); }

FrameDrawing HeadlessRunner::DrawingOfRun() const {
  return options_.screenshotDir.empty() ? FrameDrawing::OnlyWhenAsked
                                        : FrameDrawing::WhenAPictureMayFollow;
}

bool HeadlessRunner::Ended() const {
  return Closed() || GameOver() || engine_->app().quitRequested();
}

bool HeadlessRunner::LimitReached() const {
  if (options_.frames) return stats_.frames >= *options_.frames;
  const std::optional<double> seconds = options_.seconds ? options_.seconds : DefaultSeconds();
  // The margin absorbs the rounding of summed float steps.
  return seconds && stats_.simulatedSeconds >= *seconds - 1e-6;
}

void HeadlessRunner::RunToLimit() {
  while (!LimitReached() && StepFrame()) {
  }
}

bool HeadlessRunner::Finish() {
  SceneManager& scenes = engine_->scenes();
  stats_.scene = scenes.HasActive() ? scenes.active().name() : "";
  if (!options_.quiet) out_ << RunReport::Summary(stats_);

  bool written = true;
  if (const std::string& lost = engine_->prefs().writeFailure(); !lost.empty()) {
    err_ << "spindrop: " << lost << "\n";
    written = false;
  }
  if (!options_.screenshotDir.empty()) {
    try {
      engine_->DrawPutOffFrame();
      ScreenshotFolder(options_.screenshotDir).Save(engine_->renderer(), kFinalScreenshot);
    } catch (const std::exception& error) {
      err_ << "spindrop: " << error.what() << "\n";
      written = false;
    }
  }
  if (!options_.reportPath.empty() &&
      !Files::WriteAll(options_.reportPath,
                       RunReport::Json(stats_, engine_->prefs()).dump(2) + "\n")) {
    err_ << "spindrop: cannot write the report " << options_.reportPath << "\n";
    written = false;
  }
  return written;
}

}  // namespace spindrop
