#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/common/Vec2.h"
#include "platform/scene/Ref.h"
#include "platform/time/Tween.h"

namespace spindrop {

class Clock;
class GameObject;
class Image;

// One tween as the manager runs it. Start values are taken when it is made.
struct TweenState {
  enum class Kind { Move, Rotate, Scale, Fade, Shake };

  Kind kind = Kind::Move;
  Ref<GameObject> object;
  Ref<Image> image;  // Fade only
  Space space = Space::World;
  Axis axis = Axis::Both;
  Vec2 fromPoint, toPoint;  // Move; Shake: fromPoint is home
  float from = 0.0f, to = 0.0f;  // Rotate, Scale, Fade
  std::vector<Vec2> shakeOffsets;  // Shake: offsets from home, ending at zero
  float duration = 0.0f;
  float elapsed = 0.0f;
  Ease ease = Ease::OutQuad;
  bool unscaledTime = false;
  std::function<void()> onComplete;

  std::uint64_t id = 0;
  std::int64_t madeInFrame = 0;
  bool completed = false;
  bool killed = false;

  bool active() const { return !completed && !killed; }
};

// The engine's tweens. A tween made during a frame first advances in the next
// one; a tween whose target is destroyed is killed without completing.
class TweenManager {
 public:
  explicit TweenManager(const Clock& clock) : clock_(clock) {}

  // Takes the tween in; one of no duration is applied and completed at once.
  Tween Add(TweenState state);
  TweenState* Find(std::uint64_t id) const;
  void Advance();
  void Kill(const GameObject& object);
  void KillDestroyed();
  void Clear() { tweens_.clear(); }
  int activeCount() const;

 private:
  static bool TargetGone(const TweenState& tween);
  static void Apply(TweenState& tween, float progress);
  static void Complete(TweenState& tween);

  const Clock& clock_;
  std::vector<std::unique_ptr<TweenState>> tweens_;  // ordered by id
  std::uint64_t nextId_ = 0;
};

}  // namespace spindrop
