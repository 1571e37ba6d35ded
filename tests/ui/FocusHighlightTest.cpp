/*
 * Builds a canvas with one enlarged button and checks that the focus ring appears around it once
 * the keyboard focus moves there, and disappears when the button is hidden. The ring is updated as
 * frames are stepped, so each change is followed by a step before it is checked.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyboardFocus.h"
#include "scenes/SceneWidgets.h"

namespace spindrop {
namespace {

// A canvas with one control and the keyboard's focus ring over it.
void BuildScene(Scene& scene) {
  GameObject& canvas = scene.CreateObject("Canvas");
  Button& play = widgets::MakeButton(scene, canvas, "Play", "PLAY", {100.0f, 200.0f},
                                     {400.0f, 120.0f}, {});
  // A scale other than 1 shows whether the ring follows the size on screen or the unscaled one.
  play.transform().SetLocalScale(1.5f);
  widgets::Keyboard(scene, canvas);
}

TEST(FocusHighlightTest, RingsTheFocusedControlAndHidesWithoutOne) {
  EngineSettings settings;
  settings.memoryPrefs = true;
  Engine engine(settings);
  engine.scenes().Register(0, "Focus", BuildScene);
  engine.scenes().LoadNow(0);
  engine.StepFixed();
  Scene& scene = engine.scenes().active();
  auto* ring = scene.Find("Canvas/FocusRing")->GetComponent<Image>();
  EXPECT_FALSE(ring->enabled());

  FindObjectOfType<KeyboardFocus>()->Next();
  engine.StepFixed();
  ASSERT_TRUE(ring->enabled());
  EXPECT_EQ(ring->transform().position(), (Vec2{100.0f, 200.0f}));
  // The ring is the scaled control plus 28 in each direction: 628 by 208 here.
  EXPECT_FLOAT_EQ(ring->size.x, 400.0f * 1.5f + 28.0f);
  EXPECT_FLOAT_EQ(ring->size.y, 120.0f * 1.5f + 28.0f);

  scene.Find("Canvas/Play")->SetActive(false);
  engine.StepFixed();
  engine.StepFixed();
  EXPECT_FALSE(ring->enabled());
}

}  // namespace
}  // namespace spindrop
