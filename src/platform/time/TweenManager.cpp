/*
 * Runs the engine's tweens: Add takes a state in under a new id, and Advance moves it on by the
 * clock's frame time, writes the eased value to the target and completes it at the end. Killing
 * only sets a flag, and Advance erases ended tweens after its walk, so callbacks may add or kill
 * tweens meanwhile. Ids grow and new tweens go to the back, which keeps the list sorted for the
 * binary search in Find.
 */
#include "platform/time/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

namespace spindrop {

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }

// Moves only the tween's axis, so another motion of the other axis goes on.
Vec2 OnAxis(Vec2 now, Vec2 wanted, Axis axis) {
  switch (axis) {
    case Axis::X:
      return {wanted.x, now.y};
    case Axis::Y:
      return {now.x, wanted.y};
    case Axis::Both:
      break;
  }
  return wanted;
}

// The shake path: offsets visited one after another, at even spacing in time.
Vec2 ShakeOffset(const std::vector<Vec2>& offsets, float progress) {
  // InOutBack strays outside 0 to 1, and a negative position could not be turned into an index.
  const float clamped = std::clamp(progress, 0.0f, 1.0f);
  const auto segments = static_cast<float>(offsets.size() - 1);
  const float position = clamped * segments;
  // With 7 offsets there are 6 segments: progress 0.5 gives position 3, and progress 1 gives 6,
  // held to index 5 so that index + 1 exists. The list must have at least two offsets; ShakePath
  // makes three or more.
  const auto index = std::min(static_cast<std::size_t>(position), offsets.size() - 2);
  return Lerp(offsets[index], offsets[index + 1], position - static_cast<float>(index));
}

}  // namespace

Tween TweenManager::Add(TweenState state) {
  // Each state has its own heap block, so its address holds when the vector grows during Advance.
  auto tween = std::make_unique<TweenState>(std::move(state));
  // Counting starts at 1, which leaves 0 for the empty handle.
  tween->id = ++nextId_;
  tween->madeInFrame = clock_.frameCount;
  const Tween handle(tween->id);
  // Finished here, so Advance never divides by a zero duration. It still joins the list, so that
  // an OnComplete chained to the handle finds it and runs the callback.
  if (tween->duration <= 0.0f) {
    Apply(*tween, 1.0f);
    tween->completed = true;
  }
  tweens_.push_back(std::move(tween));
  return handle;
}

TweenState* TweenManager::Find(std::uint64_t id) const {
  auto it = std::lower_bound(tweens_.begin(), tweens_.end(), id,
                             [](const auto& tween, std::uint64_t key) { return tween->id < key; });
  return it != tweens_.end() && (*it)->id == id ? it->get() : nullptr;
}

void TweenManager::Advance() {
  // Goes by index and reads the size each time, because a completion callback may add tweens and
  // reallocate the vector. Those newcomers are skipped by the frame check below.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    TweenState& tween = *tweens_[i];
    if (!tween.active() || tween.madeInFrame >= clock_.frameCount) continue;
    if (TargetGone(tween)) {
      tween.killed = true;
      continue;
    }
    tween.elapsed += tween.unscaledTime ? clock_.unscaledDeltaTime : clock_.deltaTime;
    const float t = std::min(tween.elapsed / tween.duration, 1.0f);
    Apply(tween, Evaluate(tween.ease, t));
    // The end value is already written, so the callback finds the target in its final state.
    if (t >= 1.0f) Complete(*tweens_[i]);
  }
  // An ended tween made this frame is kept for now, so its handle can still be found by calls
  // later in the frame.
  std::erase_if(tweens_, [&](const std::unique_ptr<TweenState>& tween) {
    return !tween->active() && tween->madeInFrame < clock_.frameCount;
  });
}

void TweenManager::Kill(const GameObject& object) {
  for (auto& tween : tweens_) {
    const bool onImage = tween->image && &tween->image->gameObject() == &object;
    if (tween->object.get() == &object || onImage) tween->killed = true;
  }
}

// Marks only: the callbacks don't run, and a later Advance erases the entries.
void TweenManager::KillDestroyed() {
  for (auto& tween : tweens_)
    if (tween->active() && TargetGone(*tween)) tween->killed = true;
}

int TweenManager::activeCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                        [](const auto& tween) { return tween->active(); }));
}

bool TweenManager::TargetGone(const TweenState& tween) {
  if (tween.kind == TweenState::Kind::Fade)
    return !tween.image || tween.image->gameObject().IsDestroyed();
  return !tween.object || tween.object->IsDestroyed();
}

void TweenManager::Apply(TweenState& tween, float progress) {
  // Advance has checked this already, but Add comes here directly for a tween of no duration.
  if (TargetGone(tween)) return;
  switch (tween.kind) {
    case TweenState::Kind::Move: {
      Transform& transform = tween.object->transform();
      // Progress above 1 carries on past the target: from 0 to 100, 1.1 gives 110.
      const Vec2 wanted = Lerp(tween.fromPoint, tween.toPoint, progress);
      if (tween.space == Space::World)
        transform.SetPosition(OnAxis(transform.position(), wanted, tween.axis));
      else
        transform.SetLocalPosition(OnAxis(transform.localPosition(), wanted, tween.axis));
      break;
    }
    case TweenState::Kind::Rotate: {
      Transform& transform = tween.object->transform();
      const float angle = Lerp(tween.from, tween.to, progress);
      if (tween.space == Space::World)
        transform.SetRotation(angle);
      else
        transform.SetLocalRotation(angle);
      break;
    }
    case TweenState::Kind::Scale:
      tween.object->transform().SetLocalScale(Lerp(tween.from, tween.to, progress));
      break;
    case TweenState::Kind::Fade:
      tween.image->SetAlpha(Lerp(tween.from, tween.to, progress));
      break;
    case TweenState::Kind::Shake:
      tween.object->transform().SetLocalPosition(tween.fromPoint +
                                                 ShakeOffset(tween.shakeOffsets, progress));
      break;
  }
}

void TweenManager::Complete(TweenState& tween) {
  // Set before the callback, so that a handle asked inside it already reports the tween as
  // inactive.
  tween.completed = true;
  // The callback may add tweens: take it out before the list can move.
  std::function<void()> callback = std::move(tween.onComplete);
  if (callback) callback();
}

}  // namespace spindrop
