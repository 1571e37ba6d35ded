/*
 * Runs a target's body from birth to breaking. Awake finds the collaborators, and Start draws
 * picture, speed, health, obstacles, coins and key, then starts a single motion routine. The level
 * and the boss flag settle the bounds and the mode first, because the later draws and the choice
 * of motion read them. Each frame the motion routine turns the body and keeps one named change of
 * speed or direction pending. Hits arrive through Attacked, which lowers the health and at the end
 * hands the breaking over to MovingEnemy. The game control's CanPlay gates both turning and hits,
 * so holding play freezes a target without ending its routines.
 */
#include "targets/Enemy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "gameflow/AvailableControl.h"
#include "gameflow/GameControl.h"
#include "gameflow/GameData.h"
#include "gameflow/StoredKeys.h"
#include "platform/common/Log.h"
#include "platform/common/Random.h"
#include "platform/common/RunCounters.h"
#include "platform/common/Saturating.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/storage/PrefStore.h"
#include "platform/time/Time.h"
#include "platform/time/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "targets/BackgroundManager.h"
#include "targets/EnemySpawner.h"
#include "targets/MovingEnemy.h"
#include "targets/RotateHelperImage.h"
#include "ui/SoundManager.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponManager.h"

namespace spindrop {

namespace {

constexpr float kKeyChanceThreshold = 98.0f;
constexpr float kWeaponPushFactor = 10.0f;
constexpr float kBornScaleSeconds = 1.0f;
constexpr float kAbsorbGrowth = 0.25f;
constexpr float kAbsorbGrowSeconds = 1.0f;

// Bounds of one level band of an ordinary target.
struct LevelBounds {
  // A band applies from this level up to just below the band listed before it.
  int lowestLevel;
  // Whole-number bounds of the hits needed; DrawHealth adds one to the upper one before it draws.
  float minHealth, maxHealth;
  // Numbers of draws, not of obstacles shown: repeated draws can leave fewer.
  int minObstacles, maxObstacles;
};

// Ordinary targets by level, highest band first; stars are always 1 to 3.
constexpr LevelBounds kOrdinaryBounds[] = {
    {16, 5, 7, 2, 3}, {12, 4, 5, 2, 3}, {8, 3, 5, 2, 2},
    {7, 3, 4, 2, 2},  {3, 3, 4, 1, 2},  {std::numeric_limits<int>::min(), 3, 3, 1, 2},
};
constexpr int kOrdinaryMinCoins = 1;
constexpr int kOrdinaryMaxCoins = 3;

// A float between the two ends, both included, whichever of them is larger.
float RangeBetween(float a, float b) { return Random::Range(std::min(a, b), std::max(a, b)); }

}  // namespace

// The unit is looked up on the parent, so the body must already hang under its MovingEnemy when
// this runs.
void Enemy::Awake() {
  // The marker's height is the line a target must come down to before it counts as available;
  // without a marker Update does nothing.
  if (auto* marker = FindObjectOfType<AvailableControl>())
    availableControl_ = &marker->gameObject();
  transform_ = &transform();
  _imageComponent = GetComponent<Image>();
  GameObject* root = gameObject().parent();
  MovingEnemy* unit = root ? root->GetComponent<MovingEnemy>() : nullptr;
  if (!unit)
    Debug::LogError("Enemy '" + gameObject().name() + "' has no MovingEnemy on its parent");
  if (unit && unit->destroyedEnemy_)
    enemyDestroyedImage_ = unit->destroyedEnemy_->GetComponent<Image>();
  gameControl_ = FindObjectOfType<GameControl>();
  weaponManager_ = FindObjectOfType<WeaponManager>();
  backgroundManager_ = FindObjectOfType<BackgroundManager>();
  movingEnemy_ = unit;
}

WeaponManager* Enemy::WeaponManager_() const { return weaponManager_.get(); }
void Enemy::SetWeaponManager_(WeaponManager* value) { weaponManager_ = value; }

// Order matters: the speed is drawn before motion starts, the mode and bounds are settled before
// health, obstacles and coins are drawn, and StartMotion comes last because it reads the mode.
void Enemy::Start() {
  std::vector<Collider2D*> colliders = gameObject().GetComponents<Collider2D>();
  if (colliders.size() >= 2) {
    collider_1 = colliders[0];
    collider_2 = colliders[1];
  } else {
    Debug::LogError("Enemy '" + gameObject().name() + "' needs two colliders on its body");
  }
  // Both colliders stay off until EnemyBorned, so a boss still growing cannot be touched.
  if (collider_1) collider_1->SetEnabled(false);
  if (collider_2) collider_2->SetEnabled(false);
  StartCoroutine(EnemyBornAnimation());
  // Marks that the first change of motion is still to be scheduled; MotionStep clears it.
  enemyBorn = true;
  DrawPicture();
  DrawSpeed();
  const int level = gameControl_->CurrentLevelValue_();
  // Must come before the boss bounds, which put the mode back to Default from level 4. A boss at
  // level 3 therefore still reverses.
  if (level >= 3) _mode = Enemy_Setup::Mode::RotateChanging;
  if (isBoss_)
    SetBossBoundsByLevel(level);
  else
    SetDrawBoundsByLevel(level);
  DrawHealth();
  GenerateObstacles();
  GenerateCoins();
  DrawKey();
  StartMotion();
}

void Enemy::DrawPicture() {
  if (enemySprites_.empty()) {
    Debug::LogError("Enemy '" + gameObject().name() + "' has no pictures to draw from");
    return;
  }
  // The upper end of a whole-number draw is excluded, so the size itself is never an index.
  const std::string& picture =
      enemySprites_[Random::Range(0, static_cast<int>(enemySprites_.size()))];
  if (_imageComponent) _imageComponent->sprite = picture;
}

void Enemy::DrawSpeed() {
  const float drawn = Random::Range(_minRotateSpeed, _maxRotateSpeed);
  _rotateSpeed = drawn;
  // Kept before the sign is drawn, as the speed SharpBreak returns to.
  beginSpeed = drawn;
  if (Random::Range(0, 2) == 0) _rotateSpeed = -_rotateSpeed;
}

// The first band whose lowest level is not above the level wins, so the table must stay sorted
// downwards. Level 9 skips 16 and 12 and takes the band of 8: health 3 to 5 and two obstacle
// draws. The last band starts at the smallest int, so every level finds one.
void Enemy::SetDrawBoundsByLevel(int level) {
  for (const LevelBounds& band : kOrdinaryBounds) {
    if (level < band.lowestLevel) continue;
    _minHealth = band.minHealth;
    _maxHealth = band.maxHealth;
    _minObstacles = band.minObstacles;
    _maxObstacles = band.maxObstacles;
    _minCoins = kOrdinaryMinCoins;
    _maxCoins = kOrdinaryMaxCoins;
    return;
  }
}

// A boss raises its template's own bounds; from level 4 it also stops
// reversing and carries more obstacles.
void Enemy::SetBossBoundsByLevel(int level) {
  if (level <= 3) {
    _minObstacles *= 2;
    _maxObstacles *= 2;
    _minHealth += 7;
    _maxHealth += 7;
  } else {
    _mode = Enemy_Setup::Mode::Default;
    // A template with 1 to 2 obstacles gets 4 to 6 draws here, against 2 to 4 up to level 3.
    _minObstacles = 2 * (_minObstacles + 1);
    _maxObstacles = 2 * (_maxObstacles + 1);
    _minHealth += 14;
    // An upper bound above 10 becomes a flat 17. With template health 5 to 12 the bounds are 19
    // and 17, and DrawHealth then draws between 18 and 19.
    _maxHealth = _maxHealth > 10 ? 17 : _maxHealth + 14;
  }
  _minCoins += 1;
  _maxCoins += 1;
}

// A boss's lower bound may exceed its upper one; the draw then lies between them.
void Enemy::DrawHealth() {
  // The extra one gives the top whole number its share of the draw: bounds 3 and 4 draw from 3 to
  // 5, shown as 3 or 4, with 5 only at the very end.
  _health = RangeBetween(_minHealth, _maxHealth + 1);
  // The fraction never buys a hit, so the bar is measured against whole hits.
  _fullHealth = std::floor(_health);
  ShowHealth();
}

void Enemy::ShowHealth() {
  if (_healthText) _healthText->text = std::to_string(static_cast<int>(_health));
  // Born with 5.6, a target has a full health of 5; after two hits 3.6 is left and the bar stands
  // at 3/5. The test keeps a full health of zero out of the division.
  if (_healthFill && _fullHealth > 0.0f)
    _healthFill->fillAmount = std::clamp(std::floor(_health) / _fullHealth, 0.0f, 1.0f);
}

// The key is hidden first, so the template's own state does not matter; a draw from 0 to 100 then
// shows it about twice in a hundred.
void Enemy::DrawKey() {
  SetShown(keyObject_, false);
  randomValue = Random::Range(0.0f, 100.0f);
  if (randomValue >= kKeyChanceThreshold) SetShown(keyObject_, true);
}

// The mode is read once, here: changing it later does not switch the routine already running.
void Enemy::StartMotion() {
  switch (_mode) {
    case Enemy_Setup::Mode::Default:
      StartCoroutine(MoveEnemy());
      break;
    case Enemy_Setup::Mode::SpeedChanging:
      StartCoroutine(MoveEnemy("Speed"));
      break;
    case Enemy_Setup::Mode::RotateChanging:
      StartCoroutine(MoveEnemy("Rotate"));
      break;
    case Enemy_Setup::Mode::Breaker:
      StartCoroutine(MoveEnemy("Breaker"));
      break;
    case Enemy_Setup::Mode::Universal:
      StartCoroutine(MoveEnemy("Universal"));
      break;
  }
}

void Enemy::Update() {
  // Only the moment it comes into reach is watched for: once it is, where it
  // stands no longer matters here.
  if (!availableControl_ || isAvailable_) return;
  // The flag is set once the body is level with the marker or below it, and this method does not
  // clear it again.
  if (WorldPosition().y <= availableControl_->transform().position().y) isAvailable_ = true;
}

// The same point as transform().position(), placed through the unit: the
// body's own placement is about to change with its turn this frame, so it is
// not worked out here only to be dropped.
Vec2 Enemy::WorldPosition() const {
  const Transform* unit = transform_->parent();
  return unit ? unit->TransformPoint(transform_->localPosition()) : transform_->position();
}

void Enemy::OnTriggerEnter2D(Collider2D& other) {
  Weapon* weapon = other.gameObject().GetComponent<Weapon>();
  if (!weapon) return;
  if (auto* body = other.gameObject().GetComponent<Rigidbody2D>())
    body->AddForce(weapon->transform().up() * weapon->speed * kWeaponPushFactor);
}

// These names are the strings MoveEnemy picks and Invoke is given, so a rename has to be made in
// both places.
void Enemy::DeclareOperations(OperationList& ops) const {
  ops.Add("ChangeSpeed", &Enemy::ChangeSpeed);
  ops.Add("ChangeRotation", &Enemy::ChangeRotation);
  ops.Add("SharpBreak", &Enemy::SharpBreak);
  ops.Add("HideAll", &Enemy::HideAll);
}

// A boss holds play while it grows from nothing to full size over one second; an ordinary target
// goes straight to EnemyBorned.
Routine Enemy::EnemyBornAnimation() {
  if (isBoss_) {
    gameControl_->SetCanPlay(false);
    transform_->SetLocalScale(0.0f);
    // Its number and bar grow with it rather than waiting for it at full size.
    if (movingEnemy_ && movingEnemy_->healthObject_) {
      movingEnemy_->healthObject_->transform().SetLocalScale(0.0f);
      Tweens::Scale(*movingEnemy_->healthObject_, 1.0f, kBornScaleSeconds);
    }
    co_await Tweens::Scale(gameObject(), 1.0f, kBornScaleSeconds).WaitForCompletion();
  }
  EnemyBorned();
}

void Enemy::EnemyBorned() {
  if (collider_1) collider_1->SetEnabled(true);
  if (collider_2) collider_2->SetEnabled(true);
  // A panel that blocks play keeps it held, even when the birth ends behind it.
  if (!gameControl_->BlockingPanelShown()) gameControl_->SetCanPlay(true);
}

void Enemy::Attacked() {
  if (!gameControl_->CanPlay()) return;
  // A unit already on its way out takes no more hits, so its kill counts once.
  if (movingEnemy_ && movingEnemy_->isDestroyed_) return;
  // Breaking comes when less than one is left, so the hits needed are the whole part of the
  // health: 3.4 goes to 2.4, 1.4, then 0.4 and breaks on the third.
  _health -= 1.0f;
  ShowHealth();
  if (_health >= 1.0f) return;
  // Recorded before EnemyDestroy, while the unit and its link to the spawner are still in use.
  if (isBoss_ || isMiniBoss_) RecordBossKill();
  if (weaponManager_) weaponManager_->target_ = nullptr;
  for (const Ref<GameObject>& obstacle : obstacles) SetShown(obstacle, false);
  if (movingEnemy_) movingEnemy_->EnemyDestroy(true);
}

// Serves bosses and mini-bosses alike, so both spawner flags are cleared whichever was killed.
void Enemy::RecordBossKill() {
  RunCounters::Add("bossesDestroyed");
  if (movingEnemy_ && movingEnemy_->enemySpawner_) {
    movingEnemy_->enemySpawner_->isBossTime_ = false;
    movingEnemy_->enemySpawner_->isMiniBossTime_ = false;
  }
  GameControl& control = *gameControl_;
  // Comes before the level is stored below, so the value saved is the one read after this call.
  control.LevelUP(1);
  PlayerPrefs::SetInt(stored_keys::kTotalBossDestroyed,
                      SaturatingAdd(PlayerPrefs::GetInt(stored_keys::kTotalBossDestroyed), 1));
  control.SetCheckPointHits_(SaturatingAdd(control.EnemyDestroyedCount_(), 1));
  PlayerPrefs::SetInt(stored_keys::kCheckPointHits, control.CheckPointHits_());
  const GameData& data = game_Data ? *game_Data : GameData::Shared();
  PlayerPrefs::SetInt(data.CurrentGlobalLevel(), control.CurrentLevelValue_());
  if (!control.IsDemo_()) control.ShowBossBreak();
  if (control.SoundManager()) control.SoundManager()->PlayGamePlayMusic();
}

// Pulls the weapons to the body's middle one at a time, each switched off first and hidden on
// arrival. Hidden ones stay children, so the index keeps its place.
Routine Enemy::WeaponAbsorver() {
  if (weaponsIn && weaponsIn->transform().childCount() > 0) {
    // weaponsIn is tested on every pass because each pass waits for a tween, and the holder may be
    // gone by then.
    for (int i = 0; weaponsIn && i < weaponsIn->transform().childCount(); ++i) {
      Ref<GameObject> child = &weaponsIn->transform().GetChild(i)->gameObject();
      if (Weapon* weapon = child->GetComponent<Weapon>()) {
        weapon->SetEnabled(false);
        SetShown(weapon->weaponObstacle, false);
      }
      const float duration = Random::Range(0.01f, 0.1f);
      co_await Tweens::Move(*child, Vec2{0.0f, 0.0f}, duration, Space::Local).WaitForCompletion();
      SetShown(child, false);
    }
    // Weapons still showing, such as ones that stuck during the waits, start the routine again.
    for (int i = 0; weaponsIn && i < weaponsIn->transform().childCount(); ++i)
      if (weaponsIn->transform().GetChild(i)->gameObject().activeSelf())
        StartCoroutine(WeaponAbsorver());
  }
  gameControl_->SetCanPlay(true);
  // Added to the present scale, so repeated runs keep growing the body: 1 to 1.25, then 1.5.
  const float grown = transform_->localScale() + kAbsorbGrowth;
  co_await Tweens::Scale(gameObject(), grown, kAbsorbGrowSeconds).WaitForCompletion();
}

void Enemy::GenerateObstacles() {
  if (_randomObstacles) ShowRandomChoice(obstacles, _minObstacles, _maxObstacles);
}

void Enemy::GenerateCoins() {
  if (_randomCoins) ShowRandomChoice(coins, _minCoins, _maxCoins);
}

// Hides all, then shows the objects that n draws land on; a draw on an object
// already shown is lost, not repeated.
void Enemy::ShowRandomChoice(const std::vector<Ref<GameObject>>& objects, int minDraws,
                             int maxDraws) {
  for (const Ref<GameObject>& object : objects) SetShown(object, false);
  // One is added because the upper end is excluded: 2 and 3 give two or three draws. An empty list
  // still uses up this draw, as the test for it comes after.
  const int draws = Random::Range(minDraws, maxDraws + 1);
  if (objects.empty()) return;
  for (int i = 0; i < draws; ++i) {
    const Ref<GameObject>& object = objects[Random::Range(0, static_cast<int>(objects.size()))];
    if (object && !IsShown(object)) object->SetActive(true);
  }
}

void Enemy::HideAll() {
  for (const Ref<GameObject>& obstacle : obstacles) SetShown(obstacle, false);
  for (const Ref<GameObject>& coin : coins) SetShown(coin, false);
}

// ---- Motion ----------------------------------------------------------------

void Enemy::Turn() {
  // Degrees a second times the frame's seconds, so the turn does not depend on the frame rate; the
  // sign gives the direction.
  transform_->SetLocalRotation(transform_->localRotation() + _rotateSpeed * Time::deltaTime());
}

Routine Enemy::MoveEnemy() {
  for (;;) {
    if (gameControl_->CanPlay()) Turn();
    co_await NextFrame{};
  }
}

Routine Enemy::MoveEnemy(std::string action) {
  std::string change;
  if (action == "Speed")
    change = "ChangeSpeed";
  else if (action == "Rotate")
    change = "ChangeRotation";
  else if (action == "Breaker")
    change = "SharpBreak";
  else if (action != "Universal")
    Debug::LogWarning("Enemy: unknown motion action '" + action + "'");
  for (;;) {
    // While play is held nothing turns and no new change is scheduled.
    if (gameControl_->CanPlay() && !change.empty()) MotionStep(change);
    co_await NextFrame{};
  }
}

void Enemy::MotionStep(const std::string& change) {
  // The first change uses FirstDelay, and the same frame goes on to turn. After that a new change
  // is scheduled only once the last one has run, so one is pending at a time.
  if (enemyBorn && !IsInvoking(change)) {
    ScheduleChange(change, FirstDelay(change));
    enemyBorn = false;
  }
  if (!enemyBorn) {
    Turn();
    if (!IsInvoking(change)) ScheduleChange(change, LaterDelay());
  }
}

float Enemy::FirstDelay(const std::string& change) const {
  // A whole-number draw: the first break comes at once or after one second.
  if (change == "SharpBreak") return static_cast<float>(Random::Range(0, 2));
  return Random::Range(0.0f, _minTimeToSwitch);
}

float Enemy::LaterDelay() const { return Random::Range(_minTimeToSwitch, _maxTimeToSwitch); }

// A boss outside the demo shows which way it will turn one second before each reversal.
void Enemy::ScheduleChange(const std::string& change, float delay) {
  // A delay of 3 makes SwitchSide wait 2 seconds; a delay of 1 or less makes it show the side on
  // the next frame.
  if (change == "ChangeRotation" && isBoss_ && !gameControl_->IsDemo_())
    StartCoroutine(SwitchSide(delay - 1.0f));
  Invoke(change, delay);
}

void Enemy::ChangeSpeed() {
  // The new speed keeps the present direction; for a negative one both bounds are negated, which
  // swaps their order, and RangeBetween sorts them.
  const float drawn = _rotateSpeed > 0 ? RangeBetween(_minRotateSpeed, _maxRotateSpeed)
                                       : RangeBetween(-_minRotateSpeed, -_maxRotateSpeed);
  // Drops the fraction towards zero in both directions: 120.7 becomes 120 and -120.7 becomes -120.
  _rotateSpeed = std::trunc(drawn);
}

void Enemy::ChangeRotation() { _rotateSpeed = -_rotateSpeed; }

// An even chance between standing still and the speed drawn at birth.
void Enemy::SharpBreak() { _rotateSpeed = Random::Range(0, 2) == 1 ? 0.0f : beginSpeed; }

Routine Enemy::SwitchSide(float waitTime) {
  if (waitTime > 0)
    co_await WaitForSeconds{waitTime};
  else
    co_await NextFrame{};
  // Read after the wait, so the choice follows the direction held just before the reversal; one
  // helper is shown and the other hidden.
  const bool positive = _rotateSpeed > 0;
  if (rotateHelperImage_1) rotateHelperImage_1->gameObject().SetActive(positive);
  if (rotateHelperImage_2) rotateHelperImage_2->gameObject().SetActive(!positive);
}

}  // namespace spindrop
