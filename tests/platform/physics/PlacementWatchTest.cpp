/*
 * Runs one table of hierarchy changes through a PlacementWatch and checks what it reports for a
 * leaf object. Each case gets a fresh scene, takes a first look as the baseline, applies its
 * change, and then compares twice before taking again. Compare alone leaves the baseline as it
 * was, so the difference stays visible until Take accepts it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../EngineFixture.h"
#include "platform/physics/PlacementWatch.h"
#include "platform/scene/GameObject.h"

namespace spindrop::testing {
namespace {

using Change = PlacementWatch::Change;

// Root > Middle > Leaf, and a second root to move things under. The watch
// looks at Leaf, up to the root or up to Middle.
class PlacementWatchTest : public EngineTest {
 public:
  void SetUp() override {
    Load([&](Scene& s) {
      // Left at its default local position, which SameValueAgain relies on when it sets {0, 0} and
      // expects no change.
      root = &s.CreateObject("Root");
      middle = &s.CreateObject("Middle", &root->transform());
      leaf = &s.CreateObject("Leaf", &middle->transform());
      elsewhere = &s.CreateObject("Elsewhere");
    });
  }

  // Public because the lambdas in the case table reach these from outside the class.
  GameObject* root = nullptr;
  GameObject* middle = nullptr;
  GameObject* leaf = nullptr;
  GameObject* elsewhere = nullptr;
};

struct WatchCase {
  // Becomes the end of the generated test's name, so it must be unique and hold only letters,
  // digits or underscores.
  std::string name;
  std::function<void(PlacementWatchTest&)> change;
  // With Middle as the top, a move of Root goes unreported, while the leaf leaving Middle counts
  // as Reparented.
  bool upToMiddle;  // else up to the root
  Change expected;
  std::string mover;  // for a move
  // Checked, like the mover, only when a move is expected; in the other rows both are fillers.
  bool scaled;
};

class PlacementWatchCases : public PlacementWatchTest,
                            public ::testing::WithParamInterface<WatchCase> {};

TEST_P(PlacementWatchCases, TellsWhatMovedSinceTheLastLook) {
  const WatchCase& c = GetParam();
  const GameObject* top = c.upToMiddle ? middle : nullptr;
  PlacementWatch watch;
  // Take has no arguments: it accepts what the last Compare looked at, so a Compare has to come
  // first.
  EXPECT_EQ(watch.Compare(*leaf, top).change, Change::Reparented) << "never looked at";
  watch.Take();
  leaf->transform().position();  // the world placement is at hand before the change
  c.change(*this);

  // The same answer whether the new placement is worked out yet or not.
  for (const char* placement : {"not asked for", "asked for"}) {
    const PlacementWatch::Difference difference = watch.Compare(*leaf, top);
    EXPECT_EQ(difference.change, c.expected) << placement;
    if (c.expected == Change::Moved) {
      ASSERT_NE(difference.mover, nullptr) << placement;
      EXPECT_EQ(difference.mover->name(), c.mover) << placement;
      EXPECT_EQ(difference.scaled, c.scaled) << placement;
    }
    // Reading the position works out the new placement, which sets up the second pass.
    leaf->transform().position();
  }
  watch.Take();
  EXPECT_EQ(watch.Compare(*leaf, top).change, Change::None) << "seen once taken";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, PlacementWatchCases,
    ::testing::Values(
        WatchCase{"Nothing", [](auto&) {}, false, Change::None, "", false},
        WatchCase{"SameValueAgain",
                  [](auto& t) { t.root->transform().SetLocalPosition({0.0f, 0.0f}); }, false,
                  Change::None, "", false},
        WatchCase{"OwnTurn", [](auto& t) { t.leaf->transform().SetLocalRotation(5.0f); },
                  false, Change::Moved, "Leaf", false},
        WatchCase{"ParentMove",
                  [](auto& t) { t.middle->transform().SetLocalPosition({1.0f, 0.0f}); }, false,
                  Change::Moved, "Middle", false},
        WatchCase{"NearestOfTwoMovers",
                  [](auto& t) {
                    // Both ancestors change, and the one nearer the leaf is named even though Root
                    // changes last.
                    t.middle->transform().SetLocalRotation(10.0f);
                    t.root->transform().SetLocalPosition({0.0f, 3.0f});
                  },
                  false, Change::Moved, "Middle", false},
        WatchCase{"ScaleHighUp", [](auto& t) { t.root->transform().SetLocalScale(2.0f); }, false,
                  Change::Moved, "Root", true},
        WatchCase{"MoveBelowAScale",
                  [](auto& t) {
                    // The mover is Middle, yet scaled is true because of Root: the flag covers the
                    // chain looked at, not just the mover.
                    t.middle->transform().SetLocalPosition({4.0f, 0.0f});
                    t.root->transform().SetLocalScale(2.0f);
                  },
                  false, Change::Moved, "Middle", true},
        WatchCase{"MoveBelowAReparent",
                  [](auto& t) {
                    // The leaf's own turn would be a move named Leaf, but a new parent further up
                    // outranks it.
                    t.leaf->transform().SetLocalRotation(7.0f);
                    t.middle->transform().SetParent(&t.elsewhere->transform());
                  },
                  false, Change::Reparented, "", false},
        WatchCase{"ReparentedAncestor",
                  [](auto& t) { t.middle->transform().SetParent(&t.elsewhere->transform()); },
                  false, Change::Reparented, "", false},
        WatchCase{"MoveAboveTheTop",
                  [](auto& t) { t.root->transform().SetLocalPosition({0.0f, 9.0f}); }, true,
                  Change::None, "", false},
        WatchCase{"MoveBelowTheTop",
                  [](auto& t) { t.leaf->transform().SetLocalPosition({0.0f, 9.0f}); }, true,
                  Change::Moved, "Leaf", false},
        WatchCase{"ScaleBelowTheTop", [](auto& t) { t.leaf->transform().SetLocalScale(3.0f); },
                  true, Change::Moved, "Leaf", true},
        WatchCase{"LeftTheTop",
                  [](auto& t) { t.leaf->transform().SetParent(&t.elsewhere->transform()); },
                  true, Change::Reparented, "", false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace spindrop::testing
