#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/Autoplayer.h"
#include "app/InputEvent.h"
#include "app/LaunchOptions.h"
#include "app/RunReport.h"
#include "platform/scene/Ref.h"

namespace spindrop {

class Engine;
class GameControl;
class RecordingWriter;
class RunWallClock;
class SceneManager;
struct Recording;
enum class FrameDrawing;

// One run without a window: the engine steps fixed frames as fast as the
// machine allows, driven by the script and the autoplayer, until the script
// quits, the game asks to quit, or the frame or time limit is reached. The
// window runner plays the same run in real time through the hooks below. A
// run can be written to a recording as it goes, or play a recording again in
// place of its own frames.
class HeadlessRunner {
 public:
  // Registers the run's scenes; by default the scene list the options name.
  using SceneSetup = std::function<void(SceneManager&)>;

  // Makes the engine; throws std::exception when it cannot start (a
  // preference database that cannot be opened).
  HeadlessRunner(LaunchOptions options, std::ostream& out, std::ostream& err,
                 SceneSetup setup = {});
  virtual ~HeadlessRunner();

  // Plays the run through and returns the exit code: 0, or 1 after a bad
  // script line, a report, screenshot or recording that could not be written,
  // or a replay that did not end as its recording.
  int Run();
  // One frame, with the autoplayer's turn before it; false (and no frame)
  // once the run has ended.
  bool StepFrame();

  Engine& engine() { return *engine_; }
  const RunStats& stats() const { return stats_; }

  // Plays the recorded run instead of stepping the run's own frames: its
  // steps, its wall-clock readings and its input, frame by frame.
  void SetReplay(std::shared_ptr<const Recording> recording) { replay_ = std::move(recording); }

  // The picture saved at the end of a run with --screenshot.
  static constexpr const char* kFinalScreenshot = "final.png";
  // The name of the picture of a frame --shots asks for.
  static std::string ShotName(std::int64_t frame);

 protected:
  // Runs the engine through one frame: here the fixed step, or the replayed one.
  virtual void StepEngine();
  // Takes a person's input for the next frame (and notes it in the recording).
  void Apply(const InputEvent& event);
  bool Replaying() const { return replay_ != nullptr; }
  // The replayed frame's input, then the frame at its recorded step.
  void StepReplayedFrame();
  // The recorded step of a replayed frame; none past the last.
  std::optional<float> ReplayedStep(std::int64_t frame) const;
  // A replay shows the recorded window size where there is a window.
  virtual void ResizeOutput(int /*width*/, int /*height*/) {}
  // Closing the window during a game asks first, as leaving for the menu
  // does; a close while it is asked, or outside a game, ends the run.
  void RequestClose();
  void Close() { closed_ = true; }
  bool Closed() const { return closed_; }
  // The run plays one game, and it is over.
  virtual bool GameOver() const { return false; }
  // A game is on: the play bars show and it is not lost yet.
  bool InGame();
  GameControl* Control();
  // Whether the game's wall clock is the real one; otherwise it follows the
  // simulated time of the run.
  virtual bool FollowsRealTime() const { return false; }
  // How long a run without a limit lasts; none: until closed or quit.
  virtual std::optional<double> DefaultSeconds() const { return LaunchOptions::kDefaultSeconds; }
  // Which frames the run draws: only those its pictures show.
  virtual FrameDrawing DrawingOfRun() const;

 private:
  bool HasLimit() const { return options_.frames || options_.seconds; }
  bool Ended() const;
  bool LimitReached() const;
  void RunToLimit();
  // Summary, screenshot and report; false when one could not be written.
  bool Finish();
  // The recording's start; false (with one line) when it cannot be written.
  bool StartRecording();
  void TakeShot();
  // Whether the replay played the recorded run through and ended as it did;
  // false, with one line, when it left it.
  bool ReplayFollowed(std::uint32_t reportCheck);

  LaunchOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  SceneSetup setup_;
  std::unique_ptr<Engine> engine_;
  Autoplayer autoplayer_;
  RunStats stats_;
  bool closed_ = false;
  Ref<GameControl> control_;
  std::shared_ptr<const Recording> replay_;
  std::unique_ptr<RecordingWriter> recorder_;
  std::unique_ptr<RunWallClock> wallClock_;
  std::string shotFailure_;
};

}  // namespace spindrop
