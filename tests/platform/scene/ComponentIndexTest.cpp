/*
 * Checks finding components by class, base classes included, while objects are hidden, destroyed,
 * copied or changed from hooks. LoadShapes builds the common scene and Ids turns the found
 * pointers into the numbers given at creation, so a single list shows both which were found and in
 * what order. Destroy only marks; the Frames(1) after it lets the removal happen.
 * RegisteredComponents gives the register itself, which shows whether anything is left behind that
 * the finds would merely skip.
 */
#include <gmock/gmock.h>

#include "platform/EngineFixture.h"

namespace spindrop::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A base class with two classes under it, as colliders have.
class Shape : public Component {
 public:
  explicit Shape(int id) : id(id) {}
  int id;
};
// Naming Shape as the second argument makes a Round findable both as Round and as Shape.
class Round : public ComponentOf<Round, Shape> {
 public:
  using ComponentOf::ComponentOf;
};
class Square : public ComponentOf<Square, Shape> {
 public:
  using ComponentOf::ComponentOf;
};
// Never made until a test makes one.
class Late : public ComponentOf<Late> {};

template <class T>
std::vector<int> Ids(const std::vector<T*>& found) {
  std::vector<int> ids;
  for (const T* shape : found) ids.push_back(shape->id);
  return ids;
}

class ComponentIndexTest : public EngineTest {
 protected:
  // Shapes 1..6 on their own objects, the classes taking turns; 3 is hidden.
  void LoadShapes() {
    Load([](Scene& s) {
      for (int id = 1; id <= 6; ++id) {
        GameObject& object = s.CreateObject("Shape" + std::to_string(id));
        // Odd ids are Round and even ones Square, so a find that listed one class after the other
        // would give 1, 3, 5, 2, 4, 6 and fail.
        if (id % 2) object.AddComponent<Round>(id);
        else object.AddComponent<Square>(id);
        if (id == 3) object.SetActive(false);
      }
    });
  }
};

TEST_F(ComponentIndexTest, BaseClassFindsKeepCreationOrderAcrossClasses) {
  LoadShapes();
  EXPECT_THAT(Ids(FindObjectsOfType<Shape>()), ElementsAre(1, 2, 4, 5, 6));
  EXPECT_THAT(Ids(FindObjectsOfType<Shape>(true)), ElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_THAT(Ids(FindObjectsOfType<Square>()), ElementsAre(2, 4, 6));
  // Each component counts once, although it can be found as Component, as Shape and as its own
  // class.
  EXPECT_EQ(FindObjectsOfType<Component>(true).size(), 6u);
  scene().Find("Shape1")->SetActive(false);
  ASSERT_NE(FindObjectOfType<Shape>(), nullptr);
  // With 1 and 3 hidden, a search that went through Round first would answer 5.
  EXPECT_EQ(FindObjectOfType<Shape>()->id, 2) << "the oldest shown one, of either class";

  GameObject& round = *scene().Find("Shape5");
  EXPECT_EQ(round.GetComponent<Shape>(), round.GetComponent<Round>());
  EXPECT_EQ(round.GetComponent<Square>(), nullptr);
}

TEST_F(ComponentIndexTest, DestroyedComponentsLeaveTheFindsAndCopiesJoinThemAsTheNewest) {
  LoadShapes();
  Destroy(*scene().Find("Shape2"));
  EXPECT_THAT(Ids(FindObjectsOfType<Shape>(true)), ElementsAre(1, 3, 4, 5, 6)) << "marked at once";
  Frames(1);
  EXPECT_THAT(Ids(FindObjectsOfType<Square>(true)), ElementsAre(4, 6));
  // The copy carries the id 4 as well, so 4 comes twice below: in its old place and at the end.
  Instantiate(*scene().Find("Shape4"));
  EXPECT_THAT(Ids(FindObjectsOfType<Shape>()), ElementsAre(1, 4, 5, 6, 4)) << "a copy is the newest";
}

TEST_F(ComponentIndexTest, DestroysScatteredOverClassesAndAgesTakeOutExactlyThoseDestroyed) {
  LoadShapes();
  GameObject& holder = scene().CreateObject("Holder");
  holder.AddComponent<Round>(7);
  GameObject& inside = scene().CreateObject("Inside", &holder.transform());
  inside.AddComponent<Square>(8);
  // Two classes on one object, so a single destroy has to take out one of each.
  inside.AddComponent<Round>(9);
  scene().CreateObject("Last").AddComponent<Square>(10);
  scene().CreateObject("Kept").AddComponent<Square>(11);
  // The oldest of each class, one in the middle, a tree whose child is
  // destroyed itself too, and one younger than that tree.
  for (const char* path : {"Shape1", "Shape2", "Shape5", "Holder/Inside", "Holder", "Last"})
    Destroy(*scene().Find(path));
  Frames(1);
  EXPECT_THAT(Ids(FindObjectsOfType<Shape>(true)), ElementsAre(3, 4, 6, 11));
  EXPECT_THAT(Ids(FindObjectsOfType<Square>(true)), ElementsAre(4, 6, 11));

  // The copy is made and destroyed within one frame, together with 6 from among the older ones.
  GameObject& copy = Instantiate(*scene().Find("Shape4"));
  Destroy(*scene().Find("Shape6"));
  Destroy(copy);
  Frames(1);
  EXPECT_THAT(Ids(FindObjectsOfType<Shape>(true)), ElementsAre(3, 4, 11));
  // Shapes 3, 4 and 11; the hidden 3 stays registered.
  EXPECT_EQ(RegisteredComponents().size(), 3u);
}

TEST_F(ComponentIndexTest, ClassAskedForBeforeAnyOfItLivesIsFoundOnceMade) {
  LoadShapes();
  // Both finds run before any Late exists; an empty answer kept from here would make the find
  // after AddComponent fail.
  EXPECT_EQ(FindObjectOfType<Late>(), nullptr);
  EXPECT_THAT(FindObjectsOfType<Late>(true), IsEmpty());
  Late& late = scene().CreateObject("Late").AddComponent<Late>();
  EXPECT_EQ(FindObjectOfType<Late>(), &late);
  EXPECT_EQ(FindObjectsOfType<Component>().size(), 6u) << "five shown shapes and the late one";
}

// Destroys another object and adds a shape to its own as it goes.
class Parting : public ComponentOf<Parting> {
 public:
  void OnDestroy() override {
    if (other) Destroy(*other);
    // The object is already being removed, so the new Square has to go with it: 99 must turn up in
    // no result.
    gameObject().AddComponent<Square>(99);
  }
  Ref<GameObject> other;
};

TEST_F(ComponentIndexTest, WhatADestroyHookAddsOrDestroysLeavesTheRegisterWithItsTree) {
  LoadShapes();
  GameObject& dying = scene().CreateObject("Dying");
  dying.AddComponent<Parting>().other = scene().Find("Shape4");
  Destroy(dying);
  Frames(1);
  EXPECT_THAT(Ids(FindObjectsOfType<Shape>(true)), ElementsAre(1, 2, 3, 5, 6));
  // A find would also pass by skipping destroyed components that are still registered, so the
  // register is read directly.
  const std::vector<Component*> registered = RegisteredComponents();
  std::vector<Shape*> shapes;
  for (Component* component : registered)
    if (auto* shape = dynamic_cast<Shape*>(component)) shapes.push_back(shape);
  // Six shapes less Shape4: neither the Parting component nor its added Square remains.
  EXPECT_EQ(registered.size(), 5u);
  EXPECT_THAT(Ids(shapes), ElementsAre(1, 2, 3, 5, 6)) << "the register, in creation order";
}

}  // namespace
}  // namespace spindrop::testing
