/*
 * Plays one run by stepping the engine frame by frame, then turns its end state into a summary,
 * pictures, a report and an exit code. The script and the limit loop both advance through
 * StepFrame, so they share one frame count in stats_. A recorder notes the input and step of each
 * frame, and a replay feeds them back in place of the fixed step. Set-up order matters: recorder,
 * wall clock, first scene, then frames.
 */
#include "app/HeadlessRunner.h"

#include <algorithm>
#include <chrono>
#include <ostream>

#include "app/DataSnapshot.h"
#include "app/Recording.h"
#include "app/RecordingFormat.h"
#include "app/RecordingWriter.h"
#include "app/RunWallClock.h"
#include "app/ScriptDriver.h"
#include "gameflow/GameControl.h"
#include "platform/Engine.h"
#include "platform/common/RunCounters.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/storage/Files.h"
#include "platform/storage/PrefStore.h"
#include "platform/ui/Input.h"

namespace spindrop {

namespace {

// What closing the window during a game asks.
constexpr const char* kQuitQuestion = "Canvas/PausePanel/Quit";

EngineSettings SettingsFor(const LaunchOptions& options) {
  EngineSettings settings;
  settings.seed = options.seed;
  settings.dataDir = options.dataDir;
  settings.memoryPrefs = options.memoryPrefs;
  settings.network = options.network;
  settings.desktopNotifications = options.DesktopNotifications();
  return settings;
}

// What a replay must end with: the report without the wall-clock figures,
// which no two runs share.
std::uint32_t ReportCheck(nlohmann::ordered_json report) {
  // The report comes in by value, so erasing these keys leaves the caller's copy whole for the
  // file.
  report.erase("wallSeconds");
  report.erase("framesPerSecond");
  return RecordingFormat::Check(report.dump());
}

}  // namespace

// The members below read options_, not the parameter, which has been moved from by then. This
// relies on options_ being declared before engine_ and autoplayer_.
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
  // The counters belong to no engine, so without this a second run in the same process would start
  // from the first one's counts.
  RunCounters::Reset();
  if (setup_)
    setup_(engine_->scenes());
  else
    RegisterScenes(engine_->scenes(), options_.sceneList, options_.sceneOptions);
  // Comes before the first scene loads, so the snapshot holds the player's data as it was before
  // any scene code could change it.
  if (!StartRecording()) return 1;
  wallClock_ =
      std::make_unique<RunWallClock>(*engine_, FollowsRealTime(), recorder_.get(), replay_.get());
  engine_->scenes().LoadNow(0);
  engine_->SetFrameDrawing(DrawingOfRun());
  // Loading the scene counts as frame 0 with no step; the first stepped frame is therefore number
  // 1, in recordings and replays alike.
  if (recorder_) recorder_->EndFrame(0, 0.0f);

  auto outcome = ScriptDriver::Outcome::Ended;
  if (!options_.scriptPath.empty()) {
    ScriptDriver driver(
        *engine_, [this] { return StepFrame(); }, out_, ScreenshotFolder(options_.screenshotDir));
    outcome = driver.RunFile(options_.scriptPath, err_);
  }
  // Leaves without Finish, so a failed script gives no summary, report or final picture.
  if (outcome == ScriptDriver::Outcome::Failed) {
    wallClock_.reset();
    return 1;
  }
  // A script is the whole run unless a limit was asked for as well.
  if (outcome == ScriptDriver::Outcome::Ended && (options_.scriptPath.empty() || HasLimit()))
    RunToLimit();

  stats_.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // The wall clock must outlive Finish, which asks it for a stray frame when judging a replay.
  const bool finished = Finish();
  wallClock_.reset();
  return finished ? 0 : 1;
}

bool HeadlessRunner::StartRecording() {
  if (options_.recordPath.empty()) return true;
  try {
    recorder_ = std::make_unique<RecordingWriter>(
        options_.recordPath, Recording::Run::Of(options_),
        DataSnapshot::Take(engine_->prefs(), engine_->settings().dataDir));
  } catch (const std::exception& error) {
    err_ << "spindrop: " << error.what() << "\n";
    return false;
  }
  return true;
}

bool HeadlessRunner::StepFrame() {
  if (Ended()) return false;
  // The autoplayer acts before the step so that its taps belong to this frame. The count rises
  // only after the step, so the recorder and the picture below both see the number of the frame
  // just played.
  if (options_.autoplay) autoplayer_.BeforeFrame();
  StepEngine();
  ++stats_.frames;
  stats_.simulatedSeconds += engine_->clock().unscaledDeltaTime;
  if (recorder_) recorder_->EndFrame(stats_.frames, engine_->clock().unscaledDeltaTime);
  TakeShot();
  return true;
}

std::string HeadlessRunner::ShotName(std::int64_t frame) {
  return "frame-" + std::to_string(frame) + ".png";
}

void HeadlessRunner::TakeShot() {
  const auto& shots = options_.shots;
  if (std::find(shots.begin(), shots.end(), stats_.frames) == shots.end()) return;
  try {
    engine_->DrawPutOffFrame();
    ScreenshotFolder(options_.screenshotDir).Save(engine_->renderer(), ShotName(stats_.frames));
  } catch (const std::exception& error) {
    // A failed picture does not stop the run; the first message is kept and Finish turns it into
    // exit code 1.
    if (shotFailure_.empty()) shotFailure_ = error.what();
  }
}

void HeadlessRunner::StepEngine() {
  if (replay_)
    StepReplayedFrame();
  else
    engine_->StepFixed();
}

void HeadlessRunner::StepReplayedFrame() {
  // The count still stands at the last finished frame, hence the + 1: at 0 frames this plays entry
  // 1. There must be a recorded frame left, which LimitReached sees to in RunToLimit.
  const Recording::Frame& frame = replay_->frames[static_cast<std::size_t>(stats_.frames + 1)];
  // Input is queued before the step so that the frame handles it as the recorded one did.
  for (const InputEvent& event : frame.input) Apply(event);
  engine_->Step(frame.deltaTime);
}

std::optional<float> HeadlessRunner::ReplayedStep(std::int64_t frame) const {
  // Frame 0 is the scene load and has no step of its own, so it gives none, like a frame past the
  // end.
  if (!replay_ || frame < 1 || frame > replay_->frameCount()) return std::nullopt;
  return replay_->frames[static_cast<std::size_t>(frame)].deltaTime;
}

void HeadlessRunner::Apply(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  InputState& input = engine_->input();
  // A pointer that is up moves nothing the game sees; those moves are not kept.
  const bool seen = event.kind != Kind::PointerMove || input.pointerDownQueued();
  // Noted before it is applied, and whatever its kind, so a replay passes the same event through
  // this same switch. A move with the pointer up is still queued below; it just stays out of the
  // recording.
  if (recorder_ && seen) recorder_->NoteInput(event);
  switch (event.kind) {
    case Kind::PointerDown:
      return input.QueuePointerDown(event.at);
    case Kind::PointerMove:
      return input.QueuePointerMove(event.at);
    case Kind::PointerUp:
      return input.QueuePointerUp(event.at);
    case Kind::Wheel:
      return input.QueueWheel(event.at, event.notches);
    case Kind::KeyPress:
      return input.QueueKeyDown(event.key);
    case Kind::KeyHeld:
    case Kind::KeyReleased:
      return input.SetKeyHeld(event.key, event.kind == Kind::KeyHeld);
    case Kind::FocusGained:
    case Kind::FocusLost:
      return engine_->app().SetFocused(event.kind == Kind::FocusGained);
    case Kind::CloseRequest:
      return RequestClose();
    case Kind::Resize:
      // In a live run the resize is only noted for the recording; a replay is what acts on it.
      if (replay_) ResizeOutput(event.width, event.height);
      return;
  }
}

GameControl* HeadlessRunner::Control() {
  // Searched for again whenever the held reference is empty, so null means no control was found on
  // this call.
  if (!control_) control_ = FindObjectOfType<GameControl>();
  return control_.get();
}

bool HeadlessRunner::InGame() {
  GameControl* control = Control();
  return control && IsShown(control->_gamePlayElements) && !IsShown(control->_losePanel);
}

void HeadlessRunner::RequestClose() {
  GameObject* question = InGame() ? engine_->scenes().active().Find(kQuitQuestion) : nullptr;
  // No question to ask, or one already on screen, means close: the first request in a game pauses
  // and asks, and a second one ends the run.
  if (!question || question->activeSelf()) {
    Close();
    return;
  }
  Control()->PauseGame();
  question->SetActive(true);
}

FrameDrawing HeadlessRunner::DrawingOfRun() const {
  return options_.screenshotDir.empty() ? FrameDrawing::OnlyWhenAsked
                                        : FrameDrawing::WhenAPictureMayFollow;
}

bool HeadlessRunner::Ended() const {
  return closed_ || GameOver() || engine_->app().quitRequested();
}

bool HeadlessRunner::LimitReached() const {
  // A replay ignores the limits in the options: it lasts as long as its recording, or until the
  // first stray wall-clock reading. Otherwise a frame limit beats a time limit, and the default
  // time applies only when neither is set.
  if (replay_) return stats_.frames >= replay_->frameCount() || wallClock_->strayFrame();
  if (options_.frames) return stats_.frames >= *options_.frames;
  const std::optional<double> seconds = options_.seconds ? options_.seconds : DefaultSeconds();
  // The margin absorbs the rounding of summed float steps.
  return seconds && stats_.simulatedSeconds >= *seconds - 1e-6;
}

void HeadlessRunner::RunToLimit() {
  // The limit is tested before the step, so a limit already reached by the script adds no frame.
  while (!LimitReached() && StepFrame()) {
  }
}

bool HeadlessRunner::Finish() {
  SceneManager& scenes = engine_->scenes();
  stats_.scene = scenes.HasActive() ? scenes.active().name() : "";
  if (!options_.quiet) out_ << RunReport::Summary(stats_);

  // Failures are gathered instead of returned at once, so one output that cannot be written does
  // not keep the others from being tried.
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
  if (!shotFailure_.empty()) {
    err_ << "spindrop: " << shotFailure_ << "\n";
    written = false;
  }
  // Only the highest number needs testing: with shots at 10 and 500 and an end at frame 300, the
  // second picture can no longer be taken.
  if (!options_.shots.empty() &&
      stats_.frames < *std::max_element(options_.shots.begin(), options_.shots.end())) {
    err_ << "spindrop: the run ended at frame " << stats_.frames
         << ", before the last frame --shots asked for\n";
    written = false;
  }
  const nlohmann::ordered_json report = RunReport::Json(stats_, engine_->prefs());
  if (!options_.reportPath.empty() &&
      !Files::WriteAll(options_.reportPath, report.dump(2) + "\n")) {
    err_ << "spindrop: cannot write the report " << options_.reportPath << "\n";
    written = false;
  }
  // Made from the same report for recorder and replay, so that equal runs give equal values; a run
  // with neither has no use for it.
  const std::uint32_t check = recorder_ || replay_ ? ReportCheck(report) : 0;
  if (recorder_) {
    recorder_->Close(stats_.frames, check);
    // Read after Close, so a failure while writing the closing line counts too.
    if (!recorder_->failure().empty()) {
      err_ << "spindrop: " << recorder_->failure() << "\n";
      written = false;
    }
  }
  // ReplayFollowed stands first so that its verdict is printed even when something could not be
  // written.
  return ReplayFollowed(check) && written;
}

bool HeadlessRunner::ReplayFollowed(std::uint32_t reportCheck) {
  if (!replay_) return true;
  const std::string where = "spindrop: replay " + options_.replayPath + ": ";
  // Tested first because a stray reading also cuts the replay short, and the frame test below
  // would pass that off as an ordinary early stop.
  if (const auto stray = wallClock_->strayFrame()) {
    err_ << where << "frame " << *stray
         << ": the game read the wall clock where the recorded run did not; the replay left "
            "the recorded run there\n";
    return false;
  }
  const std::int64_t recorded = replay_->frameCount();
  // Ending early, as when the window is closed, is no failure: there is no full run to compare, so
  // the check value is left alone.
  if (stats_.frames < recorded) {
    if (!options_.quiet)
      out_ << where << "stopped at frame " << stats_.frames << " of " << recorded << "\n";
    return true;
  }
  if (!replay_->reportCheck) {
    if (!options_.quiet)
      out_ << where << "the recording has no closing line (the recorded run did not end: "
           << "killed or crashed); its " << recorded << " frames were played\n";
    return true;
  }
  if (*replay_->reportCheck != reportCheck) {
    err_ << where << "the replay ended differently from the recorded run\n";
    return false;
  }
  if (!options_.quiet) out_ << where << "ended as the recorded run did\n";
  return true;
}

}  // namespace spindrop
