#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/time/Time.h"

namespace spindrop {

class AppServices;
class AudioBackend;
class InputState;
class InvokeScheduler;
class Lifecycle;
class PhysicsWorld;
class PrefStore;
class RandomSource;
class RenderBackend;
class RoutineScheduler;
class SceneManager;
class Services;
class TweenManager;
class UiSystem;
enum class NetworkReachability;

struct EngineSettings {
  std::uint32_t seed = 1;
  // Private data folder; empty: the platform's own (SDL's pref path).
  std::string dataDir;
  // Keep preferences in memory only (tests).
  bool memoryPrefs = false;
  // Forces the reported network state (tests, --network).
  std::optional<NetworkReachability> network;
  // Due notifications go to the desktop's notification server when one
  // answers (window runs); otherwise they show inside the game.
  bool desktopNotifications = false;
};

// Which frames a run draws. A window shows every one; a run without a window
// that takes pictures now and then can put off drawing a frame until a picture
// of it is asked for, as long as the scene still stands as it was drawn: a
// frame whose end destroys objects or loads a scene is drawn at once when a
// picture of it may be wanted, and otherwise never.
enum class FrameDrawing { EveryFrame, WhenAPictureMayFollow, OnlyWhenAsked };

// The engine of one run: owns every subsystem and steps frames in the order
// input, physics steps, Update, routines and delayed calls, the services'
// callbacks, tweens, draw, end of frame. A frame's preference writes are kept
// together when it ends. Exactly one engine is current at a time; the static facades (Time,
// Random, PlayerPrefs, Input, Application, SceneManager) reach it.
class Engine {
 public:
  explicit Engine(EngineSettings settings = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Asked by every static facade, many times a frame: read inline.
  static Engine& Current() {
    if (!current_) NoneIsRunning();
    return *current_;
  }
  static bool HasCurrent() { return current_ != nullptr; }

  const EngineSettings& settings() const { return settings_; }
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  Lifecycle& lifecycle() { return *lifecycle_; }
  SceneManager& scenes() { return *scenes_; }
  RoutineScheduler& routines() { return *routines_; }
  InvokeScheduler& invokes() { return *invokes_; }
  TweenManager& tweens() { return *tweens_; }
  PhysicsWorld& physics() { return *physics_; }
  RandomSource& random() { return *random_; }
  PrefStore& prefs() { return *prefs_; }
  InputState& input() { return *input_; }
  UiSystem& ui() { return *ui_; }
  AppServices& app() { return *app_; }
  RenderBackend& renderer() { return *renderer_; }
  AudioBackend& audio() { return *audio_; }
  Services& services() { return *services_; }

  void SetRenderBackend(std::unique_ptr<RenderBackend> backend);
  void SetAudioBackend(std::unique_ptr<AudioBackend> backend);
  void SetPrefStore(std::unique_ptr<PrefStore> store);

  FrameDrawing frameDrawing() const { return frameDrawing_; }
  void SetFrameDrawing(FrameDrawing drawing) { frameDrawing_ = drawing; }
  // Before a picture is taken: draws the last frame now if its drawing was put off.
  void DrawPutOffFrame();

  // Runs one frame that lasted the given real seconds.
  void Step(float unscaledDelta);
  // Runs one frame of the fixed headless step (1 / target frame rate).
  void StepFixed();
  // Runs frames of the fixed step until the given game seconds have passed.
  void RunFor(float seconds);

 private:
  [[noreturn]] static void NoneIsRunning();
  void DrawOrPutOff();

 private:
  EngineSettings settings_;
  Clock clock_;
  std::unique_ptr<Lifecycle> lifecycle_;
  std::unique_ptr<RandomSource> random_;
  std::unique_ptr<PrefStore> prefs_;
  std::unique_ptr<AppServices> app_;
  std::unique_ptr<InputState> input_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<InvokeScheduler> invokes_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<RenderBackend> renderer_;
  std::unique_ptr<AudioBackend> audio_;
  std::unique_ptr<UiSystem> ui_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<SceneManager> scenes_;
  inline static Engine* current_ = nullptr;
  Engine* previous_ = nullptr;
  FrameDrawing frameDrawing_ = FrameDrawing::EveryFrame;
  bool framePutOff_ = false;
};

}  // namespace spindrop
