/*
 * Builds the whole mini shooter scene in code: a field of sinking targets, a weapon waiting below
 * them, score display, sounds and a pause panel. Two off-field templates, one for targets and one
 * for weapons, are made first and handed to the spawner and the weapon controller. Effects, score
 * and controls are then created and joined by raw pointers, so each must exist before the parts
 * that point to it. Player input reaches the controls through buttons bound to methods by name.
 * One flag decides whether leaving ends the program.
 */
#include "scenes/MiniShooterScene.h"

#include <cmath>
#include <string>

#include "minishooter/MiniEnemyDestroyer.h"
#include "minishooter/MiniEnemySpawner.h"
#include "minishooter/MiniShooterControls.h"
#include "minishooter/MiniShooterEffects.h"
#include "minishooter/MiniShooterScore.h"
#include "minishooter/MiniWeapon.h"
#include "minishooter/ObjectInEnemy.h"
#include "minishooter/Prob.h"
#include "minishooter/WeaponController.h"
#include "minishooter/miniEnemy.h"
#include "platform/audio/AudioSource.h"
#include "platform/common/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SceneWidgets.h"
#include "scenes/TypeScale.h"
#include "ui/PanelTransition.h"
#include "ui/PopOnChange.h"
#include "ui/ScreenFlash.h"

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
// Stays below kObstacleSlots, so even the largest count asked for, three, fits the six slots built
// on each target. Raising it past six would ask for more obstacles than there are slots.
constexpr int kMaxObstacles = 3;
constexpr int kObstacleSlots = 6;
constexpr float kBodyRadius = 85.0f;
constexpr Vec2 kObstacleSize{34.0f, 56.0f};
// With a weapon 170 long centred here, the waiting tip is at -700 + 85 = -615.
constexpr float kWeaponSpawnY = -700.0f;
constexpr float kLineUpTime = 0.15f;
// If this is in canvas units per second like the sink speed, then at the 50 steps a second implied
// by kTurnPerStep a weapon covers 48 units a step, less than the 56 length of an obstacle.
constexpr float kWeaponSpeed = 2400.0f;
constexpr Vec2 kWeaponSize{36.0f, 170.0f};
// Just above the waiting weapon's tip, so a target that gets through is
// taken here and leaves the weapon waiting.
constexpr float kRemovalZoneY = -500.0f;
// The zone spans -540 to -460 in height, 75 above the waiting tip. Its half width of 800 covers
// the widest target: 380 of spawn range plus about 133 out to the far end of an obstacle.
constexpr Vec2 kRemovalZoneSize{1600.0f, 80.0f};
constexpr float kBottomLineHeight = 40.0f;
// The bar along the top: back, the title over the score and the best, pause.
// Slim, so the targets come out from under it soon after they are made.
constexpr float kBandHeight = 180.0f;
constexpr float kCornerY = 870.0f;
constexpr float kCornerX = 460.0f;
constexpr Vec2 kCornerButton{110.0f, 110.0f};
constexpr float kTitleY = 915.0f;
constexpr float kScoreY = 832.0f;
constexpr float kScoreX = 170.0f;
constexpr float kHintY = -890.0f;
}  // namespace values

// Who meets whom: targets meet weapons and the removal zone, never each other.
constexpr std::uint16_t kTargetLayer = 0x0002;
// Each layer is a single separate bit, so masks can be joined with |: a target's body accepts
// 0x0004 | 0x0008 = 0x000C.
constexpr std::uint16_t kWeaponLayer = 0x0004;
constexpr std::uint16_t kZoneLayer = 0x0008;

// Hands back the collider as its own concrete type, so callers can go on chaining shape setters
// such as SetRadius or SetSize that differ between circle and box.
template <class C>
C& OnLayer(C& collider, std::uint16_t category, std::uint16_t mask) {
  collider.SetCategoryBits(category);
  collider.SetMaskBits(mask);
  return collider;
}

// The root carries the movement settings, while the picture, physics body and obstacle slots hang
// below it on "Body". The slots are children of "Body", so they follow its turning.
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
  // Kinematic, so a weapon that strikes the target does not push it off its course.
  body.AddComponent<Rigidbody2D>().SetBodyType(Rigidbody2D::BodyType::Kinematic);
  OnLayer(body.AddComponent<CircleCollider2D>(), kTargetLayer, kWeaponLayer | kZoneLayer)
      .SetRadius(values::kBodyRadius);
  auto& prob = body.AddComponent<Prob>();
  // The address of a component on the root is kept while more components are added, so this relies
  // on AddComponent returning references that stay put.
  prob.SetMiniEnemy_(&enemy);
  for (int i = 0; i < values::kObstacleSlots; ++i) {
    GameObject& slot = body.CreateChild("Obstacle" + std::to_string(i));
    const float angle = 360.0f * static_cast<float>(i) / values::kObstacleSlots;
    // The slot centre lies 85 + 56 * 0.35 = 104.6 from the middle. Half an obstacle is 28, so its
    // inner end is at 76.6 and sinks 8.4 into the disc, leaving no gap at the rim. Six slots give
    // steps of 60 degrees.
    const Vec2 rim = Vec2{0.0f, values::kBodyRadius + values::kObstacleSize.y * 0.35f}.Rotated(angle);
    slot.transform().SetLocalPosition(rim);
    // The same angle that placed the slot also turns it, so its long side points outward from the
    // disc.
    slot.transform().SetLocalRotation(angle);
    auto& look = slot.AddComponent<Image>();
    look.sprite = "obstacle";
    look.size = values::kObstacleSize;
    // The zone is left out of this mask, unlike the body's: the removal zone is meant to meet the
    // disc, not the obstacles around it.
    OnLayer(slot.AddComponent<BoxCollider2D>(), kTargetLayer, kWeaponLayer)
        .SetSize(values::kObstacleSize);
    slot.AddComponent<ObjectInEnemy>();
    // Every slot starts switched off, so a target shows no obstacle until some of the slots in
    // obstacles_ are switched on.
    slot.SetActive(false);
    prob.obstacles_.push_back(&slot);
  }
  return root;
}

// A weapon's mask names targets alone, so weapons ignore one another and the removal zone they
// must pass through on the way up.
GameObject& MakeWeaponTemplate(Scene& scene) {
  GameObject& weapon = scene.CreateTemplate("MiniWeapon");
  auto& picture = weapon.AddComponent<Image>();
  picture.sprite = "weapon_0";
  picture.size = values::kWeaponSize;
  auto& body = weapon.AddComponent<Rigidbody2D>();
  // Without gravity the waiting weapon does not fall and a thrown one keeps its speed; the frozen
  // rotation keeps it upright after a glancing contact.
  body.SetGravityScale(0.0f);
  body.SetFreezeRotation(true);
  OnLayer(weapon.AddComponent<BoxCollider2D>(), kWeaponLayer, kTargetLayer)
      .SetSize(values::kWeaponSize);
  weapon.AddComponent<MiniWeapon>();
  return weapon;
}

// Music, the effects and the score they answer to.
MiniShooterEffects& BuildEffects(Scene& scene, GameObject& canvas) {
  GameObject& sound = widgets::Group(scene, canvas, "Sound");
  auto& effects = sound.AddComponent<MiniShooterEffects>();
  AudioSource& music = widgets::Group(scene, sound, "Music").AddComponent<AudioSource>();
  music.loop = true;
  effects.music = &music;
  effects.effects = &widgets::Group(scene, sound, "Effects").AddComponent<AudioSource>();
  effects.debrisLayer = &widgets::Group(scene, canvas, "Debris");
  effects.endFlash = &widgets::FailFlash(scene, canvas);
  return effects;
}

// "SCORE 12": the dimmed name, then the number.
Text& ScoreEntry(Scene& scene, GameObject& bar, const char* name, const char* caption, float x) {
  // The caption's box ends at x and the number's starts at x + 30. For the score at x = -170 they
  // cover -320 to -170 and -140 to -10; for the best at 170 they start at 20, so the two entries
  // do not overlap.
  Text& named = widgets::Caption(scene, bar, std::string(name) + "Caption", caption,
                                 {x - 75.0f, values::kScoreY}, {150.0f, 60.0f});
  named.align = Text::Align::Right;
  Text& value = widgets::Label(scene, bar, name, "0", {x + 95.0f, values::kScoreY},
                               type_scale::kBody, {130.0f, 76.0f});
  value.align = Text::Align::Left;
  value.bold = true;
  return value;
}

// The top bar: back on the left, pause on the right, the title over the
// score and the best between them.
void BuildTopBar(Scene& scene, GameObject& canvas, MiniShooterControls& controls,
                 MiniShooterScore& score, MiniShooterEffects& effects) {
  GameObject& bar = widgets::Group(scene, canvas, "TopBar");
  widgets::TopBand(scene, bar, values::kBandHeight);
  // Handlers are given as an object and a method name. The compiler does not check these strings,
  // so renaming such a method means changing them here too.
  widgets::BackButton(scene, bar, {-values::kCornerX, values::kCornerY}, values::kCornerButton,
                      {{&effects, "PlayButtonSound"}, {&controls, "Leave"}});
  widgets::MakeButton(scene, bar, "Pause", "II", {values::kCornerX, values::kCornerY},
                      values::kCornerButton,
                      {{&effects, "PlayButtonSound"}, {&controls, "PauseGame"}});
  widgets::Label(scene, bar, "Title", "MINI SHOOTER", {0.0f, values::kTitleY}, type_scale::kBody,
                 {640.0f, 76.0f})
      .bold = true;
  score.scoreLabel = &ScoreEntry(scene, bar, "Score", "SCORE", -values::kScoreX);
  // The score label alone gets this component; the best label is set apart by colour instead.
  score.scoreLabel->gameObject().AddComponent<PopOnChange>();
  score.bestLabel = &ScoreEntry(scene, bar, "Best", "BEST", values::kScoreX);
  score.bestLabel->color = widgets::kGold;
}

// Paused: the field stands still under the panel until RESUME (or Escape).
void BuildPausePanel(Scene& scene, GameObject& canvas, MiniShooterControls& controls,
                     MiniShooterEffects& effects, bool onItsOwn) {
  GameObject& panel =
      widgets::Panel(scene, canvas, "PausePanel", widgets::kBackdrop, widgets::kDialogFrame, {});
  panel.AddComponent<PanelTransition>();
  widgets::Title(scene, panel, "PAUSED", widgets::kDialogTitleY);
  widgets::MarkDefault(widgets::MakeButton(
      scene, panel, "Resume", "RESUME", {0.0f, -10.0f}, widgets::kWideButton,
      {{&effects, "PlayButtonSound"}, {&controls, "UnPauseGame"}}));
  // The caption follows the same flag as controls.leavingEndsProgram, so the button says QUIT when
  // leaving ends the program and MENU otherwise.
  widgets::MakeButton(scene, panel, "Leave", onItsOwn ? "QUIT" : "MENU", {0.0f, -190.0f},
                      widgets::kWideButton, {{&effects, "PlayButtonSound"}, {&controls, "Leave"}});
  controls.pausePanel = &panel;
}

// onItsOwn is true when the game is the program's own scene and false when it is built as part of
// something larger.
void BuildMiniShooter(Scene& scene, bool onItsOwn) {
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  auto& background = canvas.AddComponent<Image>();
  background.sprite = "background";
  background.size = Canvas::kReferenceSize;

  // The whole field takes taps: a tap throws.
  GameObject& field = scene.CreateObject("Field", &canvas.transform());
  auto& fieldImage = field.AddComponent<Image>();
  // The image is fully clear yet still a raycast target, which gives the button a surface that
  // takes taps without hiding the background.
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
  // A refused template leaves miniEnemyPrefab_ unassigned here and logs the reason; the rest of
  // the scene is still built.
  if (MiniEnemySpawner::IsValidTemplate(targetTemplate, &why))
    spawner.miniEnemyPrefab_ = &targetTemplate;
  else
    Debug::LogError("mini shooter: target template '" + targetTemplate.name() + "' refused: " + why);

  GameObject& weaponSpawner = scene.CreateObject("WeaponSpawner", &canvas.transform());
  weaponSpawner.transform().SetLocalPosition({0.0f, values::kWeaponSpawnY});
  auto& weapons = weaponSpawner.AddComponent<WeaponController>();
  // The controller's own object doubles as the spawn point, so moving it moves the place where
  // weapons wait.
  weapons.weaponSpawner_ = &weaponSpawner;
  weapons.weaponPrefab_ = &MakeWeaponTemplate(scene);
  weapons.moveReactionTime_ = values::kLineUpTime;

  GameObject& zone = scene.CreateObject("RemovalZone", &canvas.transform());
  zone.transform().SetLocalPosition({0.0f, values::kRemovalZoneY});
  auto& zoneCollider = OnLayer(zone.AddComponent<BoxCollider2D>(), kZoneLayer, kTargetLayer);
  // A trigger reports overlaps without blocking, so targets and zone do not push each other.
  zoneCollider.SetTrigger(true);
  zoneCollider.SetSize(values::kRemovalZoneSize);
  zone.AddComponent<MiniEnemyDestroyer>();
  // A child of the zone with no offset, so the drawn line follows the trigger. It is half as tall,
  // 40 against 80, so a target meets the trigger 20 units before it reaches the line.
  widgets::Picture(scene, zone, "BottomLine", "", {},
                   {Canvas::kReferenceSize.x, values::kBottomLineHeight}, widgets::kBottomBandColor);

  MiniShooterEffects& effects = BuildEffects(scene, canvas);
  auto& score = canvas.AddComponent<MiniShooterScore>();
  score.effects = &effects;
  score.weapons = &weapons;

  auto& controls = canvas.AddComponent<MiniShooterControls>();
  controls.spawner = &spawner;
  controls.weapons = &weapons;
  controls.effects = &effects;
  controls.weaponSpeed = values::kWeaponSpeed;
  controls.leavingEndsProgram = onItsOwn;
  // Bound only after the controls exist, although the field button was made long before them.
  fieldButton.Bind(controls, "Fire");

  BuildTopBar(scene, canvas, controls, score, effects);
  widgets::Caption(scene, canvas, "Hint", widgets::kControlsHint,
                   {0.0f, values::kHintY}, {900.0f, 56.0f});
  BuildPausePanel(scene, canvas, controls, effects, onItsOwn);
  widgets::Keyboard(scene, canvas);
}

}  // namespace

// Entry for building the game inside a larger program: leaving does not end the program.
void BuildMiniShooterScene(Scene& scene) { BuildMiniShooter(scene, false); }

// Registers the stand-alone form under index 0, where leaving ends the program.
void RegisterMiniShooterScenes(SceneManager& scenes) {
  scenes.Register(0, "Mini Shooter", [](Scene& scene) { BuildMiniShooter(scene, true); });
}

}  // namespace spindrop
