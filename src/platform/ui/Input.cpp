/*
 * Collects taps, wheel turns, pointer moves and key presses as they arrive and releases them one
 * frame at a time. The Queue calls write to the queued members, and BeginFrame moves those into
 * the members that the frame's getters read, so input queued after it waits for the next frame.
 * Held keys skip the queue: SetKeyHeld changes them at once. The Input functions forward to the
 * current Engine's InputState.
 */
#include "platform/ui/Input.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/Engine.h"

namespace spindrop {

namespace {

// Needs a row for each KeyCode: a key without one is named "" and cannot be parsed.
constexpr std::array<std::pair<KeyCode, const char*>, 9> kKeyNames{{{KeyCode::Space, "space"},
                                                                    {KeyCode::Escape, "escape"},
                                                                    {KeyCode::Return, "return"},
                                                                    {KeyCode::F11, "f11"},
                                                                    {KeyCode::Left, "left"},
                                                                    {KeyCode::Right, "right"},
                                                                    {KeyCode::Up, "up"},
                                                                    {KeyCode::Down, "down"},
                                                                    {KeyCode::Tab, "tab"}}};

bool Contains(const std::vector<KeyCode>& keys, KeyCode key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}
}  // namespace

const char* KeyCodeName(KeyCode key) {
  for (const auto& [code, name] : kKeyNames)
    if (code == key) return name;
  return "";
}

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
  for (const auto& [code, known] : kKeyNames)
    if (name == known) return code;
  return std::nullopt;
}

void InputState::SetKeyHeld(KeyCode key, bool held) {
  const bool isHeld = Contains(keysHeld_, key);
  // A key is listed at most once, however often it is reported held, so the single erase below
  // releases it.
  if (held && !isHeld) keysHeld_.push_back(key);
  if (!held && isHeld) keysHeld_.erase(std::find(keysHeld_.begin(), keysHeld_.end(), key));
}

void InputState::QueueTap(Vec2 canvasPoint) {
  QueuePointerDown(canvasPoint);
  QueuePointerUp(canvasPoint);
}

void InputState::QueuePointerDown(Vec2 canvasPoint) {
  queuedTaps_.push_back(canvasPoint);
  queuedPointer_ = canvasPoint;
  queuedHeld_ = true;
}

void InputState::QueuePointerMove(Vec2 canvasPoint) {
  // Steps add up: down at (0, 0), then moves to (0, 5) and (0, 12), give a delta of (0, 12).
  if (queuedHeld_) queuedDelta_ += canvasPoint - queuedPointer_;
  queuedPointer_ = canvasPoint;
}

void InputState::QueuePointerUp(Vec2 canvasPoint) {
  // Comes before the held flag is cleared, or the last stretch of the drag would not count.
  QueuePointerMove(canvasPoint);
  queuedHeld_ = false;
  queuedRelease_ = true;
}

void InputState::BeginFrame() {
  taps_.swap(queuedTaps_);
  queuedTaps_.clear();
  wheels_.swap(queuedWheels_);
  queuedWheels_.clear();
  pointerDelta_ = std::exchange(queuedDelta_, Vec2{});
  pointerReleased_ = std::exchange(queuedRelease_, false);
  // Copied, not reset, so a drag stays held across frames. A whole tap within one frame reads as
  // released and not held.
  pointerHeld_ = queuedHeld_;
  keysDown_.swap(queuedKeys_);
  queuedKeys_.clear();
}

// A key pressed this frame counts as held too, even when its release came in
// the same frame (a script's "key space").
bool InputState::GetKey(KeyCode key) const {
  return Contains(keysHeld_, key) || Contains(keysDown_, key);
}

bool Input::GetKeyDown(KeyCode key) { return Engine::Current().input().GetKeyDown(key); }

bool Input::GetKey(KeyCode key) { return Engine::Current().input().GetKey(key); }

const std::vector<Vec2>& Input::taps() { return Engine::Current().input().taps(); }

const std::vector<InputState::Wheel>& Input::wheels() { return Engine::Current().input().wheels(); }

Vec2 Input::pointerDelta() { return Engine::Current().input().pointerDelta(); }

bool Input::pointerHeld() { return Engine::Current().input().pointerHeld(); }

bool Input::pointerReleased() { return Engine::Current().input().pointerReleased(); }

}  // namespace spindrop
