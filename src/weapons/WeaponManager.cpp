/*
 * Keeps the launcher supplied with weapons and turns taps or the space key into throws.
 * SetSelectedWeapon picks the sprite and starts WeaponRespawn, which fills _weaponInScene whenever
 * it is empty. AttackButton schedules Attack, which throws that weapon and clears the reference,
 * and this sets the respawn wait going again. MoveAnimation supplies the target_ that AttackButton
 * checks, so until it has run a tap gets only the waiting cue.
 */
#include "weapons/WeaponManager.h"

#include "gameflow/GameControl.h"
#include "gameflow/GameData.h"
#include "platform/physics/Collider2D.h"
#include "platform/storage/PrefStore.h"
#include "platform/time/Tween.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "targets/Enemy.h"
#include "targets/EnemySpawner.h"
#include "targets/MovingEnemy.h"
#include "weapons/WaitingCue.h"
#include "weapons/Weapon.h"

namespace spindrop {

namespace {
constexpr const char* kWeaponSpritePrefix = "weapon_";
}  // namespace

void WeaponManager::Awake() {
  enemySpawner_ = FindObjectOfType<EnemySpawner>();
  gameControl_ = FindObjectOfType<GameControl>();
}

void WeaponManager::Update() {
  if (Input::GetKeyDown(KeyCode::Space)) AttackButton();
}

// A saved 3 looks for "weapon_3" in weaponSprite. Without a saved choice, or when no entry
// matches, the default sprite is taken; when a choice is saved but the list is empty,
// selectedWeaponSprite keeps its value.
void WeaponManager::SetSelectedWeapon() {
  const std::string* taken = &weaponDefaultSprite;
  const std::string& selectedKey = GameData::Shared().SelectedWeaponID();
  if (PlayerPrefs::HasKey(selectedKey)) {
    const std::string wanted =
        kWeaponSpritePrefix + std::to_string(PlayerPrefs::GetInt(selectedKey));
    taken = weaponSprite.empty() ? nullptr : &weaponDefaultSprite;
    for (const std::string& sprite : weaponSprite) {
      if (sprite == wanted) {
        taken = &sprite;
        break;
      }
    }
  }
  if (taken) selectedWeaponSprite = *taken;
  // The sprite goes onto the prefab, so it shows on weapons made from now on.
  if (Image* image = weaponPrefabs ? weaponPrefabs->GetComponent<Image>() : nullptr)
    image->sprite = selectedWeaponSprite;
  StartCoroutine(WeaponRespawn());
}

Routine WeaponManager::WeaponRespawn() {
  for (;;) {
    co_await WaitUntil{[this] { return !_weaponInScene; }};
    // The delay starts when Attack clears the reference, not at the tap.
    co_await WaitForSeconds{respawnTime};
    _weaponInScene = &Instantiate(*weaponPrefabs, &transform());
  }
}

// A tap while play goes on but no target is at the attack line yet is
// answered by the waiting cue, not kept.
void WeaponManager::AttackButton() {
  // IsInvoking keeps a second tap within attackTime from scheduling a second throw.
  if (!gameControl_->CanPlay() || gameControl_->IsThrowFailing() || IsInvoking("Attack")) return;
  if (!target_ || !IsAimedTargetAvailable()) {
    if (auto* cue = GetComponent<WaitingCue>()) cue->Cue(_weaponInScene.get());
    return;
  }
  Invoke("Attack", attackTime);
}

// Needs a non-null target_, which AttackButton checks first.
bool WeaponManager::IsAimedTargetAvailable() const {
  MovingEnemy* moving = target_->GetComponent<MovingEnemy>();
  if (!moving || !moving->mainEnemy_) return false;
  Enemy* enemy = moving->mainEnemy_->GetComponent<Enemy>();
  return enemy && enemy->IsAvailable_();
}

void WeaponManager::Attack() {
  if (!_weaponInScene) return;
  if (auto* cue = GetComponent<WaitingCue>()) cue->Stop();
  if (auto* collider = _weaponInScene->GetComponent<PolygonCollider2D>())
    collider->SetEnabled(true);
  if (auto* weapon = _weaponInScene->GetComponent<Weapon>()) weapon->MoveUp(speed);
  // Only the reference is dropped; the thrown weapon flies on.
  _weaponInScene = nullptr;
}

Routine WeaponManager::MoveAnimation(GameObject* target) {
  // Set before the slide, so taps during it are already judged against the new target.
  target_ = target;
  co_await Tweens::MoveX(gameObject(), target->transform().position().x, weaponMoveTime_)
      .WaitForCompletion();
}

void WeaponManager::WeaponLeave() {
  if (!_weaponInScene) return;
  if (auto* animator = _weaponInScene->GetComponent<Animator>()) animator->SetTrigger("NextLevel");
}

void WeaponManager::DestroyAll() {
  for (int i = 0; i < transform().childCount(); ++i) Destroy(transform().GetChild(i)->gameObject());
}

void WeaponManager::DeclareOperations(OperationList& ops) const {
  ops.Add("SetSelectedWeapon", &WeaponManager::SetSelectedWeapon);
  ops.Add("AttackButton", &WeaponManager::AttackButton);
  ops.Add("Attack", &WeaponManager::Attack);
  ops.Add("WeaponLeave", &WeaponManager::WeaponLeave);
  ops.Add("DestroyAll", &WeaponManager::DestroyAll);
}

}  // namespace spindrop
