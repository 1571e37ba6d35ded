#include "app/WindowRunner.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>

#include "content/art/GameSprites.h"
#include "content/sound/GameClips.h"
#include "platform/Engine.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/common/Log.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/services/Application.h"
#include "platform/ui/Input.h"

namespace spindrop {

namespace {

constexpr int kDefaultFrameRate = 30;

std::optional<KeyCode> GameKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_LEFT:
      return KeyCode::Left;
    case SDLK_RIGHT:
      return KeyCode::Right;
    case SDLK_UP:
      return KeyCode::Up;
    case SDLK_DOWN:
      return KeyCode::Down;
    case SDLK_F11:
      return KeyCode::F11;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::unique_ptr<WindowRunner> WindowRunner::Open(LaunchOptions options, std::ostream& out,
                                                 std::ostream& err, SceneSetup setup) {
  const auto opened = std::chrono::steady_clock::now();
  std::unique_ptr<SdlRenderBackend> window;
  try {
    window = SdlRenderBackend::CreateWindowed(Application::productName(), /*vsync=*/false,
                                              GameSprites());
  } catch (const std::runtime_error& error) {
    Debug::Log(std::string("No window: ") + error.what());
    return nullptr;
  }
  std::unique_ptr<WindowRunner> runner(
      new WindowRunner(std::move(options), out, err, std::move(setup), std::move(window)));
  runner->opened_ = opened;
  return runner;
}

WindowRunner::WindowRunner(LaunchOptions options, std::ostream& out, std::ostream& err,
                           SceneSetup setup, std::unique_ptr<SdlRenderBackend> window)
    : HeadlessRunner(std::move(options), out, err, std::move(setup)), window_(window.get()) {
  engine().SetRenderBackend(std::move(window));
  engine().SetAudioBackend(CreateAudioBackend(/*headless=*/false, GameClips()));
  lastFrame_ = SDL_GetPerformanceCounter();
}

WindowRunner::~WindowRunner() = default;

FrameDrawing WindowRunner::DrawingOfRun() const { return FrameDrawing::EveryFrame; }

void WindowRunner::StepEngine() {
  PollEvents();
  engine().Step(TakeFrameSeconds());
  if (!firstFrameShown_) {
    firstFrameShown_ = true;
    const auto waited = std::chrono::steady_clock::now() - opened_;
    Debug::Log("First frame drawn " +
               std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()) +
               " ms after the window was asked for");
  }
  HoldFrameRate();
}

void WindowRunner::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
}

void WindowRunner::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine().app().SetFocused(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine().app().SetFocused(false);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events; SDL's mouse copies of them are skipped.
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
        QueuePointer(event.type == SDL_MOUSEBUTTONDOWN ? Pointer::Down : Pointer::Up,
                     static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        QueuePointer(Pointer::Move, static_cast<float>(event.motion.x),
                     static_cast<float>(event.motion.y));
      break;
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      const float notches = event.wheel.preciseY *
                            (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
      engine().input().QueueWheel(window_->WindowToCanvas(x, y), notches);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int width = 0, height = 0;
      SDL_GetWindowSize(window_->window(), &width, &height);
      const Pointer what = event.type == SDL_FINGERDOWN ? Pointer::Down
                           : event.type == SDL_FINGERUP ? Pointer::Up
                                                        : Pointer::Move;
      QueuePointer(what, event.tfinger.x * static_cast<float>(width),
                   event.tfinger.y * static_cast<float>(height));
      break;
    }
    case SDL_KEYDOWN:
      HandleKey(event, true);
      break;
    case SDL_KEYUP:
      HandleKey(event, false);
      break;
    default:
      break;
  }
}

// Held keys follow the physical key; a press of Shift-Tab is reported as Up,
// the keyboard focus's step back.
void WindowRunner::HandleKey(const SDL_Event& event, bool down) {
  const std::optional<KeyCode> key = GameKey(event.key.keysym.sym);
  if (!key) return;
  InputState& input = engine().input();
  input.SetKeyHeld(*key, down);
  if (!down || event.key.repeat) return;
  if (*key == KeyCode::F11) window_->ToggleFullscreen();
  const bool back = *key == KeyCode::Tab && (event.key.keysym.mod & KMOD_SHIFT);
  input.QueueKeyDown(back ? KeyCode::Up : *key);
}

// A press is the tap; moves and the release follow it for what is dragged.
void WindowRunner::QueuePointer(Pointer what, float windowX, float windowY) {
  const Vec2 at = window_->WindowToCanvas(static_cast<int>(std::lround(windowX)),
                                          static_cast<int>(std::lround(windowY)));
  InputState& input = engine().input();
  if (what == Pointer::Down) input.QueuePointerDown(at);
  if (what == Pointer::Move) input.QueuePointerMove(at);
  if (what == Pointer::Up) input.QueuePointerUp(at);
}

float WindowRunner::TakeFrameSeconds() {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double seconds =
      static_cast<double>(now - lastFrame_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastFrame_ = now;
  return std::min(static_cast<float>(seconds), kMaxFrameSeconds);
}

// Frames start on a steady beat of the target rate; a frame that ran late
// starts the next one at once and the beat afresh, instead of rushing.
void WindowRunner::HoldFrameRate() {
  const int rate = engine().app().targetFrameRate;
  const std::uint64_t frequency = SDL_GetPerformanceFrequency();
  const std::uint64_t period =
      frequency / static_cast<std::uint64_t>(rate > 0 ? rate : kDefaultFrameRate);
  const std::uint64_t now = SDL_GetPerformanceCounter();
  if (nextFrame_ == 0) nextFrame_ = now;
  nextFrame_ += period;
  if (nextFrame_ <= now) {
    nextFrame_ = now;
    return;
  }
  SDL_Delay(static_cast<Uint32>((nextFrame_ - now) * 1000 / frequency));
}

}  // namespace spindrop
