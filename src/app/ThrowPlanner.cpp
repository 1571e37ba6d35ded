#include "app/ThrowPlanner.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "gameflow/GameControl.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/PlacementFrame.h"
#include "platform/services/Application.h"
#include "platform/time/Time.h"
#include "targets/Enemy.h"
#include "targets/MovingEnemy.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponManager.h"

namespace spindrop {

namespace {

constexpr float kDegrees = 180.0f / kPi;
constexpr int kMaxFlightFrames = 60;
// The engine's slack when it counts physics steps into a frame.
constexpr double kStepSlack = 1e-6;
// Room kept beside every obstacle and stuck weapon, in units and degrees.
constexpr float kClearanceUnits = 3.0f;
constexpr float kClearanceDegrees = 2.0f;
// A weapon slower than this is not flying any more (its push ended with play).
constexpr float kFlyingSpeed = 50.0f;
// How far off the centre (a share of the radius) the launcher may stand.
constexpr float kMaxOffsetShare = 0.4f;

float FrameStep() { return 1.0f / static_cast<float>(std::max(1, Application::targetFrameRate())); }

Enemy* AimedEnemy(const WeaponManager& launcher) {
  if (!launcher.target_) return nullptr;
  auto* moving = launcher.target_->GetComponent<MovingEnemy>();
  if (!moving || !moving->mainEnemy_) return nullptr;
  return moving->mainEnemy_->GetComponent<Enemy>();
}

float RimRadius(const Enemy& target) {
  float radius = 0.0f;
  // Asked every frame a throw is weighed: no list of the circles is made.
  for (const auto& component : target.gameObject().components())
    if (const auto* circle = ComponentAs<CircleCollider2D>(component.get()))
      radius = std::max(radius, circle->radius());
  return radius * target.transform().lossyScale();
}

float TipHeight(const GameObject& weapon) {
  float top = 0.0f;
  if (auto* blade = weapon.GetComponent<PolygonCollider2D>())
    for (Vec2 point : blade->points()) top = std::max(top, point.y);
  return weapon.transform().position().y + top * weapon.transform().lossyScale();
}

bool AnyWeaponFlying() {
  bool flying = false;
  ForEachObjectOfType<Weapon>([&flying](const Weapon* weapon) {
    flying = flying || (weapon->_move && !weapon->_isConnect && !weapon->_isLose &&
                        weapon->_physicsBody && weapon->_physicsBody->velocity().y > kFlyingSpeed);
  });
  return flying;
}

// The parts of a weapon along its axis, as distances from the body's centre
// once it is stuck (the tip points at the centre): the blade and the handle
// (its obstacle part), with their half widths.
struct WeaponSpan {
  float bladeNear, bladeFar, handleNear, handleFar;
  float bladeHalfWidth, handleHalfWidth;
};

// The spans of a weapon (its object and its Weapon component, if any) whose
// centre lies `centre` units from the body's centre.
WeaponSpan SpanOf(const GameObject& weapon, const Weapon* component, float centre) {
  WeaponSpan span{centre, centre, centre, centre, 0.0f, 0.0f};
  const float scale = weapon.transform().lossyScale();
  if (auto* blade = weapon.GetComponent<PolygonCollider2D>()) {
    float low = 0.0f, high = 0.0f;
    for (Vec2 point : blade->points()) {
      low = std::min(low, point.y);
      high = std::max(high, point.y);
      span.bladeHalfWidth = std::max(span.bladeHalfWidth, std::abs(point.x) * scale);
    }
    span.bladeNear = centre - high * scale;
    span.bladeFar = centre - low * scale;
  }
  const GameObject* handle = component ? component->weaponObstacle.get() : nullptr;
  const BoxCollider2D* box = handle ? handle->GetComponent<BoxCollider2D>() : nullptr;
  if (box) {
    const float middle = handle->transform().localPosition().y * scale;
    span.handleNear = centre - middle - box->size().y * 0.5f * scale;
    span.handleFar = centre - middle + box->size().y * 0.5f * scale;
    span.handleHalfWidth = box->size().x * 0.5f * scale;
  }
  return span;
}

// Something on the body that the weapon must pass clear of: its direction
// from the centre in the body's own frame, and the half angle it blocks.
struct Blocker {
  float angle;
  float halfAngle;
};

// Two parts side by side along rays from the centre touch where the rays are
// closest within both, at the nearest shared distance from the centre.
std::optional<Blocker> BlockerAt(float angle, float near, float far, float lateral) {
  if (near > far) return std::nullopt;
  const float ratio = std::min(1.0f, (lateral + kClearanceUnits) / std::max(near, 1.0f));
  return Blocker{angle, std::asin(ratio) * kDegrees + kClearanceDegrees};
}

// A point's direction from the body's centre in the body's own frame.
float LocalAngle(const PlacementFrame& body, Vec2 world) {
  const Vec2 local = body.ToLocal(world);
  return std::atan2(local.y, local.x) * kDegrees;
}

// The angular distance from an angle to the arc from low to high (degrees).
float DistanceToArc(float angle, float low, float high) {
  const float width = high - low;
  if (width >= 360.0f) return -1.0f;
  float offset = std::fmod(angle - low, 360.0f);
  if (offset < 0.0f) offset += 360.0f;
  if (offset <= width) return -1.0f;
  return std::min(offset - width, 360.0f - offset);
}

// Whether the blocker at `index` (the body's obstacles, then the weapons stuck
// in it) stands too close to the arc from low to high (degrees, in the body's
// frame) where the weapon may meet it; `thrown` is where the new weapon will
// sit once stuck.
bool BlocksAt(const Enemy& target, const PlacementFrame& body, const WeaponSpan& thrown, float low,
              float high, int index) {
  const auto blocks = [low, high](std::optional<Blocker> blocker) {
    return blocker && DistanceToArc(blocker->angle, low, high) <= blocker->halfAngle;
  };
  const int obstacles = static_cast<int>(target.obstacles.size());
  if (index < obstacles) {
    const Ref<GameObject>& obstacle = target.obstacles[index];
    if (!obstacle || !obstacle->activeInHierarchy()) return false;
    const auto* box = obstacle->GetComponent<BoxCollider2D>();
    if (!box) return false;
    const Vec2 at = obstacle->transform().position();
    const float distance = (at - body.position()).Length();
    const float half = box->size().y * 0.5f * body.scale();
    // The flying blade sweeps every distance beyond where its tip will stop.
    return blocks(BlockerAt(LocalAngle(body, at), std::max(thrown.bladeNear, distance - half),
                            distance + half,
                            box->size().x * 0.5f * body.scale() + thrown.bladeHalfWidth));
  }
  const GameObject& stuck = target.weaponsIn->transform().GetChild(index - obstacles)->gameObject();
  if (!stuck.activeInHierarchy()) return false;
  const Weapon* stuckWeapon = stuck.GetComponent<Weapon>();
  if (!stuckWeapon) return false;
  const Vec2 at = stuck.transform().position();
  const float angle = LocalAngle(body, at);
  const WeaponSpan old = SpanOf(stuck, stuckWeapon, (at - body.position()).Length());
  // The flying blade against the stuck handle; the new handle, once shown,
  // against the stuck blade (which would fail then).
  return blocks(BlockerAt(angle, std::max(thrown.bladeNear, old.handleNear), old.handleFar,
                          old.handleHalfWidth + thrown.bladeHalfWidth)) ||
         blocks(BlockerAt(angle, std::max(thrown.handleNear, old.bladeNear),
                          std::min(thrown.handleFar, old.bladeFar),
                          thrown.handleHalfWidth + old.bladeHalfWidth));
}

int BlockerCount(const Enemy& target) {
  return static_cast<int>(target.obstacles.size()) +
         (target.weaponsIn ? target.weaponsIn->transform().childCount() : 0);
}

// Asked every frame a throw is weighed, so it stops at the first blocker found
// and tries first the place of the one that stopped it last time: the body
// turns little in a frame, so that one most often blocks again. Any order
// gives the same answer.
bool AnyBlockerNear(const Enemy& target, const WeaponSpan& thrown, float low, float high,
                    int& lastBlocker) {
  // The body's placement, taken once for all that stands on it.
  const PlacementFrame body(target.transform());
  const int count = BlockerCount(target);
  const int first = lastBlocker < count ? lastBlocker : -1;
  if (first >= 0 && BlocksAt(target, body, thrown, low, high, first)) return true;
  for (int index = 0; index < count; ++index) {
    if (index == first || !BlocksAt(target, body, thrown, low, high, index)) continue;
    lastBlocker = index;
    return true;
  }
  return false;
}

}  // namespace

void ThrowPlanner::Observe() {
  std::erase_if(tracks_, [](const Track& track) { return !track.enemy; });
  // A change is seen one frame after it was made.
  const double seenAt = Time::time() - FrameStep();
  ForEachObjectOfType<Enemy>([this, seenAt](Enemy* enemy) {
    auto it = std::find_if(tracks_.begin(), tracks_.end(),
                           [enemy](const Track& track) { return track.enemy == enemy; });
    if (it == tracks_.end()) {
      tracks_.push_back({Ref<Enemy>(enemy), enemy->RotateSpeed(), -1.0});
    } else if (it->speed != enemy->RotateSpeed()) {
      it->speed = enemy->RotateSpeed();
      it->lastChange = seenAt;
    }
  });
}

const ThrowPlanner::Track* ThrowPlanner::TrackOf(const Enemy& target) const {
  for (const Track& track : tracks_)
    if (track.enemy == &target) return &track;
  return nullptr;
}

ThrowPlanner::TurnRange ThrowPlanner::PossibleTurn(const Enemy& target, float seconds) const {
  using Mode = Enemy_Setup::Mode;
  const float speed = target.RotateSpeed();
  if (target.Mode() == Mode::Universal) return {0.0f, 0.0f};
  const Track* track = TrackOf(target);
  const bool noChangeDue = track && track->lastChange >= 0.0 &&
                           Time::time() + seconds < track->lastChange + target._minTimeToSwitch;
  if (target.Mode() == Mode::Default || noChangeDue) return {speed * seconds, speed * seconds};

  // At most one change falls within a flight: the turn lies between what the
  // present speed and what any next speed would give.
  // The first lowest and the last highest, as std::minmax_element takes them.
  float low = speed, high = speed;
  const auto mayBecome = [&low, &high](float next) {
    if (next < low) low = next;
    if (!(next < high)) high = next;
  };
  const float sign = speed > 0.0f ? 1.0f : -1.0f;
  switch (target.Mode()) {
    case Mode::SpeedChanging:
      mayBecome(sign * target._minRotateSpeed);
      mayBecome(sign * target._maxRotateSpeed);
      break;
    case Mode::RotateChanging:
      mayBecome(-speed);
      break;
    case Mode::Breaker:
      mayBecome(0.0f);
      mayBecome(target.beginSpeed);
      break;
    default:
      break;
  }
  return {low * seconds, high * seconds};
}

std::optional<ThrowPlanner::Impact> ThrowPlanner::ImpactFrame(const WeaponManager& launcher,
                                                              const Enemy& target) {
  return ImpactFrame(launcher, target, RimRadius(target), TipHeight(*launcher._weaponInScene));
}

std::optional<ThrowPlanner::Impact> ThrowPlanner::ImpactFrame(const WeaponManager& launcher,
                                                              const Enemy& target, float rimRadius,
                                                              float tipHeight) {
  const GameObject& weaponObject = *launcher._weaponInScene;
  const Weapon* weapon = weaponObject.GetComponent<Weapon>();
  const Rigidbody2D* body = weaponObject.GetComponent<Rigidbody2D>();
  if (!weapon || !body || !(body->mass() > 0.0f)) return std::nullopt;
  const auto* moving = target.transform().parent()->gameObject().GetComponent<MovingEnemy>();
  const float sink = moving ? moving->moveXSpeed_ : 0.0f;
  const float rimAtStart = target.transform().position().y - rimRadius;

  const Clock& clock = Engine::Current().clock();
  const float frame = FrameStep();
  const float step = Time::fixedDeltaTime();
  // The tap schedules the throw in the coming frame; it runs in the first frame
  // whose time has reached the delay, and each push acts in the next frame's
  // first physics step.
  const int release = static_cast<int>(std::ceil(launcher.attackTime / frame - 1e-4f));
  double fixedTime = clock.fixedTime;
  float tip = tipHeight, velocity = 0.0f, push = 0.0f;
  for (int k = 0; k < kMaxFlightFrames; ++k) {
    const double frameTime = clock.time + (k + 1) * static_cast<double>(frame);
    const float rim = rimAtStart - sink * frame * static_cast<float>(k);
    for (bool first = true; fixedTime + step <= frameTime + kStepSlack; first = false) {
      if (first) velocity += push / body->mass() * step;
      tip += velocity * step;
      fixedTime += step;
      if (tip >= rim) return Impact{k, tip - rim};
    }
    push = 0.0f;
    if (k == release) push = weapon->speed * step;
    if (k > release) push = launcher.speed * step;
  }
  return std::nullopt;
}

bool ThrowPlanner::ShouldThrow(const WeaponManager& launcher, float timingError) {
  if (!launcher._weaponInScene || launcher.IsInvoking("Attack")) return false;
  if (!launcher.gameControl_ || !launcher.gameControl_->CanPlay()) return false;
  const Enemy* target = AimedEnemy(launcher);
  if (!target || !target->IsAvailable_() || !target->collider_1 || !target->collider_1->enabled())
    return false;
  // The weapon flies up at the launcher's X; a launcher a little off the
  // centre (the view shakes while it slides) meets the rim beside its lowest point.
  const float offset = launcher.transform().position().x - target->transform().position().x;
  const float rim = RimRadius(*target);
  if (std::abs(offset) > rim * kMaxOffsetShare) return false;
  if (AnyWeaponFlying()) return false;

  const GameObject& weapon = *launcher._weaponInScene;
  const float tip = TipHeight(weapon);
  const std::optional<Impact> impact = ImpactFrame(launcher, *target, rim, tip);
  if (!impact) return false;
  // The body turns once in each frame before the one whose physics meets it.
  const TurnRange turn =
      PossibleTurn(*target, static_cast<float>(impact->frame) * FrameStep() + timingError);
  const float rotation = target->transform().rotation();
  // Seen from the body, the weapon meets the rim at its lowest point, or beside it.
  const float meet = -90.0f + std::asin(offset / rim) * kDegrees - rotation;
  const float low = meet - turn.high;
  const float high = meet - turn.low;
  const float tipToCentre = tip - weapon.transform().position().y;
  const WeaponSpan thrown =
      SpanOf(weapon, weapon.GetComponent<Weapon>(), rim - impact->depth + tipToCentre);
  return !AnyBlockerNear(*target, thrown, low, high, lastBlocker_);
}

}  // namespace spindrop
