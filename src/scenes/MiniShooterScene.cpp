#include "scenes/MiniShooterScene.h"

#include <cmath>
#include <string>

#include "minishooter/MiniEnemyDestroyer.h"
#include "minishooter/MiniEnemySpawner.h"
#include "minishooter/MiniShooterControls.h"
#include "minishooter/MiniWeapon.h"
#include "minishooter/ObjectInEnemy.h"
#include "minishooter/Prob.h"
#include "minishooter/WeaponController.h"
#include "minishooter/miniEnemy.h"
#include "platform/common/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace spindrop {

namespace {

// Every tuned value of the field, in one place.
namespace values {
constexpr float kSpawnLineY = 820.0f;
constexpr float kSpawnMinX = -380.0f;
constexpr float kSpawnMaxX = 380.0f;
constexpr float kRespawnDelay = 1.8f;
constexpr float kSinkSpeed = 110.0f;      // canvas units per second
constexpr float kTurnPerStep = 1.6f;      // degrees per physics step (80 degrees a second)
constexpr int kMinObstacles = 1;
constexpr int kMaxObstacles = 3;
constexpr int kObstacleSlots = 6;
constexpr float kBodyRadius = 85.0f;
constexpr Vec2 kObstacleSize{34.0f, 56.0f};
constexpr float kWeaponSpawnY = -700.0f;
constexpr float kLineUpTime = 0.15f;
constexpr float kWeaponSpeed = 2400.0f;
constexpr Vec2 kWeaponSize{36.0f, 170.0f};
constexpr float kRemovalZoneY = -900.0f;
}  // namespace values

// Who meets whom: targets meet weapons and the removal zone, never each other.
constexpr std::uint16_t kTargetLayer = 0x0002;
constexpr std::uint16_t kWeaponLayer = 0x0004;
constexpr std::uint16_t kZoneLayer = 0x0008;

template <class C>
C& OnLayer(C& collider, std::uint16_t category, std::uint16_t mask) {
  collider.SetCategoryBits(category);
  collider.SetMaskBits(mask);
  return collider;
}

GameObject& MakeTargetTemplate(Scene& scene) {
  GameObject& root = scene.CreateTemplate("MiniEnemy");
  auto& enemy = root.AddComponent<miniEnemy>();
  enemy.SetMoveSpeed_(values::kSinkSpeed);
  enemy.SetRotateSpeed_(values::kTurnPerStep);
  enemy.SetRandomObstacles_(true);
  enemy.SetMinObstacles_(values::kMinObstacles);
  enemy.SetMaxObstacles_(values::kMaxObstacles);

  GameObject& body = root.CreateChild("Body");
  auto& picture = body.AddComponent<Image>();
  picture.sprite = "mini_target";
  picture.size = {values::kBodyRadius * 2, values::kBodyRadius * 2};
  body.AddComponent<Rigidbody2D>().SetBodyType(Rigidbody2D::BodyType::Kinematic);
  OnLayer(body.AddComponent<CircleCollider2D>(), kTargetLayer, kWeaponLayer | kZoneLayer)
      .SetRadius(values::kBodyRadius);
  auto& prob = body.AddComponent<Prob>();
  prob.SetMiniEnemy_(&enemy);
  for (int i = 0; i < values::kObstacleSlots; ++i) {
    GameObject& slot = body.CreateChild("Obstacle" + std::to_string(i));
    const float angle = 360.0f * static_cast<float>(i) / values::kObstacleSlots;
    const Vec2 rim = Vec2{0.0f, values::kBodyRadius + values::kObstacleSize.y * 0.35f}.Rotated(angle);
    slot.transform().SetLocalPosition(rim);
    slot.transform().SetLocalRotation(angle);
    auto& look = slot.AddComponent<Image>();
    look.sprite = "obstacle";
    look.size = values::kObstacleSize;
    OnLayer(slot.AddComponent<BoxCollider2D>(), kTargetLayer, kWeaponLayer)
        .SetSize(values::kObstacleSize);
    slot.AddComponent<ObjectInEnemy>();
    slot.SetActive(false);
    prob.obstacles_.push_back(&slot);
  }
  return root;
}

GameObject& MakeWeaponTemplate(Scene& scene) {
  GameObject& weapon = scene.CreateTemplate("MiniWeapon");
  auto& picture = weapon.AddComponent<Image>();
  picture.sprite = "weapon_0";
  picture.size = values::kWeaponSize;
  auto& body = weapon.AddComponent<Rigidbody2D>();
  body.SetGravityScale(0.0f);
  body.SetFreezeRotation(true);
  OnLayer(weapon.AddComponent<BoxCollider2D>(), kWeaponLayer, kTargetLayer)
      .SetSize(values::kWeaponSize);
  weapon.AddComponent<MiniWeapon>();
  return weapon;
}

GameObject& MakeLabel(Scene& scene, Transform& parent, const char* name, const char* text, Vec2 at) {
  GameObject& object = scene.CreateObject(name, &parent);
  object.transform().SetLocalPosition(at);
  auto& label = object.AddComponent<Text>();
  label.text = text;
  label.fontSize = 40.0f;
  label.size = {1000.0f, 60.0f};
  return object;
}

}  // namespace

void BuildMiniShooterScene(Scene& scene) {
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  auto& background = canvas.AddComponent<Image>();
  background.sprite = "background";
  background.size = Canvas::kReferenceSize;

  // The whole field takes taps: a tap throws.
  GameObject& field = scene.CreateObject("Field", &canvas.transform());
  auto& fieldImage = field.AddComponent<Image>();
  fieldImage.size = Canvas::kReferenceSize;
  fieldImage.color = Color::Clear();
  fieldImage.raycastTarget = true;
  auto& fieldButton = field.AddComponent<Button>();

  GameObject& spawnerObject = scene.CreateObject("Spawner", &canvas.transform());
  spawnerObject.transform().SetLocalPosition({0.0f, values::kSpawnLineY});
  auto& spawner = spawnerObject.AddComponent<MiniEnemySpawner>();
  spawner.minXSpawnPosition_ = values::kSpawnMinX;
  spawner.maxXSpawnPosition_ = values::kSpawnMaxX;
  spawner.respawnDelay_ = values::kRespawnDelay;
  GameObject& targetTemplate = MakeTargetTemplate(scene);
  std::string why;
  if (MiniEnemySpawner::IsValidTemplate(targetTemplate, &why))
    spawner.miniEnemyPrefab_ = &targetTemplate;
  else
    Debug::LogError("mini shooter: target template '" + targetTemplate.name() + "' refused: " + why);

  GameObject& weaponSpawner = scene.CreateObject("WeaponSpawner", &canvas.transform());
  weaponSpawner.transform().SetLocalPosition({0.0f, values::kWeaponSpawnY});
  auto& weapons = weaponSpawner.AddComponent<WeaponController>();
  weapons.weaponSpawner_ = &weaponSpawner;
  weapons.weaponPrefab_ = &MakeWeaponTemplate(scene);
  weapons.moveReactionTime_ = values::kLineUpTime;

  GameObject& zone = scene.CreateObject("RemovalZone", &canvas.transform());
  zone.transform().SetLocalPosition({0.0f, values::kRemovalZoneY});
  auto& zoneCollider = OnLayer(zone.AddComponent<BoxCollider2D>(), kZoneLayer, kTargetLayer);
  zoneCollider.SetTrigger(true);
  zoneCollider.SetSize({1600.0f, 80.0f});
  zone.AddComponent<MiniEnemyDestroyer>();

  auto& controls = canvas.AddComponent<MiniShooterControls>();
  controls.spawner = &spawner;
  controls.weapons = &weapons;
  controls.weaponSpeed = values::kWeaponSpeed;
  fieldButton.Bind(controls, "Fire");

  MakeLabel(scene, canvas.transform(), "Hint", "Tap or Space to throw  -  Esc to leave", {0.0f, -880.0f});
}

void RegisterMiniShooterScenes(SceneManager& scenes) {
  scenes.Register(0, "Mini Shooter", BuildMiniShooterScene);
}

}  // namespace spindrop
