/*
 * Checks that a grid places a list's shown children by columns, cell size, spacing and padding,
 * and places them again after a change. A table pairs each change with the positions expected from
 * it; one test reloads the scene for each entry, makes the change, steps frames and compares the
 * places by name. A second test makes its change while the list is hidden. Positions are cell
 * centres, with x measured from the middle of the list and y down from its top.
 */
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>

#include "platform/EngineFixture.h"
#include "platform/ui/GridLayout.h"

namespace spindrop::testing {
namespace {

// Two columns of 100 x 50 cells, 10 apart sideways and 20 between rows, 5 of
// padding: the columns stand at x -55 and 55, the rows at y -30, -100, -170.
class GridLayoutTest : public EngineTest {
 protected:
  void SetUp() override {
    Load([&](Scene& s) {
      list = &s.CreateObject("List");
      grid = &list->AddComponent<GridLayout>();
      grid->columns = 2;
      grid->cellSize = {100, 50};
      grid->spacing = {10, 20};
      grid->padding = 5;
      // The order of creation is the order in which the cells are filled, row by row.
      for (const char* name : {"A", "B", "C", "D"}) s.CreateObject(name, &list->transform());
    });
    Frames(1);
  }

  // Where the shown children stand, by name.
  std::map<std::string, Vec2> Placements() const {
    // Hidden children are left out, so comparing whole maps also catches a child too many or too
    // few.
    std::map<std::string, Vec2> placed;
    for (const auto& child : list->children())
      if (child->activeSelf()) placed[child->name()] = child->transform().localPosition();
    return placed;
  }

  GameObject* list = nullptr;
  GridLayout* grid = nullptr;
};

struct Change {
  const char* what;
  std::function<void(GameObject& list, GridLayout& grid)> make;
  std::map<std::string, Vec2> placements;
};

GameObject& Named(GameObject& list, const char* name) {
  return list.transform().Find(name)->gameObject();
}

// Each change is laid out in the frames after it, as a layout of the new
// children from scratch would place them.
const Change kChanges[] = {
    {"nothing",
     [](GameObject&, GridLayout&) {},
     {{"A", {-55, -30}}, {"B", {55, -30}}, {"C", {-55, -100}}, {"D", {55, -100}}}},
    {"a child hidden",
     [](GameObject& list, GridLayout&) { Named(list, "B").SetActive(false); },
     {{"A", {-55, -30}}, {"C", {55, -30}}, {"D", {-55, -100}}}},
    {"a child destroyed",
     [](GameObject& list, GridLayout&) { Destroy(Named(list, "A")); },
     {{"B", {-55, -30}}, {"C", {55, -30}}, {"D", {-55, -100}}}},
    {"a child made",
     [](GameObject& list, GridLayout&) { list.CreateChild("E"); },
     {{"A", {-55, -30}},
      {"B", {55, -30}},
      {"C", {-55, -100}},
      {"D", {55, -100}},
      {"E", {-55, -170}}}},
    {"a child copied in",
     [](GameObject& list, GridLayout&) {
       // Placements is keyed by name, so the copy needs one of its own.
       Instantiate(Named(list, "A"), &list.transform()).SetName("E");
     },
     {{"A", {-55, -30}},
      {"B", {55, -30}},
      {"C", {-55, -100}},
      {"D", {55, -100}},
      {"E", {-55, -170}}}},
    {"a child moved to the front",
     [](GameObject& list, GridLayout&) { Named(list, "D").transform().SetAsFirstSibling(); },
     {{"D", {-55, -30}}, {"A", {55, -30}}, {"B", {-55, -100}}, {"C", {55, -100}}}},
    {"one column",
     [](GameObject&, GridLayout& grid) { grid.columns = 1; },
     {{"A", {0, -30}}, {"B", {0, -100}}, {"C", {0, -170}}, {"D", {0, -240}}}},
    {"larger cells",
     [](GameObject&, GridLayout& grid) {
       // The columns stand (200 + 10) / 2 = 105 to either side. Row 0 is 5 + 50 = 55 down, and the
       // next row 100 + 20 = 120 further.
       grid.cellSize = {200, 100};
     },
     {{"A", {-105, -55}}, {"B", {105, -55}}, {"C", {-105, -175}}, {"D", {105, -175}}}},
    {"no spacing",
     [](GameObject&, GridLayout& grid) {
       // The columns stand 100 / 2 = 50 to either side and the rows 50 apart; the padding still
       // puts row 0 at 5 + 25 = 30 down.
       grid.spacing = {0, 0};
     },
     {{"A", {-50, -30}}, {"B", {50, -30}}, {"C", {-50, -80}}, {"D", {50, -80}}}},
    {"no padding",
     [](GameObject&, GridLayout& grid) { grid.padding = 0; },
     {{"A", {-55, -25}}, {"B", {55, -25}}, {"C", {-55, -95}}, {"D", {55, -95}}}},
};

TEST_F(GridLayoutTest, EveryChangeIsLaidOutAsAFreshLayoutWouldBe) {
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.what);
    // Builds the scene again through the function given in SetUp, which renews list and grid, so
    // no change carries over to the next entry. Pointers taken before this must not be used after
    // it.
    engine.scenes().LoadNow(0);
    Frames(1);
    change.make(*list, *grid);
    Frames(2);  // a destroy takes effect at the end of the frame
    EXPECT_EQ(Placements(), change.placements);
  }
}

TEST_F(GridLayoutTest, AChangeWhileTheListIsHiddenIsLaidOutWhenItShows) {
  list->SetActive(false);
  Frames(1);
  // A goes in a frame of its own while the list is hidden; once the list returns, a single frame
  // must be enough to close the gap.
  Named(*list, "A").SetActive(false);
  Frames(1);
  list->SetActive(true);
  Frames(1);
  EXPECT_EQ(Placements(),
            (std::map<std::string, Vec2>{{"B", {-55, -30}}, {"C", {55, -30}}, {"D", {-55, -100}}}));
}

}  // namespace
}  // namespace spindrop::testing
