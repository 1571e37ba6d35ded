#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"
#include "targets/Enemy_Setup.h"

namespace spindrop {

class BackgroundManager;
class Collider2D;
class GameControl;
class GameData;
class Image;
class MovingEnemy;
class RotateHelperImage;
class Text;
class Transform;
class WeaponManager;

// The body of a target: it turns, carries obstacles, stars and sometimes a
// key, shows the hits it still needs, holds the weapons stuck in it (its third
// child) and breaks when its health runs out. The unit's root carries
// MovingEnemy.
class Enemy : public ComponentOf<Enemy> {
 public:
  // Size class of a template; nothing reads it.
  enum class Size : int { tiny = 0, small = 1, medium = 2, big = 3, miniBoss = 4, boss = 5 };

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void DeclareOperations(OperationList& ops) const override;

  // One hit from a weapon that stuck; breaks the target at the end of its health.
  void Attacked();
  Routine EnemyBornAnimation();
  void EnemyBorned();
  // Demo only: draws the stuck weapons into the body and grows it.
  Routine WeaponAbsorver();
  void GenerateObstacles();
  void GenerateCoins();
  void HideAll();

  // Motion: one routine per target, and the changes it schedules by name.
  Routine MoveEnemy();
  Routine MoveEnemy(std::string action);
  void ChangeSpeed();
  void ChangeRotation();
  void SharpBreak();
  Routine SwitchSide(float waitTime);

  float Health() const { return _health; }
  void SetHealth(float value) { _health = value; }
  float RotateSpeed() const { return _rotateSpeed; }
  void SetRotateSpeed(float value) { _rotateSpeed = value; }
  const std::vector<Enemy_Setup::Mode>& Modes() const { return _modes; }
  void SetModes(std::vector<Enemy_Setup::Mode> value) { _modes = std::move(value); }
  WeaponManager* WeaponManager_() const;
  void SetWeaponManager_(WeaponManager* value);
  bool IsBoss_() const { return isBoss_; }
  void SetIsBoss_(bool value) { isBoss_ = value; }
  Enemy_Setup::Mode Mode() const { return _mode; }
  void SetMode(Enemy_Setup::Mode value) { _mode = value; }
  bool IsAvailable_() const { return isAvailable_; }
  void SetIsAvailable_(bool value) { isAvailable_ = value; }
  float WeaponsTakedAmount_() const { return weaponsTakedAmount_; }
  void SetWeaponsTakedAmount_(float value) { weaponsTakedAmount_ = value; }

  // Data
  GameData* game_Data = nullptr;
  Enemy_Setup* enemySetup = nullptr;
  Transform* transform_ = nullptr;
  float absorverForce_ = 0.0f;
  bool _randomObstacles = false;
  int _minObstacles = 0;
  int _maxObstacles = 0;
  bool _randomCoins = false;
  int _minCoins = 0;
  int _maxCoins = 0;
  std::vector<Ref<GameObject>> obstacles;
  std::vector<Ref<GameObject>> coins;
  Ref<GameObject> weaponsIn;
  // Property
  bool isMiniBoss_ = false;
  bool isBoss_ = false;
  bool isAvailable_ = false;
  Ref<GameObject> availableControl_;
  Size size_ = Size::tiny;
  float _health = 0.0f;
  float _minHealth = 0.0f;
  float _maxHealth = 0.0f;
  Ref<Text> _healthText;
  // A boss's bar of what is left of the health it was born with.
  Ref<Image> _healthFill;
  float _fullHealth = 0.0f;
  float _rotateSpeed = 0.0f;
  float _minRotateSpeed = 0.0f;
  float _maxRotateSpeed = 0.0f;
  float _minTimeToSwitch = 0.0f;
  float _maxTimeToSwitch = 0.0f;
  Enemy_Setup::Mode _mode = Enemy_Setup::Mode::Default;
  std::vector<Enemy_Setup::Mode> _modes;
  float _takeDamage = 0.0f;
  float _takeDamageValue = 0.0f;
  std::vector<std::string> enemySprites_;
  std::vector<std::string> enemyDestroyedSprites_;
  Ref<RotateHelperImage> rotateHelperImage_1;
  Ref<RotateHelperImage> rotateHelperImage_2;
  Ref<GameObject> keyObject_;
  float randomValue = 0.0f;
  float weaponsTakedAmount_ = 0.0f;
  Ref<MovingEnemy> movingEnemy_;
  Ref<Image> _imageComponent;
  Ref<Image> enemyDestroyedImage_;
  Ref<BackgroundManager> backgroundManager_;
  Ref<GameControl> gameControl_;
  Ref<WeaponManager> weaponManager_;
  Ref<Collider2D> collider_1;
  Ref<Collider2D> collider_2;
  bool enemyBorn = false;
  float beginSpeed = 0.0f;
  int previousObstacle = 0;
  int previousCoin = 0;

 private:
  Vec2 WorldPosition() const;
  void DrawPicture();
  void DrawSpeed();
  void SetDrawBoundsByLevel(int level);
  void SetBossBoundsByLevel(int level);
  void DrawHealth();
  void DrawKey();
  void StartMotion();
  void ShowHealth();
  void RecordBossKill();
  void Turn();
  void MotionStep(const std::string& change);
  float FirstDelay(const std::string& change) const;
  float LaterDelay() const;
  void ScheduleChange(const std::string& change, float delay);
  static void ShowRandomChoice(const std::vector<Ref<GameObject>>& objects, int minDraws,
                               int maxDraws);
};

}  // namespace spindrop
