/*
 * Presses a control bound to SceneLink and checks that the scene with the given build index
 * replaces the current one, or that an unknown index only leaves a log line. The load waits for
 * the end of the frame, so a frame is run before the result is read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/common/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "ui/SceneLink.h"

namespace spindrop {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Two scenes of a list; the first holds a control that opens another by index.
class SceneLinkTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    // Scene 1 is registered before the first scene loads, so the link has a target.
    engine.scenes().Register(1, "Other", [](Scene& s) { s.CreateObject("Other"); });
    Load([this](Scene& s) {
      GameObject& object = s.CreateObject("Link");
      link = &object.AddComponent<SceneLink>();
      object.AddComponent<Button>().Bind(*link, "Open", {1});
    });
  }

  SceneLink* link = nullptr;
};

TEST_F(SceneLinkTest, ItsControlLoadsTheSceneAtTheEndOfTheFrame) {
  ASSERT_TRUE(scene().Find("Link")->GetComponent<Button>()->Click());
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0) << "not within the frame";
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
  EXPECT_NE(scene().Find("Other"), nullptr);
}

TEST_F(SceneLinkTest, AnIndexNoSceneHasIsLoggedAndLoadsNothing) {
  LogCapture log;
  link->Open(7);
  // Without this frame the check would pass even if a load had been requested.
  Frames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
  EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("no scene has build index 7")));
}

}  // namespace
}  // namespace spindrop
