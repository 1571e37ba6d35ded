/*
 * Builds tween records and hands them to the current engine's tween list, giving back light
 * handles that hold only an id. Each maker reads the object's present value as the start and
 * stores the target beside it; Evaluate supplies the eased progress between the two. Calls on a
 * handle look the record up again by id, so on a tween that is gone they do nothing. Making a
 * tween needs a current engine, while using a handle does not.
 */
#include "platform/time/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/common/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/time/TweenManager.h"
#include "platform/ui/Image.h"

namespace spindrop {

namespace {

constexpr float kBackOvershoot = 1.70158f;

TweenState* Find(std::uint64_t id) {
  // The id 0 is that of a default-made handle. The engine test lets handles outlive the engine.
  if (id == 0 || !Engine::HasCurrent()) return nullptr;
  return Engine::Current().tweens().Find(id);
}

Tween Add(TweenState state) { return Engine::Current().tweens().Add(std::move(state)); }

TweenState Made(TweenState::Kind kind, GameObject& object, float duration) {
  TweenState state;
  state.kind = kind;
  state.object = &object;
  state.duration = duration;
  return state;
}

// The way round that turns at most half a circle.
float ShortestTarget(float from, float to) {
  // From 350 to 10 the difference is -340, which becomes +20, so the target is 370 and not 10: the
  // result may lie outside 0 to 360, and must, for a plain blend from start to target to go the
  // short way. A turn of exactly -180 becomes +180.
  float turn = std::fmod(to - from, 360.0f);
  if (turn > 180.0f) turn -= 360.0f;
  if (turn <= -180.0f) turn += 360.0f;
  return from + turn;
}

// Offsets from home: each shake heads roughly opposite the last one (spread by
// `randomness` degrees), shrinking to nothing when fading out; the last is home.
std::vector<Vec2> ShakePath(float duration, float strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
  RandomSource& random = Engine::Current().random();
  // Half a second at a vibrato of 10 gives 5 shakes; a product that rounds to 0 or less still
  // gives one.
  const int shakes = std::max(1, static_cast<int>(std::lround(duration * static_cast<float>(vibrato))));
  std::vector<Vec2> offsets;
  offsets.reserve(static_cast<std::size_t>(shakes) + 2);  // home, the shakes, home
  offsets.push_back(Vec2{});
  float angle = random.Range(0.0f, 360.0f);
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  for (int i = 0; i < shakes; ++i) {
    // With 5 shakes the factors are 1, 0.8, 0.6, 0.4 and 0.2; the closing zero offset does the
    // last step home.
    const float decay = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(shakes) : 1.0f;
    Vec2 offset = Vec2{strength * decay, 0.0f}.Rotated(angle);
    // Rounding comes after the decay, so with snapping the late, small shakes can round to no
    // offset at all.
    if (snapping) offset = {std::round(offset.x), std::round(offset.y)};
    offsets.push_back(offset);
    // A randomness of 90 puts the next heading 90 to 270 degrees on from this one; 0 makes the
    // shakes swing along one line.
    angle += 180.0f + random.Range(-randomness, randomness);
  }
  offsets.push_back(Vec2{});
  return offsets;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Returns the exact end values, so a finished tween lands on its target without rounding error
  // from the curves.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::InOutBack: {
      // The curve leaves the 0 to 1 range on purpose: at t = 0.25 it gives about -0.1 and at 0.75
      // about 1.1. Both halves meet at 0.5. Values blended with it must bear going a little past
      // either end.
      const float s = kBackOvershoot * 1.525f;
      const float u = 2.0f * t;
      if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
      const float v = u - 2.0f;
      return 0.5f * (v * v * ((s + 1.0f) * v + s) + 2.0f);
    }
  }
  return t;
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenState* state = Find(id_)) state->ease = ease;
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (TweenState* state = Find(id_)) state->unscaledTime = unscaledTime;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  TweenState* state = Find(id_);
  // On a tween that is gone or killed the callback is dropped without being run. On a live one a
  // second callback replaces the first.
  if (!state || state->killed) return *this;
  // A tween of no duration is complete when made: its callback runs now.
  if (state->completed) {
    if (callback) callback();
  } else {
    state->onComplete = std::move(callback);
  }
  return *this;
}

void Tween::Kill() {
  // Only sets the mark; the completion callback is not run from here.
  if (TweenState* state = Find(id_)) state->killed = true;
}

bool Tween::IsActive() const {
  const TweenState* state = Find(id_);
  return state && state->active();
}

WaitUntil Tween::WaitForCompletion() const {
  // The condition holds its own copy of the handle, so it stays valid when the Tween it was asked
  // of was a temporary.
  const Tween self = *this;
  return WaitUntil{[self] { return !self.IsActive(); }};
}

namespace Tweens {

Tween Move(GameObject& object, Vec2 target, float duration, Space space, Axis axis) {
  TweenState state = Made(TweenState::Kind::Move, object, duration);
  state.space = space;
  state.axis = axis;
  const Transform& transform = object.transform();
  // The start is read in the same space the target is given in; mixing the two would make the
  // object jump under a moved parent.
  state.fromPoint = space == Space::World ? transform.position() : transform.localPosition();
  state.toPoint = target;
  return Add(std::move(state));
}

Tween MoveX(GameObject& object, float x, float duration, Space space) {
  // The 0 only fills the unused coordinate; the axis says which one counts.
  return Move(object, Vec2{x, 0.0f}, duration, space, Axis::X);
}

Tween MoveY(GameObject& object, float y, float duration, Space space) {
  return Move(object, Vec2{0.0f, y}, duration, space, Axis::Y);
}

Tween Rotate(GameObject& object, float degrees, float duration, Space space) {
  TweenState state = Made(TweenState::Kind::Rotate, object, duration);
  state.space = space;
  const Transform& transform = object.transform();
  state.from = space == Space::World ? transform.rotation() : transform.localRotation();
  // The target is worked out from the start just read, so that start must be set first.
  state.to = ShortestTarget(state.from, degrees);
  return Add(std::move(state));
}

Tween Scale(GameObject& object, float scale, float duration) {
  TweenState state = Made(TweenState::Kind::Scale, object, duration);
  state.from = object.transform().localScale();
  state.to = scale;
  return Add(std::move(state));
}

Tween Fade(Image& image, float alpha, float duration) {
  TweenState state = Made(TweenState::Kind::Fade, image.gameObject(), duration);
  state.image = &image;
  state.from = image.alpha();
  state.to = alpha;
  return Add(std::move(state));
}

Tween ShakePosition(GameObject& object, float duration, float strength, int vibrato,
                    float randomness, bool snapping, bool fadeOut) {
  TweenState state = Made(TweenState::Kind::Shake, object, duration);
  state.space = Space::Local;
  state.fromPoint = object.transform().localPosition();
  // The offsets are relative to the local position stored above and are all drawn now, so the
  // whole path is fixed when the tween is made.
  state.shakeOffsets = ShakePath(duration, strength, vibrato, randomness, snapping, fadeOut);
  return Add(std::move(state));
}

void Kill(GameObject& object) { Engine::Current().tweens().Kill(object); }

}  // namespace Tweens

}  // namespace spindrop
