#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/common/Vec2.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

namespace spindrop {

class GameObject;
class Image;

enum class Ease { OutQuad, InOutBack, Linear };

// Eased progress for t in [0, 1].
float Evaluate(Ease ease, float t);

// A running tween, as the tween functions return it. It is a light handle: the
// tween itself lives in the engine's tween list until it completes or is killed.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::uint64_t id) : id_(id) {}

  Tween& SetEase(Ease ease);
  // Real (unscaled) time instead of game time.
  Tween& SetUpdate(bool unscaledTime);
  Tween& OnComplete(std::function<void()> callback);
  void Kill();
  bool IsActive() const;

  // `co_await tween.WaitForCompletion()` resumes once the tween has completed
  // or has been killed.
  WaitUntil WaitForCompletion() const;

 private:
  std::uint64_t id_ = 0;
};

enum class Space { World, Local };
enum class Axis { Both, X, Y };

namespace Tweens {
// Moves the object to the target position (only the named axis of it).
Tween Move(GameObject& object, Vec2 target, float duration, Space space = Space::World, Axis axis = Axis::Both);
Tween MoveX(GameObject& object, float x, float duration, Space space = Space::World);
Tween MoveY(GameObject& object, float y, float duration, Space space = Space::World);
// Turns the object to the given angle (degrees) the shortest way round.
Tween Rotate(GameObject& object, float degrees, float duration, Space space = Space::World);
Tween Scale(GameObject& object, float scale, float duration);
Tween Fade(Image& image, float alpha, float duration);
// Shakes the object's local position about where it stands and brings it back.
// vibrato: shakes per second; randomness: degrees of spread (0..180).
Tween ShakePosition(GameObject& object, float duration, float strength = 1.0f, int vibrato = 10,
                    float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
// Kills every tween of the object (or image).
void Kill(GameObject& object);
}  // namespace Tweens

}  // namespace spindrop
