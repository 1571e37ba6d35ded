#pragma once

#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

namespace spindrop {

class AllUI;
class EnemySpawner;
class GameControl;
class WeaponManager;

// One throwable weapon. The launcher holds it ready and throws it with MoveUp;
// what it then touches decides the throw: a star or key is collected, a
// target's body takes the hit and keeps the weapon, anything marked
// LoseTriggerForWeapon makes the throw fail and the weapon fall away.
class Weapon : public ComponentOf<Weapon> {
 public:
  Ref<AllUI> allUI_;
  Ref<EnemySpawner> enemySpawner_;
  Ref<Rigidbody2D> _physicsBody;
  Ref<PolygonCollider2D> polygonCollider_;
  Ref<BoxCollider2D> boxCollider_;
  Ref<Weapon> weapon_;
  Ref<Image> image_;
  Ref<GameControl> gameControl_;
  bool _move = false;
  bool isFall = false;
  Transform* transform_ = nullptr;
  Ref<WeaponManager> weaponManager;
  Ref<GameObject> weaponObstacle;
  float speed = 0.0f;
  float fallSpeed = 0.0f;
  float raycastDistance_ = 0.0f;
  bool _isConnect = false;
  bool _isLose = false;
  // Animations
  float yAnimationFallPosition_ = 0.0f;

  // No operation uses it; written only by the weapon itself.
  Object* SceneManagment() const { return sceneManagment_.get(); }
  Rigidbody2D* PhysicsBody() const { return _physicsBody.get(); }
  // After a failed throw: whether it struck a stuck weapon rather than an
  // obstacle of the target, for reports on how games are lost.
  bool StruckStuckWeapon() const { return struckStuckWeapon_; }
  void SetPhysicsBody(Rigidbody2D* body) { _physicsBody = body; }

  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  void MoveUp(float speed);
  Routine WeaponMove();
  Routine Fall();

 private:
  void ApplyContactRules(GameObject& other);
  bool IsSweeping() const;
  void CatchUpSweep();
  bool TryCollectStar(GameObject& other);
  bool TryCollectKey(GameObject& other);
  bool TryStick(GameObject& other);
  bool TryFail(GameObject& other);

  Ref<Object> sceneManagment_;
  Vec2 sweptFrom_;  // where the blade was last swept to
  bool struckStuckWeapon_ = false;
};

}  // namespace spindrop
