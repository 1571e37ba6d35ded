#include "weapons/Weapon.h"

#include "gameflow/AllUI.h"
#include "gameflow/Coin.h"
#include "gameflow/GameControl.h"
#include "gameflow/Key.h"
#include "platform/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/common/Random.h"
#include "platform/common/RunCounters.h"
#include "platform/time/Time.h"
#include "platform/time/Tween.h"
#include "targets/Enemy.h"
#include "targets/EnemySpawner.h"
#include "targets/HitReaction.h"
#include "ui/ScreenFlash.h"
#include "ui/SoundManager.h"
#include "weapons/LoseTriggerForWeapon.h"
#include "weapons/WeaponManager.h"

namespace spindrop {

namespace {
constexpr int kWeaponHolderIndex = 2;
constexpr float kDemoAbsorbCount = 20.0f;
constexpr float kFallY = -1200.0f;
constexpr int kFallMinX = -700;
constexpr int kFallMaxX = 700;  // excluded
constexpr float kFallMoveTime = 2.0f;
constexpr float kFallTurn = 800.0f;
constexpr float kFallFadeTime = 0.5f;
}  // namespace

void Weapon::Awake() {
  weapon_ = this;
  transform_ = &transform();
  image_ = GetComponent<Image>();
  _physicsBody = GetComponent<Rigidbody2D>();
  polygonCollider_ = GetComponent<PolygonCollider2D>();
  if (Transform* first = transform().childCount() > 0 ? transform().GetChild(0) : nullptr)
    boxCollider_ = first->gameObject().GetComponent<BoxCollider2D>();
  allUI_ = FindObjectOfType<AllUI>();
  gameControl_ = FindObjectOfType<GameControl>();
  weaponManager = FindObjectOfType<WeaponManager>();
  enemySpawner_ = FindObjectOfType<EnemySpawner>();
}

void Weapon::MoveUp(float newSpeed) {
  _move = true;
  sweptFrom_ = transform().position();
  // The first push runs now, still with the speed the weapon had.
  StartCoroutine(WeaponMove());
  RunCounters::Add("throws");
  gameControl_->PlayThrowWeaponSound();
  speed = newSpeed;
  weaponManager->isWeaponFly = true;
}

Routine Weapon::WeaponMove() {
  for (;;) {
    if (_isConnect || !_move || !gameControl_->CanPlay()) co_return;
    // Once per frame, not per physics step: straight up whatever the weapon's turn.
    _physicsBody->AddForce(Vec2{0.0f, 1.0f} * speed * Time::fixedDeltaTime());
    co_await NextFrame{};
  }
}

void Weapon::FixedUpdate() { CatchUpSweep(); }

// What the blade passed on its way here comes first, in the order it met them.
void Weapon::OnTriggerEnter2D(Collider2D& other) {
  CatchUpSweep();
  ApplyContactRules(other.gameObject());
}

void Weapon::ApplyContactRules(GameObject& object) {
  if (TryCollectStar(object)) return;
  if (TryCollectKey(object)) return;
  if (TryStick(object)) return;
  TryFail(object);
}

bool Weapon::IsSweeping() const {
  return _move && !_isConnect && !_isLose && polygonCollider_ && polygonCollider_->enabled();
}

// A thrown weapon crosses a star or an obstacle in less than a physics step,
// so the step's own overlap test can miss them: the blade's way since the last
// sweep is cast, and what it crossed without still touching it at the end
// (the step reports those) meets the contact rules here.
void Weapon::CatchUpSweep() {
  // Held or stuck it sweeps nothing, and its place is not asked: a throw
  // starts its sweeps from where MoveUp finds it.
  if (!IsSweeping()) return;
  const Vec2 from = sweptFrom_;
  sweptFrom_ = transform().position();
  if (from == sweptFrom_) return;
  const auto touches = Engine::Current().physics().Sweep(*polygonCollider_, from, sweptFrom_);
  for (const PhysicsWorld::SweptTouch& touch : touches) {
    if (!IsSweeping()) return;
    if (!touch.touchingAtEnd && touch.collider) ApplyContactRules(touch.collider->gameObject());
  }
}

bool Weapon::TryCollectStar(GameObject& other) {
  if (!other.GetComponent<Coin>() || !_move) return false;
  gameControl_->AddStarInSession(1);
  Destroy(other);
  return true;
}

bool Weapon::TryCollectKey(GameObject& other) {
  if (!other.GetComponent<Key>() || !_move) return false;
  gameControl_->AddKey(1);
  Destroy(other);
  return true;
}

bool Weapon::TryStick(GameObject& other) {
  Enemy* enemy = other.GetComponent<Enemy>();
  if (!enemy || !_move || !gameControl_->CanPlay()) return false;
  transform().SetParent(other.transform().GetChild(kWeaponHolderIndex), true);
  if (weaponObstacle) weaponObstacle->SetActive(true);
  enemy->Attacked();
  if (auto* reaction = other.GetComponent<HitReaction>())
    reaction->Play(transform().position() + transform().up() * (image_->size.y * 0.5f));
  enemy->SetWeaponsTakedAmount_(enemy->WeaponsTakedAmount_() + 1.0f);
  if (enemy->WeaponsTakedAmount_() >= kDemoAbsorbCount && gameControl_->IsDemo_()) {
    gameControl_->SetCanPlay(false);
    enemy->SetWeaponsTakedAmount_(0.0f);
    StartCoroutine(enemy->WeaponAbsorver());
  }
  gameControl_->Hit();
  gameControl_->PlayHitSound();
  _isConnect = true;
  _move = false;
  weaponManager->isWeaponFly = false;
  _physicsBody->SetBodyType(Rigidbody2D::BodyType::Static);
  return true;
}

bool Weapon::TryFail(GameObject& other) {
  if (!other.GetComponent<LoseTriggerForWeapon>()) return false;
  RunCounters::Add("failedThrows");
  const GameObject* owner = other.parent();
  struckStuckWeapon_ = owner && owner->GetComponent<Weapon>();
  transform().SetParent(&gameControl_->transform(), true);
  _physicsBody->SetBodyType(Rigidbody2D::BodyType::Kinematic);
  if (polygonCollider_) polygonCollider_->SetEnabled(false);
  if (boxCollider_) boxCollider_->SetEnabled(false);
  gameControl_->PlayMisstakeHitSound();
  _isLose = true;
  gameControl_->ThrowFailed();
  isFall = true;
  StartCoroutine(Fall());
  return true;
}

Routine Weapon::Fall() {
  // The controller's own mistake sound is silent; the falling weapon clatters.
  if (spindrop::SoundManager* sound = gameControl_->SoundManager()) sound->PlayMisstakeHitSound();
  if (auto* flash = FindObjectOfType<ScreenFlash>()) flash->Flash();
  const float x = static_cast<float>(Random::Range(kFallMinX, kFallMaxX));
  Tweens::Move(gameObject(), Vec2{x, kFallY}, kFallMoveTime, Space::Local);
  gameControl_->SetCanPlay(false);
  Tweens::Rotate(gameObject(), kFallTurn, Random::Range(0.5f, 1.0f));
  co_await Tweens::Fade(*image_, 0.0f, kFallFadeTime).WaitForCompletion();
  gameControl_->ShowLosePanel();
  gameControl_->PlayLoseSound();
  Destroy(gameObject());
}

}  // namespace spindrop
