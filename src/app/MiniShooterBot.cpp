#include "app/MiniShooterBot.h"

#include <cmath>

#include "minishooter/MiniEnemySpawner.h"
#include "minishooter/MiniShooterControls.h"
#include "minishooter/MiniWeapon.h"
#include "minishooter/Prob.h"
#include "minishooter/WeaponController.h"
#include "minishooter/miniEnemy.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/time/Time.h"
#include "platform/ui/Input.h"

namespace spindrop {

namespace {

// Half the angle, seen from the body's centre, that an obstacle blocks for a
// weapon coming straight up, with a margin.
constexpr float kBlockedHalfAngle = 32.0f;

float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * 180.0f / kPi; }

// Distance between two angles in degrees, 0 to 180.
float AngleBetween(float a, float b) {
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180.0f ? 360.0f - d : d;
}

// The bot takes as long to react as a weapon takes to line up, and a frame:
// it decides, then presses that long after, the weapon leaving on the press.
float ReactionSeconds(const GameObject& weapon) {
  return weapon.GetComponent<MiniWeapon>()->MoveReactionTime_();
}

int ReactionFrames(float seconds) {
  const float step = Time::deltaTime() > 0.0f ? Time::deltaTime() : Time::fixedDeltaTime();
  // The margin keeps a whole number of steps from rounding up to one more.
  return 1 + static_cast<int>(std::ceil(seconds / step - 1e-3f));
}

// Seconds from now until the weapon's tip, sent after `reaction`, meets the
// bottom of the body.
float TimeToImpact(const MiniShooterControls& controls, const GameObject& weapon,
                   const Prob& body, float radius, float sinkSpeed, float reaction) {
  const auto* shape = weapon.GetComponent<BoxCollider2D>();
  const float tip = weapon.transform().position().y + (shape ? shape->size().y * 0.5f : 0.0f);
  const float gap = body.transform().position().y - radius - tip - sinkSpeed * reaction;
  return reaction + gap / (controls.weaponSpeed + sinkSpeed);
}

}  // namespace

void MiniShooterBot::BeforeFrame(const MiniShooterControls& controls) {
  if (pressIn_ > 0) {
    if (--pressIn_ == 0) Engine::Current().input().QueueKeyDown(KeyCode::Space);
    return;
  }
  const GameObject* weapon = controls.weapons->activeWeapon();
  const GameObject* target = controls.spawner->FirstEnemy_();
  if (controls.WeaponsInFlight() > 0 || !weapon || !target) return;
  const auto* enemy = target->GetComponent<miniEnemy>();
  const Prob* body = target->GetComponentInChildren<Prob>();
  const auto* shape = body ? body->GetComponent<CircleCollider2D>() : nullptr;
  if (!enemy || !shape) return;

  const float radius = shape->radius() * body->transform().lossyScale();
  const float reaction = ReactionSeconds(*weapon);
  const float seconds =
      TimeToImpact(controls, *weapon, *body, radius, enemy->MoveSpeed_(), reaction);
  if (seconds <= 0.0f) return;
  // The target turns its body and the body turns again on itself.
  const float steps = seconds / Time::fixedDeltaTime();
  const float turn = 2.0f * enemy->RotateSpeed_() * steps;
  const Vec2 centre = body->transform().position();
  for (const auto& obstacle : body->obstacles_) {
    if (!obstacle || !obstacle->activeInHierarchy()) continue;
    const float then = AngleOf(obstacle->transform().position() - centre) + turn;
    if (AngleBetween(then, -90.0f) < kBlockedHalfAngle) return;
  }
  pressIn_ = ReactionFrames(reaction);
}

}  // namespace spindrop
