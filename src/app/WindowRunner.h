#pragma once

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>

#include "app/HeadlessRunner.h"
#include "app/WindowPlacement.h"

union SDL_Event;

namespace spindrop {

class SdlRenderBackend;
struct SdlFunctions;

// The game in a real window: each frame takes the window's events as the
// frame's input (clicks and touches as taps at their canvas point, the game's
// keys, focus changes), steps the engine by the real time that passed (capped)
// and then waits out the rest of the target frame time. The run ends when the
// window closes, the game asks to quit, or a limit or script says so; without
// a limit it lasts until the window closes. F11 and Alt+Return switch full
// screen; the window's place is remembered across runs, and the cursor hides
// while a game is played without moving it. A replay shows the recorded frames
// at their recorded pace and takes no input: closing the window stops it.
class WindowRunner : public HeadlessRunner {
 public:
  // Opens the window and the sound device (the game goes on silent without
  // one); null, with one debug line, when no window can be opened. Throws
  // std::runtime_error when SDL itself cannot be loaded: the run stops there.
  static std::unique_ptr<WindowRunner> Open(LaunchOptions options, std::ostream& out,
                                            std::ostream& err, SceneSetup setup = {});
  ~WindowRunner() override;

  // The longest real step a frame takes, so a stalled window (one being
  // dragged, say) does not jump the game ahead.
  static constexpr float kMaxFrameSeconds = 0.1f;

 protected:
  void StepEngine() override;
  void ResizeOutput(int width, int height) override;
  std::optional<double> DefaultSeconds() const override { return std::nullopt; }
  bool FollowsRealTime() const override { return true; }
  FrameDrawing DrawingOfRun() const override;

 private:
  WindowRunner(LaunchOptions options, std::ostream& out, std::ostream& err, SceneSetup setup,
               std::unique_ptr<SdlRenderBackend> window);

  void PollEvents();
  void HandleEvent(const SDL_Event& event);
  // A replay takes no input from the window: closing it ends the replay.
  void HandleReplayEvent(const SDL_Event& event);
  void HandleKey(const SDL_Event& event, bool down);
  enum class Pointer { Down, Move, Up };
  void QueuePointer(Pointer what, float windowX, float windowY);
  // Real seconds since the last frame, capped.
  float TakeFrameSeconds();
  void HoldFrameRate();
  void PlaceWindow();
  void NoteWindowedPlace();
  void ComeToFront();
  // A game is being played: throws are taken.
  bool InPlay();
  void HideIdleCursor();
  bool Still();

  const SdlFunctions& sdl_;
  SdlRenderBackend* window_;  // owned by the engine
  std::chrono::steady_clock::time_point opened_;
  bool firstFrameShown_ = false;
  std::uint64_t lastFrame_ = 0;  // performance-counter ticks
  std::uint64_t nextFrame_ = 0;
  WindowRect windowed_;
  std::uint32_t lastMouseMove_ = 0;  // SDL ticks
  bool cursorShown_ = true;
  std::uint32_t lastInput_ = 0;  // SDL ticks of the last event
  std::uint32_t lastDrawn_ = 0;
  std::uint32_t lastShowRequestCheck_ = 0;  // SDL ticks
};

}  // namespace spindrop
