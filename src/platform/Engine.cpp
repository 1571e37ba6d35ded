/*
 * Builds the subsystems of one run and drives them frame by frame. Step does a whole frame's work,
 * while StepFixed and RunFor only choose how much time to feed it. Engines nest: the constructor
 * saves the current engine and the destructor restores it, so they must be destroyed in reverse
 * order of creation. When drawing is put off, framePutOff_ carries that from Step to
 * DrawPutOffFrame.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/audio/AudioBackend.h"
#include "platform/common/Log.h"
#include "platform/common/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderBackend.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/services/Services.h"
#include "platform/storage/Files.h"
#include "platform/storage/MemoryPrefStore.h"
#include "platform/storage/SqlitePrefStore.h"
#include "platform/time/InvokeScheduler.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/TweenManager.h"
#include "platform/ui/Input.h"
#include "platform/ui/UiSystem.h"

namespace spindrop {

namespace {

// Slack for the sums of float steps, far below one physics step.
constexpr double kTimeSlack = 1e-6;
constexpr int kDefaultFrameRate = 30;

// Keeps a frame's preference writes together: they are committed at the
// frame's end, however the frame ends.
class FrameWriteBatch {
 public:
  explicit FrameWriteBatch(Engine& engine) : engine_(engine) { engine_.prefs().BeginBatch(); }
  ~FrameWriteBatch() { engine_.prefs().EndBatch(); }
  FrameWriteBatch(const FrameWriteBatch&) = delete;
  FrameWriteBatch& operator=(const FrameWriteBatch&) = delete;

 private:
  Engine& engine_;
};

// Writes the chosen folder back into settings, so Engine::settings() reports the one in use. A
// folder that cannot be made is only logged here; opening the database in it then decides whether
// construction fails.
std::unique_ptr<PrefStore> MakePrefStore(EngineSettings& settings) {
  if (settings.memoryPrefs) return std::make_unique<MemoryPrefStore>();
  if (settings.dataDir.empty()) settings.dataDir = DefaultDataFolder();
  std::error_code error;
  std::filesystem::create_directories(settings.dataDir, error);
  if (error) Debug::LogError("Cannot make the data folder " + settings.dataDir + ": " + error.message());
  return std::make_unique<SqlitePrefStore>(Files::Combine(settings.dataDir, SqlitePrefStore::kFileName));
}

}  // namespace

Engine::Engine(EngineSettings settings) : settings_(std::move(settings)), previous_(current_) {
  // Set before the subsystems are built, so a constructor that asks for Engine::Current() gets
  // this engine.
  current_ = this;
  try {
    lifecycle_ = std::make_unique<Lifecycle>();
    random_ = std::make_unique<RandomSource>(settings_.seed);
    prefs_ = MakePrefStore(settings_);
    app_ = std::make_unique<AppServices>(settings_.network);
    input_ = std::make_unique<InputState>();
    routines_ = std::make_unique<RoutineScheduler>(clock_);
    invokes_ = std::make_unique<InvokeScheduler>(clock_);
    tweens_ = std::make_unique<TweenManager>(clock_);
    physics_ = std::make_unique<PhysicsWorld>();
    renderer_ = std::make_unique<NullRenderBackend>();
    audio_ = std::make_unique<NullAudioBackend>();
    ui_ = std::make_unique<UiSystem>();
    services_ = std::make_unique<Services>(clock_, settings_.seed, settings_.desktopNotifications);
    scenes_ = std::make_unique<SceneManager>();
  } catch (...) {
    // The destructor does not run for an engine whose constructor throws, so the previous engine
    // is restored here.
    current_ = previous_;
    throw;
  }
}

Engine::~Engine() {
  // Everything goes while the subsystems its hooks use are still there.
  try {
    scenes_->UnloadAll();
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Shutting down: ") + e.what());
  }
  routines_->Clear();
  scenes_.reset();
  services_->queue.Clear();
  tweens_->Clear();
  invokes_->Clear();
  // Comes last, so hooks run by the unloading and clearing above still find this engine as
  // current.
  current_ = previous_;
}

void Engine::NoneIsRunning() { throw std::logic_error("no engine is running"); }

void Engine::SetRenderBackend(std::unique_ptr<RenderBackend> backend) {
  // Null selects the null backend, so renderer_ can be dereferenced without a check.
  renderer_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void Engine::SetAudioBackend(std::unique_ptr<AudioBackend> backend) {
  audio_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

void Engine::SetPrefStore(std::unique_ptr<PrefStore> store) {
  if (!store) throw std::invalid_argument("SetPrefStore: a store is needed");
  prefs_ = std::move(store);
}

void Engine::Step(float unscaledDelta) {
  // A negative or NaN delta becomes 0; a long stall is cut, which limits the physics catch-up
  // below.
  const float delta = unscaledDelta > 0.0f ? std::min(unscaledDelta, clock_.maximumDeltaTime) : 0.0f;
  // Destroyed when Step returns, so writes made while destroys and scene loads are applied join
  // the batch too.
  const FrameWriteBatch writes(*this);
  clock_.BeginFrame(delta);
  input_->BeginFrame();
  // A tap's operations may queue input, which waits for the next frame.
  const std::vector<Vec2>& taps = input_->taps();
  for (std::size_t i = 0; i < taps.size(); ++i) ui_->Tap(taps[i]);

  lifecycle_->RunPendingStarts();
  // Time short of a full step carries over: with a step of 0.02 and 0.05 to catch up, two steps
  // run and 0.01 waits for a later frame.
  while (clock_.fixedTime + Clock::kFixedDeltaTime <= clock_.time + kTimeSlack) {
    lifecycle_->RunFixedUpdate();
    physics_->Step(Clock::kFixedDeltaTime);
    clock_.fixedTime += Clock::kFixedDeltaTime;
  }
  // Repeated for objects that the fixed steps created, so they start before Update.
  lifecycle_->RunPendingStarts();
  lifecycle_->RunUpdate();
  routines_->ResumeAll();
  invokes_->RunDue();
  services_->Update();
  tweens_->Advance();
  if (renderer_->draws()) DrawOrPutOff();
  audio_->Update();

  // After drawing, so objects destroyed during this frame still appear in its picture.
  lifecycle_->ApplyDestroys();
  scenes_->ApplyPendingLoad();
}

void Engine::DrawOrPutOff() {
  // A frame whose end changes the scene can be drawn now or never.
  const bool lastChance = lifecycle_->HasPendingDestroys() || scenes_->HasPendingLoad();
  const bool drawNow = frameDrawing_ == FrameDrawing::EveryFrame ||
                       (lastChance && frameDrawing_ == FrameDrawing::WhenAPictureMayFollow);
  // In OnlyWhenAsked mode a last-chance frame is neither drawn nor marked, so a later request
  // cannot draw a scene that has since changed.
  framePutOff_ = !drawNow && !lastChance;
  if (drawNow) ui_->Draw(*renderer_);
}

void Engine::DrawPutOffFrame() {
  if (!framePutOff_) return;
  // Cleared first, so asking again before the next frame does not draw twice.
  framePutOff_ = false;
  ui_->Draw(*renderer_);
}

void Engine::StepFixed() {
  const int fps = app_->targetFrameRate > 0 ? app_->targetFrameRate : kDefaultFrameRate;
  Step(1.0f / static_cast<float>(fps));
}

void Engine::RunFor(float seconds) {
  // Game seconds; frames while time stands still count their real step, so a
  // paused game cannot hang the run.
  double remaining = seconds;
  while (remaining > kTimeSlack) {
    const double before = clock_.time;
    StepFixed();
    const double passed = clock_.time - before;
    // The last frame may overshoot: at 30 frames a second, 0.05 seconds takes two frames, about
    // 0.067. Zero or negative seconds run none.
    remaining -= passed > 0.0 ? passed : clock_.unscaledDeltaTime;
  }
}

}  // namespace spindrop
