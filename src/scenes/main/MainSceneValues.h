#pragma once

#include "platform/common/Vec2.h"
#include "targets/Enemy.h"
#include "targets/Enemy_Setup.h"

// Every tuned value of the main scene in one place. Canvas units: 1080 x 1920,
// origin at the centre, y up; speeds per second of game time.
namespace spindrop::main_scene {

// Layout of the play field, top to bottom.
inline constexpr float kSpawnerY = 1000.0f;  // targets enter just above the top edge
// x_min / x_max of the spawn line. A weapon stuck in a target reaches at most
// its length (160) beyond the rim, and the largest ordinary target's rim is
// 140 from its centre: turned to the side, it stays on the 1080-wide field.
inline constexpr float kSpawnerHalfBand = 240.0f;
inline constexpr float kAttackLineY = 380.0f;   // a target below this may be thrown at
inline constexpr float kBottomLineY = -440.0f;  // a target touching it loses the game
inline constexpr float kBottomLineHeight = 40.0f;
// The bar of level, score and pause along the top edge, over the targets' way in.
inline constexpr float kTopBandHeight = 250.0f;
inline constexpr float kLauncherY = -660.0f;
inline constexpr float kWeaponZoneY = 1500.0f;  // weapons flying past everything end here
inline constexpr Vec2 kWeaponZoneSize{2400.0f, 400.0f};
inline constexpr Vec2 kSweepZoneSize{1400.0f, 2600.0f};
inline constexpr float kSweepZoneY = 300.0f;

// Spawning and descent. Targets of one game all sink at one speed, so the gap
// between two of them (speed x interval) stays wide enough that the weapons
// stuck in one never reach the obstacles of the next.
inline constexpr float kSpawnTime = 2.6f;
inline constexpr float kTargetSinkSpeed = 150.0f;
inline constexpr float kBossSinkSpeed = 10.0f;
// The boss unit is made 1200 below the spawn line; its body sits this far
// above the unit's root so that it arrives below the attack line, mid-field.
inline constexpr float kBossBodyOffsetY = 450.0f;
// The mini-boss is made on the spawn line itself; its body hangs down into the field.
inline constexpr float kMiniBossBodyOffsetY = -650.0f;

// Launcher and weapon. Each push is speed x 0.02 once per frame on a light
// body without gravity or drag, and adds 40 units per second per unit of
// speed. The template's first push starts the throw at 6000 units per second
// and the launcher's later pushes add 600 a frame: a throw crosses the ~1040
// units to a target at the attack line in about 0.14 s, up to 175 units a
// physics step, so the weapon sweeps its way between steps.
inline constexpr float kLauncherSpeed = 15.0f;
inline constexpr float kWeaponTemplateSpeed = 150.0f;
inline constexpr float kWeaponMass = 1.0e-5f;
inline constexpr float kAttackTime = 0.03f;
inline constexpr float kRespawnTime = 0.3f;
inline constexpr float kWeaponMoveTime = 0.15f;
inline constexpr Vec2 kWeaponSize{36.0f, 160.0f};
inline constexpr float kBladeHalfWidth = 14.0f;  // the sticking part, local y 0 to 80
inline constexpr float kBladeLength = 80.0f;
inline constexpr Vec2 kHandleSize{26.0f, 72.0f};  // the weapon's obstacle part
inline constexpr float kHandleCentreY = -42.0f;

// Targets: body radius, obstacle and star slots around the rim.
inline constexpr int kTargetObstacleSlots = 8;
inline constexpr int kTargetStarSlots = 8;
inline constexpr int kBossObstacleSlots = 12;
inline constexpr int kBossStarSlots = 12;
inline constexpr Vec2 kObstacleSize{40.0f, 36.0f};
inline constexpr float kStarRadius = 24.0f;
inline constexpr float kKeyRadius = 26.0f;
inline constexpr float kInnerColliderShare = 0.5f;
inline constexpr Vec2 kHintSize{96.0f, 96.0f};
inline constexpr float kHealthBarHeight = 18.0f;

// Broken targets: the push and spin act for one physics step, so the pieces
// are light enough for them to show: 400 units per second outward and about
// a turn a second, then gravity; they fade and go within a second.
inline constexpr int kPieces = 4;
inline constexpr float kPieceMass = 0.02f;
inline constexpr float kPieceForce = 400.0f;
inline constexpr int kPieceTorque = 8000;
inline constexpr float kPieceFadeSeconds = 0.8f;
inline constexpr float kPieceLifetime = 1.0f;

// Game controller. Every start replaces the level target but at level 15,
// which keeps this one: 45, as on the levels either side of it.
inline constexpr int kLevelTarget = 45;
inline constexpr int kFinishTarget = 1000;  // the coming-soon panel, far past the known levels

// Backgrounds.
inline constexpr float kBackgroundSwitchTime = 0.6f;

// Interface motion. The settings window waits right of the canvas, far enough
// that its backdrop covers none of it, and slides in over the menu.
inline constexpr float kSettingsClosedX = 1200.0f;
inline constexpr float kSettingsOpenX = 0.0f;
inline constexpr float kSettingsSlideSeconds = 0.4f;
// The notice waits above the top edge and slides down to just below the top
// bar, leaving the score and the pause button in sight.
inline constexpr float kNoticeHiddenY = 1100.0f;
inline constexpr float kNoticeShownY = 650.0f;
inline constexpr float kNoticeSlideSeconds = 0.5f;
inline constexpr float kNoticeWaitSeconds = 3.0f;
// The no-connection banner, along the bottom edge: under the windows of the
// menu and over the play bar's balances, clear of every button.
inline constexpr float kNoConnectionY = -872.0f;
inline constexpr Vec2 kNoConnectionFrame{1040.0f, 150.0f};
inline constexpr float kLevelBadgeTurnPerStep = 1.0f;  // degrees a physics step: 50 a second

// The menu's SHOP and TASKS, below the bottom line; the icon of a waiting
// reward sits on the TASKS button's upper right corner.
inline constexpr float kMenuEntriesY = -590.0f;
inline constexpr Vec2 kMenuEntry{480.0f, 130.0f};
inline constexpr Vec2 kNotificationAt{215.0f, 50.0f};

// The shop page: a grid of three columns seen through a list that leaves
// room for the title and balance above and the close button below.
inline constexpr float kShopListY = -15.0f;
inline constexpr Vec2 kShopListSize{900.0f, 1030.0f};
inline constexpr int kShopColumns = 3;
inline constexpr Vec2 kShopCell{270.0f, 330.0f};
inline constexpr float kShopGap = 24.0f;
inline constexpr Vec2 kShopWeaponSize{50.0f, 222.0f};  // the weapon pictures' 36 x 160, enlarged
inline constexpr Color kShopListBackdrop{0.02f, 0.02f, 0.08f, 0.35f};
inline constexpr Color kShopPricePanel{0.08f, 0.07f, 0.2f, 0.85f};
inline constexpr Color kShopLockCover{0.06f, 0.05f, 0.14f, 0.82f};
// A weapon's standing, as its tile's colour.
inline constexpr Color kWeaponInUseColor{1.0f, 0.8f, 0.25f, 1.0f};
inline constexpr Color kWeaponOwnedColor{0.55f, 0.78f, 1.0f, 1.0f};
inline constexpr Color kWeaponAffordableColor{0.45f, 0.9f, 0.5f, 1.0f};
inline constexpr Color kWeaponOutOfReachColor{0.42f, 0.42f, 0.52f, 1.0f};

// The tasks window: a card a goal in a list like the shop's.
inline constexpr float kGoalListY = -40.0f;
inline constexpr Vec2 kGoalListSize{900.0f, 1060.0f};
inline constexpr Vec2 kGoalCell{860.0f, 200.0f};
inline constexpr float kGoalGap = 20.0f;
inline constexpr Vec2 kGoalTab{400.0f, 100.0f};
inline constexpr Vec2 kGoalBarSize{520.0f, 40.0f};
inline constexpr Vec2 kGoalButton{200.0f, 130.0f};
inline constexpr Color kGoalBarBack{0.03f, 0.03f, 0.1f, 0.8f};
inline constexpr Color kGoalBarFill{0.35f, 0.85f, 0.45f, 1.0f};
inline constexpr Color kGoalReadyColor{0.45f, 0.9f, 0.5f, 1.0f};
inline constexpr Color kGoalLockColor{0.42f, 0.42f, 0.52f, 1.0f};
inline constexpr Color kGoalDoneCover{0.08f, 0.07f, 0.2f, 1.0f};
// Advertising. No publisher account is set up yet, so the scene runs the
// networks in test mode; the production unit identifiers go here once issued,
// and the video game identifier and offerwall key are stand-ins until then.
inline constexpr bool kAdsTestMode = true;
inline constexpr bool kUseAdNetwork = true;
inline constexpr bool kUseVideoNetwork = true;
inline constexpr bool kUseOfferwall = true;
inline constexpr const char* kContinueRewardedUnitID = "";
inline constexpr const char* kDoubleCollectRewardedUnitID = "";
inline constexpr const char* kRewardedInterstitialUnitID = "";
inline constexpr const char* kVideoGameID = "5238417";
inline constexpr const char* kOfferwallSdkKey = "spindrop-offerwall-test-key";
inline constexpr double kAdFill = 1.0;
inline constexpr double kAdLoadSeconds = 2.0;
inline constexpr double kAdWatchSeconds = 15.0;
inline constexpr float kAdProgressWidth = 800.0f;

// The daily-rewards calendar: a prize a day for seven days, then round again.
struct DailyPrize {
  const char* unit;
  int amount;
};
inline constexpr DailyPrize kDailyPrizes[] = {{"stars", 50},  {"stars", 100}, {"keys", 1},
                                              {"stars", 150}, {"stars", 200}, {"keys", 2},
                                              {"stars", 500}};

// Physics categories: targets never meet targets, a weapon meets only what it
// can touch.
inline constexpr unsigned short kTargetBodyBit = 0x0002;
inline constexpr unsigned short kObstacleBit = 0x0004;
inline constexpr unsigned short kPickupBit = 0x0008;
inline constexpr unsigned short kWeaponBit = 0x0010;
inline constexpr unsigned short kWeaponObstacleBit = 0x0020;
inline constexpr unsigned short kTargetZoneBit = 0x0040;
inline constexpr unsigned short kWeaponZoneBit = 0x0080;

// One kind of target unit as its template is built.
struct TargetKind {
  const char* name;
  const char* sprite;
  float radius;
  Enemy::Size size;
  Enemy_Setup::Mode mode;
  float minRotateSpeed, maxRotateSpeed;  // degrees per second
  float minTimeToSwitch, maxTimeToSwitch;
  float sinkSpeed;
  float bodyOffsetY;  // of the body above the unit's root
  int obstacleSlots, starSlots;
  // A boss's own bounds (ordinary targets take theirs from the level table).
  int minObstacles, maxObstacles, minCoins, maxCoins;
  float minHealth, maxHealth;
  bool isBoss, isMiniBoss;
};

using Mode = Enemy_Setup::Mode;
using Size = Enemy::Size;

// One kind a row, read as the table it is.
// clang-format off
inline constexpr TargetKind kOrdinaryTargets[] = {
    {"Wood", "target_wood", 120.0f, Size::medium, Mode::Default, 70, 100, 2, 4,
     kTargetSinkSpeed, 0, kTargetObstacleSlots, kTargetStarSlots, 1, 2, 1, 3, 3, 3, false, false},
    {"Stone", "target_stone", 140.0f, Size::big, Mode::SpeedChanging, 50, 110, 1, 3,
     kTargetSinkSpeed, 0, kTargetObstacleSlots, kTargetStarSlots, 1, 2, 1, 3, 3, 3, false, false},
    {"Fruit", "target_fruit", 105.0f, Size::small, Mode::Breaker, 80, 120, 1, 2.5f,
     kTargetSinkSpeed, 0, kTargetObstacleSlots, kTargetStarSlots, 1, 2, 1, 3, 3, 3, false, false},
    {"Ice", "target_ice", 110.0f, Size::medium, Mode::RotateChanging, 60, 100, 1.5f, 3.5f,
     kTargetSinkSpeed, 0, kTargetObstacleSlots, kTargetStarSlots, 1, 2, 1, 3, 3, 3, false, false},
};

inline constexpr TargetKind kMiniBoss = {
    "MiniBoss", "miniboss", 165.0f, Size::miniBoss, Mode::SpeedChanging, 50, 80, 2, 4,
    kBossSinkSpeed, kMiniBossBodyOffsetY, kBossObstacleSlots, kBossStarSlots, 2, 3, 2, 4, 6, 7,
    false, true};

inline constexpr TargetKind kBosses[] = {
    {"Boss1", "boss_1", 190.0f, Size::boss, Mode::Default, 55, 75, 2.5f, 4, kBossSinkSpeed,
     kBossBodyOffsetY, kBossObstacleSlots, kBossStarSlots, 1, 2, 1, 3, 3, 4, true, false},
    {"Boss2", "boss_2", 180.0f, Size::boss, Mode::RotateChanging, 50, 70, 2.5f, 4.0f,
     kBossSinkSpeed, kBossBodyOffsetY, kBossObstacleSlots, kBossStarSlots, 1, 2, 1, 3, 3, 4, true,
     false},
};
// clang-format on

}  // namespace spindrop::main_scene
