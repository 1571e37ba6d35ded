/*
 * Builds a small playable scene for tests: a controller with its panels, an attack line, a
 * spawner, a launcher, backgrounds, two clearing zones and three unit templates. The constructor
 * registers Build as scene 0, loads it and runs one frame, so the public pointers are set before a
 * test uses them. Tests then copy a template with MakeUnit or MakeStartedUnit, advance time in
 * fixed steps and reach the parts of a unit through UnitOf and BodyOf. Template changes go through
 * the configureTemplate option, which Build applies before any copy exists.
 */
#include "targets/TargetField.h"

#include <string>

#include "gameflow/AvailableControl.h"
#include "gameflow/Coin.h"
#include "gameflow/GameControl.h"
#include "gameflow/Key.h"
#include "platform/common/RunCounters.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "targets/BackgroundManager.h"
#include "targets/EnemyDestroyer.h"
#include "targets/EnemySpawner.h"
#include "targets/MovingEnemy.h"
#include "targets/RotateHelperImage.h"
#include "weapons/LoseTriggerForWeapon.h"
#include "weapons/Weapon.h"
#include "weapons/WeaponManager.h"

namespace spindrop {

namespace {

CircleCollider2D& AddTrigger(GameObject& object, float radius) {
  auto& collider = object.AddComponent<CircleCollider2D>();
  collider.SetTrigger(true);
  collider.SetRadius(radius);
  return collider;
}

// The seed makes the random draws repeatable, which tests that count on a certain draw depend on.
EngineSettings HeadlessSettings(std::uint32_t seed) {
  EngineSettings settings;
  settings.seed = seed;
  settings.memoryPrefs = true;
  return settings;
}

}  // namespace

TargetField::TargetField(Options options) : engine(HeadlessSettings(options.seed)) {
  // The counters are reached without a field, so counts from an earlier field would otherwise
  // carry over into this one.
  RunCounters::Reset();
  // Options are copied into the callback because it is kept by the scene list and may outlive the
  // constructor's parameter. It also holds this, so the field must stay at its address.
  engine.scenes().Register(0, "Main", [this, options](Scene& scene) { Build(scene, options); });
  engine.scenes().LoadNow(0);
  Frames(1);
}

void TargetField::Build(Scene& scene, const Options& options) {
  GameObject& controlObject = scene.CreateObject("GameControl");
  control = &controlObject.AddComponent<GameControl>();
  control->isDemo_ = options.demo;
  // The panels start hidden, since a shown pause panel keeps a new target from letting play go on.
  for (Ref<GameObject>* panel :
       {&control->_losePanel, &control->_pausePanel, &control->afterBossScoreWindow_}) {
    GameObject& object = scene.CreateObject("Panel", &controlObject.transform());
    object.SetActive(false);
    *panel = &object;
  }

  attackLine = &scene.CreateObject("AttackLine");
  attackLine->AddComponent<AvailableControl>();
  attackLine->transform().SetPosition({0.0f, kAttackLineY});

  GameObject& spawnerObject = scene.CreateObject("Spawner");
  spawnerObject.transform().SetPosition({0.0f, kSpawnerY});
  spawner = &spawnerObject.AddComponent<EnemySpawner>();
  spawner->spawnTime_ = 2.0f;

  GameObject& launcherObject = scene.CreateObject("Launcher");
  launcherObject.transform().SetPosition({0.0f, -700.0f});
  launcher = &launcherObject.AddComponent<WeaponManager>();
  launcher->weaponMoveTime_ = 0.2f;
  launcher->respawnTime = 0.5f;
  GameObject& weapon = scene.CreateTemplate("Weapon");
  weapon.AddComponent<Weapon>();
  weapon.AddComponent<Image>();
  weapon.AddComponent<Rigidbody2D>().SetGravityScale(0.0f);
  launcher->weaponPrefabs = &weapon;

  GameObject& backgroundObject = scene.CreateObject("Backgrounds");
  backgrounds = &backgroundObject.AddComponent<BackgroundManager>();
  backgrounds->BG_1 =
      &scene.CreateObject("BG_1", &backgroundObject.transform()).AddComponent<Image>();
  backgrounds->BG_2 =
      &scene.CreateObject("BG_2", &backgroundObject.transform()).AddComponent<Image>();
  backgrounds->BG_1->sprite = "scene_bg";
  backgrounds->BG_2->sprite = "scene_overlay";
  backgrounds->simpleBGs_ = {"bg_0", "bg_1", "bg_2"};
  backgrounds->bossBGs_ = {"boss_bg_0", "boss_bg_1"};
  backgrounds->backgroundSwitchTime_ = 0.5f;

  bottomLine = &BuildZone(scene, "BottomLine", kBottomLineY, false);
  sweepZone = &BuildZone(scene, "SweepZone", kSweepZoneY, true);
  // Switched off after it is built, so it clears nothing until it is activated; the controller is
  // handed its collider below.
  sweepZone->gameObject().SetActive(false);
  control->enemyScneCleanerTriggerCollider_ = sweepZone->GetComponent<BoxCollider2D>();

  unitTemplate = &BuildUnitTemplate(scene, "EnemyUnit");
  bossTemplate = &BuildUnitTemplate(scene, "BossUnit");
  // BodyOf works on a template too, but only once BuildUnitTemplate has linked mainEnemy_.
  BodyOf(*bossTemplate).isBoss_ = true;
  miniBossTemplate = &BuildUnitTemplate(scene, "MiniBossUnit");
  BodyOf(*miniBossTemplate).isMiniBoss_ = true;
  // Runs after the boss flags are set, so a test's hook sees them and has the last word.
  for (GameObject* unit : {unitTemplate, bossTemplate, miniBossTemplate}) {
    if (options.configureTemplate) options.configureTemplate(BodyOf(*unit), UnitOf(*unit));
  }
  // One template per list makes the spawner's choice certain, whatever it draws.
  spawner->enemyPrefabs_ = {unitTemplate};
  spawner->bossEnemyPrefabs_ = {bossTemplate};
  spawner->miniBossEnemyPrefab_ = miniBossTemplate;
}

// The unit the code expects: a root with MovingEnemy; a body with Enemy, an
// image and two triggers, whose third child holds the stuck weapons; obstacles,
// stars and a key on the body; the broken look, the health label and the two
// direction hints on the root.
GameObject& TargetField::BuildUnitTemplate(Scene& scene, const char* name) {
  GameObject& root = scene.CreateTemplate(name);
  auto& unit = root.AddComponent<MovingEnemy>();
  root.AddComponent<Rigidbody2D>().SetBodyType(Rigidbody2D::BodyType::Kinematic);

  GameObject& body = root.CreateChild("Body");
  auto& enemy = body.AddComponent<Enemy>();
  body.AddComponent<Image>().size = {220.0f, 220.0f};
  AddTrigger(body, 110.0f);
  AddTrigger(body, 90.0f);
  // The order of these children matters: WeaponsIn must remain the third, so a new child belongs
  // after it.
  GameObject& obstacleHolder = body.CreateChild("Obstacles");
  GameObject& coinHolder = body.CreateChild("Coins");
  GameObject& weaponsIn = body.CreateChild("WeaponsIn");
  GameObject& key = body.CreateChild("Key");
  key.AddComponent<Key>();
  AddTrigger(key, 20.0f);

  // Slots sit 120 from the centre, just outside the 110 trigger, a quarter turn apart. A fifth
  // would fall on the first.
  for (int i = 0; i < kObstacleSlots; ++i) {
    GameObject& obstacle = obstacleHolder.CreateChild("Obstacle " + std::to_string(i));
    obstacle.transform().SetLocalPosition(Vec2{0.0f, -120.0f}.Rotated(90.0f * i));
    obstacle.AddComponent<LoseTriggerForWeapon>();
    auto& box = obstacle.AddComponent<BoxCollider2D>();
    box.SetTrigger(true);
    box.SetSize({20.0f, 40.0f});
    enemy.obstacles.push_back(&obstacle);
  }
  // Stars stand 60 degrees apart from 30 on: 30, 90, 150 and so forth. A seventh would fall on the
  // first.
  for (int i = 0; i < kCoinSlots; ++i) {
    GameObject& coin = coinHolder.CreateChild("Coin " + std::to_string(i));
    coin.transform().SetLocalPosition(Vec2{0.0f, -130.0f}.Rotated(60.0f * i + 30.0f));
    coin.AddComponent<Coin>();
    AddTrigger(coin, 15.0f);
    enemy.coins.push_back(&coin);
  }

  // This and the next three children hang on the root, so they neither turn nor scale with the
  // body.
  GameObject& broken = root.CreateChild("Broken");
  broken.AddComponent<Image>();
  broken.SetActive(false);
  GameObject& health = root.CreateChild("Health");
  auto& healthText = health.AddComponent<Text>();
  GameObject& positiveHint = root.CreateChild("HintPositive");
  GameObject& negativeHint = root.CreateChild("HintNegative");

  unit.mainEnemy_ = &body;
  unit.destroyedEnemy_ = &broken;
  unit.healthObject_ = &health;
  enemy.enemySprites_ = {"target_0", "target_1", "target_2"};
  // The draw tests expect speeds within exactly these two limits.
  enemy._minRotateSpeed = 30.0f;
  enemy._maxRotateSpeed = 90.0f;
  enemy._minTimeToSwitch = 1.0f;
  enemy._maxTimeToSwitch = 2.0f;
  enemy._randomObstacles = true;
  enemy._randomCoins = true;
  enemy.weaponsIn = &weaponsIn;
  enemy.keyObject_ = &key;
  enemy._healthText = &healthText;
  enemy.rotateHelperImage_1 = &positiveHint.AddComponent<RotateHelperImage>();
  enemy.rotateHelperImage_2 = &negativeHint.AddComponent<RotateHelperImage>();
  return root;
}

// The box is 400 high and centred on y, so it reaches from y - 200 to y + 200. The isDestoyer flag
// is what sets the sweep zone apart from the bottom line.
EnemyDestroyer& TargetField::BuildZone(Scene& scene, const char* name, float y, bool isDestoyer) {
  GameObject& zone = scene.CreateObject(name);
  zone.transform().SetPosition({0.0f, y});
  zone.AddComponent<Rigidbody2D>().SetBodyType(Rigidbody2D::BodyType::Static);
  auto& box = zone.AddComponent<BoxCollider2D>();
  box.SetTrigger(true);
  box.SetSize({1080.0f, 400.0f});
  auto& destroyer = zone.AddComponent<EnemyDestroyer>();
  destroyer.isDestoyer = isDestoyer;
  return destroyer;
}

// The position is set in world terms after parenting, so worldY does not depend on the spawner's
// height. No frame has run yet, so the unit has still to make its draws.
GameObject& TargetField::MakeUnit(float worldY, bool boss) {
  GameObject& unit = Instantiate(boss ? *bossTemplate : *unitTemplate, &spawner->transform());
  unit.transform().SetPosition({0.0f, worldY});
  return unit;
}

// The one frame lets the unit make its draws and begin its birth; bounds changed after this call
// do not redraw anything by themselves.
GameObject& TargetField::MakeStartedUnit(float worldY, bool boss) {
  GameObject& unit = MakeUnit(worldY, boss);
  Frames(1);
  return unit;
}

void TargetField::Frames(int count) {
  for (int i = 0; i < count; ++i) engine.StepFixed();
}

// Pausing also stops play, but unpausing merely hides the panel: play stays stopped until
// something turns it on.
void TargetField::SetPaused(bool paused) {
  control->_pausePanel->SetActive(paused);
  if (paused) control->SetCanPlay(false);
}

// Takes the unit's root, not its body, and needs both MovingEnemy and mainEnemy_ to be in place.
Enemy& TargetField::BodyOf(GameObject& unit) {
  return *UnitOf(unit).mainEnemy_->GetComponent<Enemy>();
}

MovingEnemy& TargetField::UnitOf(GameObject& unit) { return *unit.GetComponent<MovingEnemy>(); }

// Skips empty references and looks at each object's own flag, so an object under a hidden parent
// still counts as shown.
int TargetField::ShownCount(const std::vector<Ref<GameObject>>& objects) {
  int shown = 0;
  for (const Ref<GameObject>& object : objects)
    if (object && object->activeSelf()) ++shown;
  return shown;
}

}  // namespace spindrop
