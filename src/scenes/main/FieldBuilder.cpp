/*
 * Builds what the player sees and hits during a game: background, spawner, target and weapon
 * zones, launcher, and the bars with the score and balances. BuildField comes before
 * BuildGamePlay, because the full-screen tap button is bound to the launcher that BuildField
 * returns. Both functions also store pointers in the GameControl, through which it reaches the
 * sweep zone and the counters. Zones and bodies find each other by category and mask bits, so a
 * change to one side needs the matching change on the other.
 */
#include "scenes/main/FieldBuilder.h"

#include "gameflow/AvailableControl.h"
#include "gameflow/GameControl.h"
#include "gameflow/GameData.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "scenes/SceneWidgets.h"
#include "scenes/TargetTemplates.h"
#include "scenes/TypeScale.h"
#include "scenes/WeaponTemplate.h"
#include "scenes/main/MainSceneValues.h"
#include "scenes/main/PanelStyle.h"
#include "targets/BackgroundManager.h"
#include "targets/EnemyDestroyer.h"
#include "targets/EnemySpawner.h"
#include "ui/CurrentLevelImageRotate.h"
#include "ui/PopOnChange.h"
#include "weapons/WaitingCue.h"
#include "weapons/WeaponDestoyed.h"
#include "weapons/WeaponManager.h"

namespace spindrop::main_scene {

using namespace widgets;

namespace {

// A trigger area with a static body, so that it meets bodies that are not dynamic.
BoxCollider2D& Zone(GameObject& object, Vec2 size, unsigned short category, unsigned short mask) {
  object.AddComponent<Rigidbody2D>().SetBodyType(Rigidbody2D::BodyType::Static);
  BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
  box.SetTrigger(true);
  box.SetSize(size);
  // The category says what the zone is, the mask what it looks for; the bodies it should meet must
  // name this category in their own mask.
  box.SetCategoryBits(category);
  box.SetMaskBits(mask);
  return box;
}

EnemySpawner& BuildSpawner(Scene& scene, GameObject& field) {
  EnemySpawner& spawner =
      Group(scene, field, "Spawner", {0.0f, kSpawnerY}).AddComponent<EnemySpawner>();
  // The band is symmetrical, with equal reach to the left and right.
  spawner.x_min = -kSpawnerHalfBand;
  spawner.x_max = kSpawnerHalfBand;
  spawner.spawnTime_ = kSpawnTime;
  for (const TargetKind& kind : kOrdinaryTargets)
    spawner.enemyPrefabs_.emplace_back(&BuildTargetTemplate(scene, kind));
  // Ordinary targets, the mini boss and the bosses go to separate members, so a new kind joins the
  // game through the table it is listed in.
  spawner.miniBossEnemyPrefab_ = &BuildTargetTemplate(scene, kMiniBoss);
  for (const TargetKind& kind : kBosses)
    spawner.bossEnemyPrefabs_.emplace_back(&BuildTargetTemplate(scene, kind));
  return spawner;
}

WeaponManager& BuildLauncher(Scene& scene, GameObject& field) {
  WeaponManager& launcher =
      Group(scene, field, "Launcher", {0.0f, kLauncherY}).AddComponent<WeaponManager>();
  launcher.weaponPrefabs = &BuildWeaponTemplate(scene);
  launcher.weaponDefaultSprite = "weapon_0";
  // Index i holds the picture "weapon_i", so a weapon's number can serve as its index. Raising
  // kWeaponsInGame calls for a picture of the next number.
  for (int i = 0; i < GameData::kWeaponsInGame; ++i)
    launcher.weaponSprite.push_back("weapon_" + std::to_string(i));
  // Index 0 and the default are the same picture, so the launcher starts with the first weapon
  // selected.
  launcher.selectedWeaponSprite = launcher.weaponDefaultSprite;
  launcher.attackTime = kAttackTime;
  launcher.speed = kLauncherSpeed;
  launcher.respawnTime = kRespawnTime;
  launcher.weaponMoveTime_ = kWeaponMoveTime;
  return launcher;
}

}  // namespace

void BuildBackground(Scene& scene, GameObject& layer) {
  BackgroundManager& backgrounds = layer.AddComponent<BackgroundManager>();
  // Both pictures have the same place and size; the second starts clear, so the ordinary
  // background is the one that shows at first.
  backgrounds.BG_1 = &Picture(scene, layer, "BG_1", "background", {}, Canvas::kReferenceSize);
  backgrounds.BG_2 =
      &Picture(scene, layer, "BG_2", "background_boss", {}, Canvas::kReferenceSize, Color::Clear());
  backgrounds.simpleBGs_ = {"background"};
  backgrounds.bossBGs_ = {"background_boss"};
  backgrounds.backgroundSwitchTime_ = kBackgroundSwitchTime;
}

Field BuildField(Scene& scene, GameObject& field, GameControl& control) {
  EnemySpawner& spawner = BuildSpawner(scene, field);

  Image& attackLine = Picture(scene, field, "AttackLine", "", {0.0f, kAttackLineY}, {1080.0f, 4.0f},
                              Color{1.0f, 1.0f, 1.0f, 0.18f});
  attackLine.gameObject().AddComponent<AvailableControl>();

  // Only the zone: the band the player sees belongs to the play bars, so the
  // menu does not show it.
  Image& bottom = Picture(scene, field, "BottomLine", "", {0.0f, kBottomLineY},
                          {1080.0f, kBottomLineHeight}, Color::Clear());
  // Wider than the 1080 of the picture by 160 on each side, so that a target partly past the edge
  // of the screen still meets the zone.
  Zone(bottom.gameObject(), {1400.0f, kBottomLineHeight}, kTargetZoneBit, kTargetBodyBit);
  // This flag is what tells the bottom zone from the sweep zone below, as both carry the same
  // component and the same bits.
  bottom.gameObject().AddComponent<EnemyDestroyer>().isDestoyer = false;

  GameObject& sweep = Group(scene, field, "SweepZone", {0.0f, kSweepZoneY});
  BoxCollider2D& sweepBox = Zone(sweep, kSweepZoneSize, kTargetZoneBit, kTargetBodyBit);
  sweep.AddComponent<EnemyDestroyer>().isDestoyer = true;
  // Off in two ways, by collider and by object: both must be switched on before the zone can meet
  // a target.
  sweepBox.SetEnabled(false);
  sweep.SetActive(false);
  control.enemyScneCleanerTriggerCollider_ = &sweepBox;

  WeaponManager& launcher = BuildLauncher(scene, field);
  WaitingCue& waiting = launcher.gameObject().AddComponent<WaitingCue>();
  waiting.line = &attackLine;
  // Takes the colour and height the line was built with, here an alpha of 0.18 and a height of 4,
  // so the line has to be finished before this point.
  waiting.lineColor = attackLine.color;
  waiting.lineHeight = attackLine.size.y;

  GameObject& weaponZone = Group(scene, field, "WeaponDestroyZone", {0.0f, kWeaponZoneY});
  // Looks for weapons alone, and the blade's mask names kWeaponZoneBit in return; targets pass
  // through without effect.
  Zone(weaponZone, kWeaponZoneSize, kWeaponZoneBit, kWeaponBit);
  weaponZone.AddComponent<WeaponDestoyed>();
  return {&spawner, &launcher};
}

void BuildGamePlay(Scene& scene, GameObject& layer, GameControl& control, WeaponManager& launcher) {
  // Covers the whole reference canvas and is made before the layer's other controls. Keep that
  // order, since the Pause button lies within its area.
  Image& tapArea = Picture(scene, layer, "TapArea", "", {}, Canvas::kReferenceSize, Color::Clear());
  // The picture is clear, so its only use is to take the taps that become AttackButton calls.
  tapArea.raycastTarget = true;
  tapArea.gameObject().AddComponent<Button>().Bind(launcher, "AttackButton");
  Picture(scene, layer, "BottomBand", "", {0.0f, kBottomLineY}, {1080.0f, kBottomLineHeight},
          kBottomBandColor);
  // The bar of level, score and pause lies over the targets' way in: they
  // come out from under it, never sit behind the score.
  TopBand(scene, layer, kTopBandHeight);
  FailFlash(scene, layer);

  // Centred on the same point as the level number and partly see-through, so the number stays
  // readable on the turning target.
  Image& badge = Picture(scene, layer, "LevelBadge", "mini_target", {-420.0f, 850.0f},
                         {150.0f, 150.0f}, Color{1.0f, 1.0f, 1.0f, 0.55f});
  badge.gameObject().AddComponent<CurrentLevelImageRotate>()._currentLevelRotateSpeed =
      kLevelBadgeTurnPerStep;
  // Three digits still keep inside the badge's face.
  Text& level =
      Label(scene, layer, "Level", "0", {-420.0f, 850.0f}, type_scale::kBody, {120.0f, 90.0f});
  level.bold = true;
  control._currentLevelValueText = &level;
  Caption(scene, layer, "LevelCaption", "LEVEL", {-420.0f, 748.0f}, {200.0f, 50.0f});

  Caption(scene, layer, "ScoreCaption", "SCORE", {0.0f, 918.0f}, {300.0f, 50.0f});
  Text& score =
      Label(scene, layer, "Score", "0", {0.0f, 830.0f}, type_scale::kDisplay, {480.0f, 130.0f});
  score.bold = true;
  // Sits on the score's own object, next to the text it reacts to.
  score.gameObject().AddComponent<PopOnChange>();
  control._hitAmountsText = &score;

  MakeButton(scene, layer, "Pause", "II", {440.0f, 850.0f}, kCornerButton,
             {{&control, "PauseGame"}});

  // Room for five digits of stars and four of keys.
  constexpr IconCountStyle kStars{"star", kIcon.x, type_scale::kSmall, 165.0f};
  constexpr IconCountStyle kKeys{"key", kIcon.x, type_scale::kSmall, 140.0f};
  Caption(scene, layer, "GameStarsCaption", "THIS GAME", {-245.0f, -820.0f}, {300.0f, 50.0f});
  // Stars of the current game; the total further down is a separate counter with its own pointer,
  // though both use the same style.
  control._starCountText =
      &IconCount(scene, layer, "StarIcon", "Stars", {-330.0f, -885.0f}, kStars);
  // One caption serves two counters: it spans x = 60 to 460, over the total stars that start at 40
  // and the keys at 320.
  Caption(scene, layer, "BalanceCaption", "BALANCE", {260.0f, -820.0f}, {400.0f, 50.0f});
  control._totalStarCountText =
      &IconCount(scene, layer, "TotalStarIcon", "TotalStars", {40.0f, -885.0f}, kStars);
  control._totalKeysCounterInGame =
      &IconCount(scene, layer, "KeyIcon", "Keys", {320.0f, -885.0f}, kKeys);
}

}  // namespace spindrop::main_scene
