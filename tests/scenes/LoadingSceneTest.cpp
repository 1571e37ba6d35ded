/*
 * Follows the loading scene from its first frame, through the curtain, its sound and the button
 * that appears after about a second, to the main scene at build index 0.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MainSceneFixture.h"
#include "platform/audio/AudioBackend.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace spindrop {
namespace {

using testing::MainSceneTest;

// The loading scene of the game list, opened on its own.
class LoadingSceneTest : public MainSceneTest {
 protected:
  void SetUp() override {
    RegisterScenes(engine.scenes(), SceneList::Game, options_);
    engine.scenes().LoadNow(1);
    Frames(1);
  }
  bool SlidePlayed() {
    // The cast requires that the engine runs with NullAudioBackend, whose noted events are
    // searched for a play of the clip.
    const auto& events = static_cast<NullAudioBackend&>(engine.audio()).events();
    return std::any_of(events.begin(), events.end(), [](const AudioBackend::Event& event) {
      return event.action == AudioBackend::Action::Play && event.clip == "slide";
    });
  }
};

TEST_F(LoadingSceneTest, CurtainShowsTheButtonOnceLoadedAndGoes) {
  EXPECT_TRUE(Shown("Canvas/Loading"));
  EXPECT_FALSE(Shown("Canvas/Open")) << "hidden while loading";
  EXPECT_TRUE(Shown("Canvas/Curtain"));
  RunFor(0.2f);
  EXPECT_TRUE(SlidePlayed());
  RunFor(1.0f);
  EXPECT_FALSE(Shown("Canvas/Loading"));
  EXPECT_TRUE(Shown("Canvas/Open"));
  RunFor(0.2f);
  // Null means that the curtain has left the scene, which is more than being hidden.
  EXPECT_EQ(engine.scenes().active().Find("Canvas/Curtain"), nullptr);
}

TEST_F(LoadingSceneTest, ReturnPressesOpenWhichLoadsTheMainScene) {
  // 1.5 s is past the 1.2 s at which the test above finds the button shown.
  RunFor(1.5f);
  Press(KeyCode::Return);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
  Frames(1);
  EXPECT_TRUE(Shown("Canvas/Menu"));
}

}  // namespace
}  // namespace spindrop
