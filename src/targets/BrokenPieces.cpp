#include "targets/BrokenPieces.h"

#include <cmath>
#include <cstdlib>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "gameflow/GameControl.h"
#include "ui/FieldShake.h"
#include "targets/Debris.h"
#include "targets/EnemyDesctructableRigidBody.h"
#include "targets/Enemy.h"
#include "targets/MovingEnemy.h"

namespace spindrop {

namespace {

constexpr float kFlyOffSeconds = 0.7f;
constexpr float kFlyOffSpeed = 900.0f;
constexpr float kFlyOffSpin = 720.0f;
constexpr float kStarFlightSeconds = 0.45f;
// Pieces leave the point of impact harder than the broken look's own push.
constexpr float kBurstFactor = 1.8f;

Vec2 Unit(Vec2 v, Vec2 otherwise) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  return length > 0.0f ? v * (1.0f / length) : otherwise;
}

void FadeOut(GameObject& object, float seconds) {
  for (Image* image : object.GetComponents<Image>())
    Tweens::Fade(*image, 0.0f, seconds).SetEase(Ease::Linear);
  for (const auto& child : object.children()) FadeOut(*child, seconds);
}

}  // namespace

// Once out of its unit it is on its own way out: shown again (a parent hidden
// and shown) it does not leave a second time.
void BrokenPieces::OnEnable() {
  if (released_) return;
  released_ = true;
  if (Transform* unit = transform().parent()) {
    BurstFrom(unit->gameObject());
    ThrowOffWhatItHeld(unit->gameObject());
    transform().SetParent(unit->parent(), true);
  }
  if (auto* shake = FindObjectOfType<FieldShake>()) shake->Shake();
  FadeOut(gameObject(), fadeSeconds);
  Invoke("Vanish", lifetimeSeconds);
}

// The weapon that broke the target is the last one it took; without one the
// blow came from below, where the weapons are thrown from.
void BrokenPieces::BurstFrom(GameObject& unit) {
  auto* moving = unit.GetComponent<MovingEnemy>();
  Enemy* enemy = moving && moving->mainEnemy_ ? moving->mainEnemy_->GetComponent<Enemy>() : nullptr;
  if (!enemy) return;
  const Vec2 centre = enemy->transform().position();
  Vec2 impact = centre + Vec2{0.0f, -1.0f};
  if (enemy->weaponsIn) {
    const Transform& held = enemy->weaponsIn->transform();
    for (int i = held.childCount() - 1; i >= 0; --i)
      if (held.GetChild(i)->gameObject().activeSelf()) {
        impact = held.GetChild(i)->position();
        break;
      }
  }
  for (const auto& child : gameObject().children()) {
    auto* piece = child->GetComponent<EnemyDesctructableRigidBody>();
    if (!piece) continue;
    const Vec2 at = child->transform().position();
    const Vec2 away = Unit(at - impact, Unit(at - centre, Vec2{0.0f, 1.0f}));
    const float push = std::sqrt(piece->forceDirection.x * piece->forceDirection.x +
                                 piece->forceDirection.y * piece->forceDirection.y);
    piece->forceDirection = away * (push * kBurstFactor);
    // Each piece spins away from the blow: those on its left turn one way, those on its right the other.
    const float side = (at - impact).x >= 0.0f ? -1.0f : 1.0f;
    piece->torque = static_cast<int>(side * static_cast<float>(std::abs(piece->torque)));
  }
}

void BrokenPieces::ThrowOffWhatItHeld(GameObject& unit) {
  auto* moving = unit.GetComponent<MovingEnemy>();
  Enemy* enemy = moving && moving->mainEnemy_ ? moving->mainEnemy_->GetComponent<Enemy>() : nullptr;
  Transform* field = unit.transform().parent();
  if (!enemy || !field) return;
  const Vec2 centre = enemy->transform().position();
  Debris& debris = Debris::Make(field->gameObject(), kFlyOffSeconds);
  if (enemy->weaponsIn) {
    const Transform& held = enemy->weaponsIn->transform();
    for (int i = 0; i < held.childCount(); ++i) {
      const Transform& weapon = *held.GetChild(i);
      const Image* image = weapon.gameObject().GetComponent<Image>();
      if (!image || !weapon.gameObject().activeSelf()) continue;
      const Vec2 out = Unit(weapon.position() - centre, Vec2{0.0f, -1.0f});
      debris.Throw(image->sprite, image->size, image->color, weapon.position(), weapon.rotation(),
                   out * kFlyOffSpeed + Vec2{0.0f, 600.0f},
                   (i % 2 == 0 ? 1.0f : -1.0f) * kFlyOffSpin);
    }
  }
  auto* control = FindObjectOfType<GameControl>();
  const Text* counter = control ? control->_starCountText.get() : nullptr;
  if (!counter) return;
  for (const Ref<GameObject>& coin : enemy->coins) {
    if (!coin || !coin->activeSelf()) continue;
    const Image* image = coin->GetComponent<Image>();
    if (!image) continue;
    // Under the debris holder, which takes it away with the rest.
    GameObject& star = debris.gameObject().CreateChild("FlyingStar");
    Image& picture = star.AddComponent<Image>();
    picture.sprite = image->sprite;
    picture.size = image->size;
    star.transform().SetPosition(coin->transform().position());
    Tweens::Move(star, counter->transform().position(), kStarFlightSeconds);
    Tweens::Scale(star, 0.6f, kStarFlightSeconds);
  }
}

void BrokenPieces::DeclareOperations(OperationList& ops) const {
  ops.Add("Vanish", &BrokenPieces::Vanish);
}

void BrokenPieces::Vanish() { Destroy(gameObject()); }

}  // namespace spindrop
