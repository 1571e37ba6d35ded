#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>

#include "app/Autoplayer.h"
#include "app/LaunchOptions.h"
#include "app/RunReport.h"

namespace spindrop {

class Engine;
class SceneManager;
enum class FrameDrawing;

// One run without a window: the engine steps fixed frames as fast as the
// machine allows, driven by the script and the autoplayer, until the script
// quits, the game asks to quit, or the frame or time limit is reached. The
// window runner plays the same run in real time through the hooks below.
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
  // script line or a report or screenshot that could not be written.
  int Run();
  // One frame, with the autoplayer's turn before it; false (and no frame)
  // once the run has ended.
  bool StepFrame();

  Engine& engine() { return *engine_; }
  const RunStats& stats() const { return stats_; }

  // The picture saved at the end of a run with --screenshot.
  static constexpr const char* kFinalScreenshot = "final.png";

 protected:
  // Runs the engine through one frame: here the fixed step.
  virtual void StepEngine();
  // The player closed the run's window.
  virtual bool Closed() const { return false; }
  // The run plays one game, and it is over.
  virtual bool GameOver() const { return false; }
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

  LaunchOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  SceneSetup setup_;
  std::unique_ptr<Engine> engine_;
  Autoplayer autoplayer_;
  RunStats stats_;
};

}  // namespace spindrop
