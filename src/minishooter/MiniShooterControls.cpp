#include "minishooter/MiniShooterControls.h"

#include "gameflow/GameData.h"
#include "minishooter/MiniEnemySpawner.h"
#include "minishooter/MiniWeapon.h"
#include "minishooter/WeaponController.h"
#include "platform/common/RunCounters.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/ui/Input.h"

namespace spindrop {

namespace {
constexpr float kFieldTop = 1100.0f;
}  // namespace

void MiniShooterControls::Update() {
  auto& alive = spawner->MiniEnemys_();
  std::erase_if(alive, [](const Ref<GameObject>& target) { return !target; });
  spawner->SetFirstEnemy_(alive.empty() ? nullptr : alive.front().get());
  // A target that sinks onto the waiting weapon takes it along; make another.
  if (!firing_ && !weapons->activeWeapon()) weapons->WeaponSpawn();
  if (Input::GetKeyDown(KeyCode::Space)) Fire();
  if (Input::GetKeyDown(KeyCode::Escape)) Leave();
}

void MiniShooterControls::DeclareOperations(OperationList& ops) const {
  ops.Add("Fire", &MiniShooterControls::Fire);
  ops.Add("Leave", &MiniShooterControls::Leave);
}

void MiniShooterControls::Fire() {
  GameObject* weapon = weapons->activeWeapon();
  if (firing_ || !weapon || !spawner->FirstEnemy_()) return;
  StartCoroutine(LaunchWeapon(weapon));
}

Routine MiniShooterControls::LaunchWeapon(Ref<GameObject> weapon) {
  firing_ = true;
  // A weapon made this frame has not yet taken its aim from the first target.
  co_await NextFrame{};
  if (!weapon) {
    firing_ = false;
    co_return;
  }
  auto* miniWeapon = weapon->GetComponent<MiniWeapon>();
  miniWeapon->Move();
  co_await WaitForSeconds{miniWeapon->MoveReactionTime_()};
  if (weapon) weapon->GetComponent<Rigidbody2D>()->SetVelocity({0.0f, weaponSpeed});
  weapons->Attack();
  firing_ = false;
  RunCounters::Add("miniShotsFired");
  // A weapon that misses leaves the field at the top and goes.
  ++weaponsInFlight_;
  while (weapon && weapon->transform().position().y < kFieldTop) co_await NextFrame{};
  --weaponsInFlight_;
  if (weapon) Destroy(*weapon);
}

void MiniShooterControls::Leave() {
  // Opened from the game's menu, the field goes back to it; run on its own,
  // leaving it ends the program.
  const int menu = GameData::Shared().MainSceneIndex();
  if (SceneManager::GetActiveScene().buildIndex() != menu)
    SceneManager::LoadScene(menu);
  else
    Application::Quit();
}

}  // namespace spindrop
