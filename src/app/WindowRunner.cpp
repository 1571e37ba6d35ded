#include "app/WindowRunner.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "app/WindowPlacement.h"
#include "content/art/GameSprites.h"
#include "content/sound/GameClips.h"
#include "gameflow/GameControl.h"
#include "platform/Engine.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/common/Log.h"
#include "platform/common/SdlFunctions.h"
#include "platform/render/PngFile.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/storage/Files.h"
#include "platform/storage/InstanceLock.h"
#include "platform/ui/Input.h"
#include "ui/NotificationManager.h"

namespace spindrop {

namespace {

constexpr int kDefaultFrameRate = 30;
// The cursor hides after this long without moving during play.
constexpr std::uint32_t kCursorIdleMs = 2000;
constexpr float kIconPixels = 128.0f;
// While nothing is being played or touched, frames are drawn this often; input
// draws the next frame at once, and this long after the last input the game
// counts as still.
constexpr std::uint32_t kStillDrawMs = 200;
constexpr std::uint32_t kStillAfterMs = 1500;
// How often the window looks whether a second copy asked it to come forward.
constexpr std::uint32_t kShowRequestCheckMs = 500;

std::vector<WindowRect> UsableAreas() {
  const SdlFunctions& sdl = Sdl();
  std::vector<WindowRect> areas;
  for (int display = 0; display < sdl.GetNumVideoDisplays(); ++display) {
    SDL_Rect usable;
    if (sdl.GetDisplayUsableBounds(display, &usable) == 0)
      areas.push_back({usable.x, usable.y, usable.w, usable.h});
  }
  return areas;
}

// The screen the window is on first: the first rectangle is what a first run fits.
std::vector<WindowRect> UsableAreasFor(SDL_Window* window) {
  std::vector<WindowRect> areas = UsableAreas();
  const int display = Sdl().GetWindowDisplayIndex(window);
  if (display > 0 && display < static_cast<int>(areas.size()))
    std::swap(areas[0], areas[static_cast<std::size_t>(display)]);
  return areas;
}

// The game's icon, for the window and the reminder; null when it cannot be painted.
SDL_Surface* PaintIcon() {
  const auto icon =
      SpriteLibrary::Paint(GameSprites(), "app_icon", {kIconPixels, kIconPixels}, 1.0f);
  return icon ? icon->ToSurface() : nullptr;
}

// The desktop shows the reminder with the picture the data folder holds under
// its icon's name. Written whole, and only once.
void SaveReminderIcon(SDL_Surface* icon, const std::string& dataFolder) {
  if (dataFolder.empty()) return;
  const std::string path =
      Files::Combine(dataFolder, std::string(NotificationManager::kReminderIcon) + ".png");
  if (Files::Exists(path) || WritePng(path, icon)) return;
  Debug::LogWarning("Cannot save the reminder's icon " + path + "; reminders show without it");
}

bool IsFullscreen(SDL_Window* window) {
  return (Sdl().GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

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
  // The wait counted is the window's own: SDL is loaded before it, as it is
  // before main() in a program linked with it.
  const SdlFunctions* sdl = FindSdl();
  if (!sdl)
    throw std::runtime_error(std::string("the window needs ") + SdlFunctions::kFileName +
                             ", which cannot be loaded; nothing was played");
  const auto opened = std::chrono::steady_clock::now();
  std::unique_ptr<SdlRenderBackend> window;
  // The window class window managers and the menu entry know the game by;
  // one set from outside wins.
  setenv("SDL_VIDEO_X11_WMCLASS", Application::productName().c_str(), 0);
  sdl->SetHint(SDL_HINT_APP_NAME, Application::productName().c_str());
  // Closing the window is a request the game may answer with a question; a
  // quit event is left for signals, which end the run at once.
  sdl->SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  try {
    window = SdlRenderBackend::CreateWindowed(Application::productName(), /*vsync=*/false,
                                              options.windowDrawing,
                                              GameSprites());
  } catch (const std::runtime_error& error) {
    Debug::Log(std::string("No window: ") + error.what());
    return nullptr;
  }
  // Only a run that may take a picture (its last frame, or a script's) pays
  // for keeping every frame.
  window->KeepFramesForScreenshots(!options.screenshotDir.empty() || !options.scriptPath.empty());
  std::unique_ptr<WindowRunner> runner(
      new WindowRunner(std::move(options), out, err, std::move(setup), std::move(window)));
  runner->opened_ = opened;
  return runner;
}

WindowRunner::WindowRunner(LaunchOptions options, std::ostream& out, std::ostream& err,
                           SceneSetup setup, std::unique_ptr<SdlRenderBackend> window)
    : HeadlessRunner(std::move(options), out, err, std::move(setup)),
      sdl_(Sdl()),
      window_(window.get()) {
  engine().SetRenderBackend(std::move(window));
  engine().SetAudioBackend(CreateAudioBackend(/*headless=*/false, GameClips()));
  lastFrame_ = sdl_.GetPerformanceCounter();
  PlaceWindow();
}

WindowRunner::~WindowRunner() {
  WindowPlacement::Remember(engine().prefs(), windowed_, IsFullscreen(window_->window()));
}

void WindowRunner::PlaceWindow() {
  SDL_Window* window = window_->window();
  windowed_ = WindowPlacement::Restore(engine().prefs(), UsableAreasFor(window));
  sdl_.SetWindowMinimumSize(window, WindowPlacement::kMinimumWidth,
                            WindowPlacement::kMinimumHeight);
  sdl_.SetWindowSize(window, windowed_.width, windowed_.height);
  sdl_.SetWindowPosition(window, windowed_.x, windowed_.y);
  if (SDL_Surface* icon = PaintIcon()) {
    sdl_.SetWindowIcon(window, icon);
    SaveReminderIcon(icon, engine().settings().dataDir);
    sdl_.FreeSurface(icon);
  }
  sdl_.ShowWindow(window);
  // Window managers frame a window as it shows; placed again once the frame
  // is known, its own area lands where it was, not a title bar lower.
  sdl_.PumpEvents();
  int top = 0, left = 0;
  if (sdl_.GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0 && (top || left))
    sdl_.SetWindowPosition(window, windowed_.x, windowed_.y);
  if (WindowPlacement::RestoreFullscreen(engine().prefs())) window_->ToggleFullscreen();
  lastMouseMove_ = sdl_.GetTicks();
}

// The place to come back to: the window's own, not a full screen's or a
// maximised one's.
void WindowRunner::NoteWindowedPlace() {
  SDL_Window* window = window_->window();
  if (sdl_.GetWindowFlags(window) &
      (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))
    return;
  sdl_.GetWindowPosition(window, &windowed_.x, &windowed_.y);
  sdl_.GetWindowSize(window, &windowed_.width, &windowed_.height);
}

// A second copy was started: the player looks for this one.
void WindowRunner::ComeToFront() {
  SDL_Window* window = window_->window();
  if (sdl_.GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) sdl_.RestoreWindow(window);
  sdl_.RaiseWindow(window);
  Debug::Log("Another copy of the game was started; this window comes to the front");
}

bool WindowRunner::InPlay() { return InGame() && Control()->CanPlay(); }

void WindowRunner::HideIdleCursor() {
  if (!cursorShown_ || sdl_.GetTicks() - lastMouseMove_ < kCursorIdleMs || !InPlay()) return;
  sdl_.ShowCursor(SDL_DISABLE);
  cursorShown_ = false;
}

FrameDrawing WindowRunner::DrawingOfRun() const { return FrameDrawing::EveryFrame; }

// Unfocused, paused or in the menu, untouched for a while: the picture hardly
// changes, so it is drawn a few times a second instead of every frame.
bool WindowRunner::Still() {
  // A replay is there to be watched, every frame of it.
  if (Replaying()) return false;
  const std::uint32_t now = sdl_.GetTicks();
  if (now - lastInput_ < kStillAfterMs) return false;
  if (!engine().app().isFocused()) return true;
  const GameControl* control = Control();
  return control && (IsShown(control->_mainMenuElements) || IsShown(control->_pausePanel));
}

void WindowRunner::StepEngine() {
  PollEvents();
  const bool still = Still();
  engine().SetFrameDrawing(still ? FrameDrawing::OnlyWhenAsked : FrameDrawing::EveryFrame);
  const float seconds = TakeFrameSeconds();
  if (Replaying())
    StepReplayedFrame();
  else
    engine().Step(seconds);
  const std::uint32_t now = sdl_.GetTicks();
  if (!still) {
    lastDrawn_ = now;
  } else if (now - lastDrawn_ >= kStillDrawMs) {
    engine().DrawPutOffFrame();
    lastDrawn_ = now;
  }
  HideIdleCursor();
  if (now - lastShowRequestCheck_ >= kShowRequestCheckMs) {
    lastShowRequestCheck_ = now;
    if (InstanceLock::TakeShowRequest(engine().settings().dataDir)) ComeToFront();
  }
  if (!firstFrameShown_) {
    firstFrameShown_ = true;
    const auto waited = std::chrono::steady_clock::now() - opened_;
    Debug::Log(
        "First frame drawn " +
        std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()) +
        " ms after the window was asked for");
  }
  HoldFrameRate();
}

void WindowRunner::PollEvents() {
  // The size the window opened at; later sizes come as events.
  if (!firstFrameShown_ && !Replaying()) {
    InputEvent opened{InputEvent::Kind::Resize};
    sdl_.GetWindowSize(window_->window(), &opened.width, &opened.height);
    Apply(opened);
  }
  SDL_Event event;
  while (sdl_.PollEvent(&event)) Replaying() ? HandleReplayEvent(event) : HandleEvent(event);
}

void WindowRunner::HandleReplayEvent(const SDL_Event& event) {
  if (event.type == SDL_QUIT ||
      (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE))
    Close();
}

void WindowRunner::ResizeOutput(int width, int height) {
  sdl_.SetWindowSize(window_->window(), width, height);
}

void WindowRunner::HandleEvent(const SDL_Event& event) {
  if (event.type != SDL_POLLSENTINEL) lastInput_ = sdl_.GetTicks();
  switch (event.type) {
    case SDL_QUIT:
      Close();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) Apply({InputEvent::Kind::CloseRequest});
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        Apply({InputEvent::Kind::FocusGained});
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Apply({InputEvent::Kind::FocusLost});
      if (event.window.event == SDL_WINDOWEVENT_MOVED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        NoteWindowedPlace();
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        InputEvent resize{InputEvent::Kind::Resize};
        resize.width = event.window.data1;
        resize.height = event.window.data2;
        Apply(resize);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events; SDL's mouse copies of them are skipped.
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
        QueuePointer(event.type == SDL_MOUSEBUTTONDOWN ? Pointer::Down : Pointer::Up,
                     static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      break;
    case SDL_MOUSEMOTION:
      lastMouseMove_ = sdl_.GetTicks();
      if (!cursorShown_) sdl_.ShowCursor(SDL_ENABLE);
      cursorShown_ = true;
      if (event.motion.which != SDL_TOUCH_MOUSEID)
        QueuePointer(Pointer::Move, static_cast<float>(event.motion.x),
                     static_cast<float>(event.motion.y));
      break;
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      sdl_.GetMouseState(&x, &y);
      const float notches =
          event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
      InputEvent wheel{InputEvent::Kind::Wheel, window_->WindowToCanvas(x, y)};
      wheel.notches = notches;
      Apply(wheel);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int width = 0, height = 0;
      sdl_.GetWindowSize(window_->window(), &width, &height);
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
  // A repeat holds what is held already.
  if (event.key.repeat) return;
  InputEvent held{down ? InputEvent::Kind::KeyHeld : InputEvent::Kind::KeyReleased};
  held.key = *key;
  Apply(held);
  if (!down) return;
  // Alt+Return switches full screen as F11 does, and is no Return for the game.
  if (*key == KeyCode::Return && (event.key.keysym.mod & KMOD_ALT)) {
    window_->ToggleFullscreen();
    return;
  }
  if (*key == KeyCode::F11) window_->ToggleFullscreen();
  const bool back = *key == KeyCode::Tab && (event.key.keysym.mod & KMOD_SHIFT);
  InputEvent press{InputEvent::Kind::KeyPress};
  press.key = back ? KeyCode::Up : *key;
  Apply(press);
}

// A press is the tap; moves and the release follow it for what is dragged.
void WindowRunner::QueuePointer(Pointer what, float windowX, float windowY) {
  const Vec2 at = window_->WindowToCanvas(static_cast<int>(std::lround(windowX)),
                                          static_cast<int>(std::lround(windowY)));
  const InputEvent::Kind kind = what == Pointer::Down ? InputEvent::Kind::PointerDown
                                : what == Pointer::Up ? InputEvent::Kind::PointerUp
                                                      : InputEvent::Kind::PointerMove;
  Apply({kind, at});
}

float WindowRunner::TakeFrameSeconds() {
  const std::uint64_t now = sdl_.GetPerformanceCounter();
  const double seconds =
      static_cast<double>(now - lastFrame_) / static_cast<double>(sdl_.GetPerformanceFrequency());
  lastFrame_ = now;
  return std::min(static_cast<float>(seconds), kMaxFrameSeconds);
}

// Frames start on a steady beat of the target rate; a frame that ran late
// starts the next one at once and the beat afresh, instead of rushing.
void WindowRunner::HoldFrameRate() {
  const int rate = engine().app().targetFrameRate;
  const std::uint64_t frequency = sdl_.GetPerformanceFrequency();
  // A replay keeps the recorded run's pace: the frame after the one being
  // run starts its recorded step after this one.
  const std::optional<float> replayed = ReplayedStep(stats().frames + 2);
  const std::uint64_t period =
      replayed ? static_cast<std::uint64_t>(*replayed * static_cast<double>(frequency))
               : frequency / static_cast<std::uint64_t>(rate > 0 ? rate : kDefaultFrameRate);
  const std::uint64_t now = sdl_.GetPerformanceCounter();
  if (nextFrame_ == 0) nextFrame_ = now;
  nextFrame_ += period;
  if (nextFrame_ <= now) {
    nextFrame_ = now;
    return;
  }
  sdl_.Delay(static_cast<Uint32>((nextFrame_ - now) * 1000 / frequency));
}

}  // namespace spindrop
