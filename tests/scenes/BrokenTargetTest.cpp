#include <gtest/gtest.h>

#include "MainSceneFixture.h"
#include "platform/common/RunCounters.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "ui/FieldShake.h"

namespace spindrop {
namespace {

using testing::MainSceneTest;

// A target broken by a throw in the real scene: its pieces are seen flying.
TEST_F(MainSceneTest, PiecesOfABrokenTargetOutliveTheirUnitAndGoAfterASecond) {
  Open();
  OnlySteadyTargets();
  StartGame();
  Enemy& enemy = PrepareTarget(0.0f);
  enemy.SetHealth(1.0f);
  Ref<GameObject> unit = &aimedUnit()->gameObject();
  Ref<GameObject> broken = aimedUnit()->destroyedEnemy_.get();
  Vec2 bodyAt;
  Tap();
  ASSERT_TRUE(RunUntil(
      [&] {
        if (unit) bodyAt = enemy.transform().position();
        return !unit;
      },
      2.0f));
  EXPECT_EQ(RunCounters::Get("targetsDestroyed"), 1) << "the rules count the break as before";

  ASSERT_TRUE(broken) << "the broken look outlived its unit";
  EXPECT_EQ(broken->parent(), &spawner().gameObject());
  EXPECT_TRUE(broken->activeInHierarchy());
  // Within a frame's descent of where the body last stood.
  EXPECT_LT((broken->transform().position() - bodyAt).Length(), 6.0f) << "where the body was";
  for (const auto& piece : broken->children()) {
    const Rigidbody2D* body = piece->GetComponent<Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->bodyType(), Rigidbody2D::BodyType::Dynamic);
    EXPECT_GT(body->gravityScale(), 0.0f);
    EXPECT_EQ(piece->GetComponent<Collider2D>(), nullptr) << "pieces meet nothing";
  }

  // Pieces 0 and 2 lie opposite each other: gravity pulls both alike, the push parts them.
  auto gap = [&] {
    const auto& pieces = broken->children();
    return (pieces[0]->transform().position() - pieces[2]->transform().position()).Length();
  };
  const float startGap = gap();
  // The weapon struck from below: the pieces burst upward, away from it, and the field jolts.
  auto middleY = [&] {
    float sum = 0.0f;
    for (const auto& piece : broken->children()) sum += piece->transform().position().y;
    return sum / static_cast<float>(broken->children().size());
  };
  const float startY = middleY();
  EXPECT_TRUE(engine.scenes().active().Find("Canvas/Field")->GetComponent<FieldShake>()->shaking());
  RunFor(0.15f);
  EXPECT_GT(middleY(), startY + 40.0f) << "the pieces do not leave the point of impact";
  RunFor(0.25f);
  ASSERT_TRUE(broken);
  EXPECT_GT(gap(), startGap + 200.0f) << "the pieces fly apart";
  EXPECT_LT(broken->children().front()->GetComponent<Image>()->alpha(), 1.0f) << "and fade";
  RunFor(0.7f);
  EXPECT_FALSE(broken) << "gone about a second after the break";
}

}  // namespace
}  // namespace spindrop
