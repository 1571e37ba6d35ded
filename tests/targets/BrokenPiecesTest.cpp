/*
 * Checks that the broken look of a unit outlives the unit, keeps its place, lets its pieces fly
 * and fade, and then removes itself. Build lays out the hierarchy with the broken look hidden,
 * BreakUnit shows it and destroys the unit in the same frame, and the tests step time from there.
 */
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "targets/BrokenPieces.h"
#include "targets/EnemyDesctructableRigidBody.h"

namespace spindrop {
namespace {

// A unit as the spawner holds it: Spawner/Unit/Broken with two pieces pushed
// apart sideways, the broken look hidden until the unit is removed.
class BrokenPiecesTest : public testing::EngineTest {
 protected:
  static constexpr Vec2 kSpawnerAt{100.0f, 200.0f};
  static constexpr Vec2 kUnitAt{50.0f, 0.0f};
  static constexpr Vec2 kBrokenAt{0.0f, 30.0f};

  // With the spawner as parent the offsets add up to a broken look at (150, 230); without it they
  // give (50, 30).
  void Build(bool unitUnderSpawner) {
    Load([=, this](Scene& s) {
      GameObject& spawner = s.CreateObject("Spawner");
      spawner.transform().SetLocalPosition(kSpawnerAt);
      GameObject& root = s.CreateObject("Unit", unitUnderSpawner ? &spawner.transform() : nullptr);
      root.transform().SetLocalPosition(kUnitAt);
      unit = &root;
      broken = &root.CreateChild("Broken");
      broken->transform().SetLocalPosition(kBrokenAt);
      broken->AddComponent<BrokenPieces>();
      for (float side : {-1.0f, 1.0f}) {
        GameObject& piece = broken->CreateChild(side < 0 ? "Left" : "Right");
        piece.AddComponent<Image>();
        piece.AddComponent<Rigidbody2D>().SetMass(0.02f);
        piece.AddComponent<EnemyDesctructableRigidBody>().forceDirection = {side * 400.0f, 0.0f};
      }
      // Hidden while the scene is still being built, so no frame runs with the pieces on view
      // before the break.
      broken->SetActive(false);
    });
    Frames(1);
  }

  // What the unit's removal does in one frame: show the broken look, destroy the unit.
  void BreakUnit() {
    // Showing comes first: a broken look still under the unit at the end of the frame would be
    // destroyed with it.
    broken->SetActive(true);
    Destroy(*unit);
  }

  GameObject& Piece(const char* name) { return broken->transform().Find(name)->gameObject(); }
  float Alpha(const char* name) { return Piece(name).GetComponent<Image>()->alpha(); }

  // A Ref turns false once its object has been destroyed, which tells the tests who outlived whom.
  Ref<GameObject> unit;
  Ref<GameObject> broken;
};

TEST_F(BrokenPiecesTest, ShownItLeavesTheUnitWhereItStandsAndOutlivesIt) {
  Build(true);
  const Vec2 shownAt = broken->transform().position();
  BreakUnit();
  // No frame has passed yet, so the move to the spawner has to happen within BreakUnit.
  EXPECT_EQ(broken->parent(), scene().Find("Spawner"));
  EXPECT_EQ(broken->transform().position(), shownAt);
  Frames(1);
  EXPECT_FALSE(unit) << "the unit went at the end of the frame";
  ASSERT_TRUE(broken);
  EXPECT_TRUE(broken->activeInHierarchy());
}

TEST_F(BrokenPiecesTest, PiecesFlyApartFallAndFadeThenTheBrokenLookGoes) {
  Build(true);
  BreakUnit();
  const float startGap =
      Piece("Right").transform().position().x - Piece("Left").transform().position().x;
  const float startY = Piece("Left").transform().position().y;
  engine.RunFor(0.5f);
  ASSERT_TRUE(broken);
  EXPECT_GT(Piece("Right").transform().position().x - Piece("Left").transform().position().x,
            startGap + 200.0f);
  EXPECT_LT(Piece("Left").transform().position().y, startY - 50.0f) << "gravity pulls them";
  // An even fade over 0.8 s would leave 1 - 0.5 / 0.8 = 0.375 here.
  EXPECT_GT(Alpha("Left"), 0.2f);
  EXPECT_LT(Alpha("Left"), 0.8f);

  // This reaches 0.85 s, just past the fade; the 0.2 s after it reach 1.05 s, just past the
  // removal.
  engine.RunFor(0.35f);
  ASSERT_TRUE(broken);
  EXPECT_FLOAT_EQ(Alpha("Right"), 0.0f) << "faded out after 0.8 s";
  engine.RunFor(0.2f);
  EXPECT_FALSE(broken) << "gone about a second after the break";
}

TEST_F(BrokenPiecesTest, UnitAtTheSceneRootLeavesTheBrokenLookAtTheRoot) {
  Build(false);
  BreakUnit();
  Frames(1);
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->parent(), nullptr);
  // Only x is compared, since kBrokenAt shifts the broken look from the unit in y alone.
  EXPECT_EQ(broken->transform().position().x, kUnitAt.x);
}

}  // namespace
}  // namespace spindrop
