/*
 * Checks that each label in the listed scenes has a font size taken from the shared type scale. A
 * scene is opened, its object tree and its templates are walked, and the labels with another size
 * are gathered as readable paths; comparing that list with an empty one makes a failure name every
 * offender at once. A last test checks how a free size is brought to the nearest step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "scenes/SceneCatalog.h"
#include "scenes/TypeScale.h"
#include "timedrewards/Menu.h"

namespace spindrop {
namespace {

using testing::MainSceneTest;

// Compares floats exactly, so a size has to be a step itself; one that is merely close counts as
// off the scale.
bool OnTheScale(float size) {
  return std::find(std::begin(type_scale::kSteps), std::end(type_scale::kSteps), size) !=
         std::end(type_scale::kSteps);
}

// Every label under the object, hidden ones included, whose size is off the scale.
void CollectOffScale(const GameObject& object, const std::string& path,
                     std::vector<std::string>& off) {
  const std::string here = path + "/" + object.name();
  if (const Text* text = object.GetComponent<Text>(); text && !OnTheScale(text->fontSize))
    off.push_back(here + " at " + std::to_string(text->fontSize));
  // The path grows with each level of the recursion, so an entry reads like "/Canvas/Menu/Play at
  // 50.000000".
  for (int i = 0; i < object.transform().childCount(); ++i)
    CollectOffScale(object.transform().GetChild(i)->gameObject(), here, off);
}

std::vector<std::string> OffScaleLabels(const Scene& scene) {
  std::vector<std::string> off;
  for (const auto& root : scene.roots()) CollectOffScale(*root, "", off);
  // Templates are not among the roots, so they are walked separately; the prefix tells their
  // labels apart in the list.
  for (const auto& made : scene.templates()) CollectOffScale(*made, "template", off);
  return off;
}

class TypeScaleTest : public MainSceneTest {
 protected:
  // Opens each scene of the list in turn and names its labels off the scale.
  void ExpectEveryLabelOnTheScale(SceneList list, std::initializer_list<int> indices) {
    RegisterScenes(engine.scenes(), list, options_);
    for (const int index : indices) {
      // Adds the scene's index to any failure inside the loop.
      SCOPED_TRACE("scene " + std::to_string(index));
      engine.scenes().LoadNow(index);
      Frames(1);
      EXPECT_EQ(OffScaleLabels(engine.scenes().active()), std::vector<std::string>{});
    }
  }
};

// A literal size slipped into a builder shows here with the label's path.
TEST_F(TypeScaleTest, EveryLabelOfTheMainSceneIsOnTheScale) {
  Open();
  EXPECT_EQ(OffScaleLabels(engine.scenes().active()), std::vector<std::string>{});
}

TEST_F(TypeScaleTest, EveryLabelOfTheLoadingSceneAndTheMiniShooterIsOnTheScale) {
  ExpectEveryLabelOnTheScale(SceneList::Game, {1, kMiniShooterSceneIndex});
}

TEST_F(TypeScaleTest, EveryLabelOfTheTimedRewardScreensIsOnTheScale) {
  ExpectEveryLabelOnTheScale(SceneList::TimedRewards,
                             {0, Menu::kDailyScene, Menu::kActiveScene, Menu::kTimeScene});
}

TEST(TypeScale, NearestTakesTheCloserStepAndStaysWithinTheScale) {
  // 44 and 46 lie on either side of the change from the first step to the second, while 10 and 300
  // lie beyond the ends and must take the outermost steps.
  const struct {
    float size, step;
  } cases[] = {{10.0f, type_scale::kCaption}, {44.0f, type_scale::kCaption},
               {46.0f, type_scale::kSmall},   {61.6f, type_scale::kBody},
               {83.6f, type_scale::kHeading}, {300.0f, type_scale::kHero}};
  for (const auto& c : cases) EXPECT_EQ(type_scale::Nearest(c.size), c.step) << c.size;
}

}  // namespace
}  // namespace spindrop
