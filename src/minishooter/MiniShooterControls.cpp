#include "minishooter/MiniShooterControls.h"

#include "gameflow/GameData.h"
#include "minishooter/MiniEnemySpawner.h"
#include "minishooter/MiniShooterEffects.h"
#include "minishooter/MiniWeapon.h"
#include "minishooter/WeaponController.h"
#include "platform/common/RunCounters.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/time/Time.h"
#include "platform/time/Tween.h"
#include "platform/ui/Input.h"
#include "ui/PanelTransition.h"

namespace spindrop {

namespace {
constexpr float kFieldTop = 1100.0f;
}  // namespace

void MiniShooterControls::Update() {
  PauseShortcuts::Update();
  if (paused_) return;
  auto& alive = spawner->MiniEnemys_();
  std::erase_if(alive, [](const Ref<GameObject>& target) { return !target; });
  spawner->SetFirstEnemy_(alive.empty() ? nullptr : alive.front().get());
  // A target that sinks onto the waiting weapon takes it along; make another.
  if (!weapons->activeWeapon()) weapons->WeaponSpawn();
  KeepWeaponLinedUp();
  if (Input::GetKeyDown(KeyCode::Space)) Fire();
}

// The waiting weapon slides under each new first target as it comes, so a
// throw leaves at once. Its aim is the one it took in its own last update.
void MiniShooterControls::KeepWeaponLinedUp() {
  GameObject* weapon = weapons->activeWeapon();
  if (!weapon || !spawner->FirstEnemy_()) return;
  auto* miniWeapon = weapon->GetComponent<MiniWeapon>();
  const float aim = miniWeapon->targetXPosition();
  if (linedUpWeapon_.get() == weapon && linedUpX_ == aim) return;
  linedUpWeapon_ = weapon;
  linedUpX_ = aim;
  Tweens::Kill(*weapon);
  miniWeapon->Move();
}

void MiniShooterControls::OnDestroy() {
  // Time must run again in whatever comes next.
  if (paused_) Time::SetTimeScale(1.0f);
}

void MiniShooterControls::DeclareOperations(OperationList& ops) const {
  ops.Add("Fire", &MiniShooterControls::Fire);
  ops.Add("Leave", &MiniShooterControls::Leave);
  ops.Add("PauseGame", &MiniShooterControls::PauseGame);
  ops.Add("UnPauseGame", &MiniShooterControls::UnPauseGame);
}

void MiniShooterControls::Fire() {
  GameObject* weapon = weapons->activeWeapon();
  if (paused_ || !weapon || !spawner->FirstEnemy_()) return;
  weapon->GetComponent<Rigidbody2D>()->SetVelocity({0.0f, weaponSpeed});
  weapons->Attack();
  RunCounters::Add("miniShotsFired");
  if (effects) effects->Thrown();
  StartCoroutine(WatchWeapon(weapon));
}

// A weapon that misses leaves the field at the top and goes.
Routine MiniShooterControls::WatchWeapon(Ref<GameObject> weapon) {
  ++weaponsInFlight_;
  while (weapon && weapon->transform().position().y < kFieldTop) co_await NextFrame{};
  --weaponsInFlight_;
  if (weapon) Destroy(*weapon);
}

void MiniShooterControls::PauseGame() {
  if (paused_) return;
  paused_ = true;
  Time::SetTimeScale(0.0f);
  if (effects) effects->PauseMusic();
  ShowPanel(pausePanel, true);
}

void MiniShooterControls::UnPauseGame() {
  if (!paused_) return;
  paused_ = false;
  Time::SetTimeScale(1.0f);
  if (effects) effects->ResumeMusic();
  ShowPanel(pausePanel, false);
}

void MiniShooterControls::Leave() {
  if (leavingEndsProgram)
    Application::Quit();
  else
    SceneManager::LoadScene(GameData::Shared().MainSceneIndex());
}

}  // namespace spindrop
