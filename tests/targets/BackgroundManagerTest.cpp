/*
 * Steps the two-layer background through TargetField and checks which picture each layer holds and
 * how opaque the upper one is before, during and after a fade. BG_1 is the base and BG_2 the
 * overlay above it. The waits of 0.25 s and then 0.3 s put one sample inside the fade and the next
 * past its end. A test that starts its own switch first runs 0.6 s, so that the switch of the
 * first frame is over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gameflow/GameControl.h"
#include "platform/ui/Image.h"
#include "targets/BackgroundManager.h"
#include "targets/EnemySpawner.h"
#include "targets/TargetField.h"

namespace spindrop {
namespace {

bool IsOneOf(const std::string& picture, const std::vector<std::string>& pictures) {
  return std::find(pictures.begin(), pictures.end(), picture) != pictures.end();
}

TEST(BackgroundManagerTest, FirstFrameBringsAnOrdinaryBackground) {
  TargetField field;  // one frame has run
  BackgroundManager& bg = *field.backgrounds;
  EXPECT_EQ(bg.BG_2->sprite, "scene_bg") << "the overlay first takes the base's picture";
  EXPECT_EQ(bg.BG_1->sprite, "scene_bg") << "the base keeps it until the fade has ended";
  field.RunFor(0.25f);
  EXPECT_GT(bg.BG_2->alpha(), 0.0f);
  EXPECT_LT(bg.BG_2->alpha(), 1.0f);
  field.RunFor(0.3f);
  EXPECT_EQ(bg.BG_2->alpha(), 0.0f);
  EXPECT_TRUE(IsOneOf(bg.BG_1->sprite, bg.simpleBGs_)) << bg.BG_1->sprite;
}

TEST(BackgroundManagerTest, BossBackgroundFadesInOverATransparentOverlay) {
  TargetField field;
  field.RunFor(0.6f);
  BackgroundManager& bg = *field.backgrounds;
  // If the fade of the first frame were still running here, it would mix with the one started
  // below.
  ASSERT_EQ(bg.BG_2->alpha(), 0.0f);
  bg.StartCoroutine(bg.BackgroundSwitch(true));
  // StartCoroutine runs the coroutine up to its first wait, so the picture is already set before a
  // frame passes.
  EXPECT_TRUE(IsOneOf(bg.BG_2->sprite, bg.bossBGs_));
  field.RunFor(0.25f);
  EXPECT_GT(bg.BG_2->alpha(), 0.0f);
  EXPECT_LT(bg.BG_2->alpha(), 1.0f);
  field.RunFor(0.3f);
  EXPECT_EQ(bg.BG_2->alpha(), 1.0f);
}

TEST(BackgroundManagerTest, OrdinarySwitchesInARowKeepTheOverlayTransparent) {
  TargetField field;
  field.RunFor(0.6f);
  BackgroundManager& bg = *field.backgrounds;
  for (int i = 0; i < 4; ++i) {
    const std::string base = bg.BG_1->sprite;
    bg.StartCoroutine(bg.BackgroundSwitch(false));
    // The overlay repeats the old base picture, which hides the change of the base beneath it.
    EXPECT_EQ(bg.BG_2->sprite, base);
    field.RunFor(0.6f);
    EXPECT_EQ(bg.BG_2->alpha(), 0.0f);
    EXPECT_TRUE(IsOneOf(bg.BG_1->sprite, bg.simpleBGs_));
  }
}

TEST(BackgroundManagerTest, DemoShowsTheSceneBackgroundUntilTheBoss) {
  TargetField field({.demo = true});
  field.RunFor(1.0f);
  EXPECT_EQ(field.backgrounds->BG_1->sprite, "scene_bg");
  EXPECT_EQ(field.backgrounds->BG_2->sprite, "scene_overlay");
  EXPECT_EQ(field.backgrounds->BG_2->alpha(), 1.0f);
}

TEST(BackgroundManagerTest, StoppingTheSpawnerMidSwitchKeepsTheBasePicture) {
  TargetField field;
  field.RunFor(0.6f);
  BackgroundManager& bg = *field.backgrounds;
  bg.BG_2->SetAlpha(1.0f);
  const std::string base = bg.BG_1->sprite;
  field.spawner->StartEnemySpawn();
  field.RunFor(0.1f);
  // The new base picture is set by the spawner's coroutine, so stopping it here leaves the old one
  // in place.
  field.spawner->StopAllCoroutines();
  field.RunFor(0.6f);
  EXPECT_EQ(bg.BG_2->alpha(), 0.0f) << "the fade itself runs on";
  EXPECT_EQ(bg.BG_1->sprite, base);
}

}  // namespace
}  // namespace spindrop
