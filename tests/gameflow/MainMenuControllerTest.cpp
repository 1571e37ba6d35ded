/*
 * Builds a small menu with three text labels, calls the controller's refresh by name and reads the
 * labels back. The stored records come from an in-memory preference store that each test fills
 * itself. A table covers absent, positive, zero and negative values, and a separate test shows
 * that nothing is written until the refresh is called.
 */
#include <gtest/gtest.h>

#include <optional>

#include "gameflow/GameData.h"
#include "gameflow/MainMenuController.h"
#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/storage/PrefStore.h"
#include "platform/ui/Text.h"

namespace spindrop {
namespace {

EngineSettings MemorySettings() {
  EngineSettings settings;
  settings.memoryPrefs = true;
  return settings;
}

// One row: what the store holds and what the labels must show. An empty optional leaves the key
// out altogether, which is a different case from storing 0.
struct Records {
  const char* name;
  std::optional<int> bestLevel;  // absent when empty
  std::optional<int> stars;
  const char* bestLevelShown;
  const char* starsShown;
};

void PrintTo(const Records& c, std::ostream* os) { *os << c.name; }

class MainMenuControllerTest : public ::testing::Test {
 protected:
  MainMenuControllerTest() {
    engine.scenes().Register(0, "Main Menu", [](Scene& scene) {
      auto& menu = scene.CreateObject("Menu").AddComponent<MainMenuController>();
      menu.game_Data = &GameData::Shared();
      // Pairs the address of each label field with an object name, so that one loop can create the
      // Text and link it to the controller.
      for (auto [label, name] : {std::pair{&menu._gameVersionText, "Version"},
                                 std::pair{&menu._bestLevelText, "BestLevel"},
                                 std::pair{&menu._collectCoinsText, "Stars"}}) {
        *label = &scene.CreateObject(name, &menu.transform()).AddComponent<Text>();
        (*label)->text = "-";
      }
    });
    engine.scenes().LoadNow(0);
    engine.StepFixed();
  }
  // Reads the text through the scene by path, as a player would see it, and not through the
  // controller's own fields. The label must exist, since the lookups are not checked.
  std::string Shown(const char* label) const {
    return SceneManager::GetActiveScene()
        .Find(std::string("Menu/") + label)
        ->GetComponent<Text>()
        ->text;
  }
  MainMenuController& menu() const { return *FindObjectOfType<MainMenuController>(); }

  Engine engine{MemorySettings()};
};

// Adds the table parameter to the plain fixture, which keeps that fixture usable for tests without
// one.
class MenuRecordsTest : public MainMenuControllerTest,
                        public ::testing::WithParamInterface<Records> {};

TEST_P(MenuRecordsTest, RefreshShowsTheVersionAndThePositiveRecordsElseZero) {
  const Records& c = GetParam();
  // Written after the scene has opened, so the refresh has to read the store at the moment it is
  // called.
  if (c.bestLevel) PlayerPrefs::SetInt("BestLevel", *c.bestLevel);
  if (c.stars) PlayerPrefs::SetInt("TotalStars", *c.stars);
  menu().Operations().Find("RefreshMainMenu")->call(menu(), {});
  EXPECT_EQ(Shown("Version"), "Version: " + Application::version());
  EXPECT_EQ(Shown("BestLevel"), c.bestLevelShown);
  EXPECT_EQ(Shown("Stars"), c.starsShown);
}

// Only values above zero are shown as they are: 120 stars give "120", while -5, 0 and a missing
// key all give "0".
INSTANTIATE_TEST_SUITE_P(Stored, MenuRecordsTest,
                         ::testing::Values(Records{"EmptyStore", {}, {}, "0", "0"},
                                           Records{"LevelFourAndStars", 4, 120, "4", "120"},
                                           Records{"NegativeBalance", 0, -5, "0", "0"},
                                           Records{"StoredZeros", 0, 0, "0", "0"}),
                         [](const ::testing::TestParamInfo<Records>& info) {
                           return info.param.name;
                         });

TEST_F(MainMenuControllerTest, TheLabelsWaitForARefresh) {
  PlayerPrefs::SetInt("BestLevel", 4);
  // A whole second of frames passes with a level of 4 in the store, and the labels must still hold
  // their dash.
  engine.RunFor(1.0f);
  EXPECT_EQ(Shown("Version"), "-");
  EXPECT_EQ(Shown("BestLevel"), "-");
}

}  // namespace
}  // namespace spindrop
