/*
 * Exercises the input state alone, without an engine. Queued taps and key presses wait until
 * BeginFrame makes them current and are gone at the next one, while held keys stay until they are
 * released.
 */
#include <gtest/gtest.h>

#include "platform/ui/Input.h"

namespace spindrop {
namespace {

TEST(InputState, QueuedInputBelongsToTheNextFrameOnly) {
  InputState input;
  input.QueueTap({10, -20});
  input.QueueKeyDown(KeyCode::Space);
  EXPECT_TRUE(input.taps().empty());
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Space));

  input.BeginFrame();
  EXPECT_EQ(input.taps(), std::vector<Vec2>{Vec2(10, -20)});
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
  // A queued press counts as held too, but for this one frame.
  EXPECT_TRUE(input.GetKey(KeyCode::Space));
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape));
  input.QueueTap({1, 1});  // arrives during the frame: waits for the next

  input.BeginFrame();
  EXPECT_EQ(input.taps(), std::vector<Vec2>{Vec2(1, 1)});
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Space));
  EXPECT_FALSE(input.GetKey(KeyCode::Space));

  input.BeginFrame();
  EXPECT_TRUE(input.taps().empty());
}

TEST(InputState, HeldKeyLastsUntilReleased) {
  InputState input;
  input.SetKeyHeld(KeyCode::Left, true);
  input.SetKeyHeld(KeyCode::Left, true);
  input.BeginFrame();
  input.BeginFrame();
  EXPECT_TRUE(input.GetKey(KeyCode::Left));
  // Holding is not a fresh press, so only GetKey reports it here.
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Left));

  input.SetKeyHeld(KeyCode::Left, false);  // one release, however often it was pressed
  EXPECT_FALSE(input.GetKey(KeyCode::Left));
}

}  // namespace
}  // namespace spindrop
