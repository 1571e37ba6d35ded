/*
 * Checks the order, equality and editing rules of the callback list the reward timers use.
 * Callbacks made by the fixture append their tag and the value to `calls`, so one Invoke() leaves
 * a readable trace such as "a1", "b1".
 */
#include <gmock/gmock.h>

#include <string>

#include "timedrewards/CallbackList.h"

namespace spindrop {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CallbackListTest : public ::testing::Test {
 protected:
  // Copies of one result compare equal, but two calls with the same tag give callbacks that do
  // not.
  CallbackList::Callback Noting(std::string tag) {
    return CallbackList::Callback(
        [this, tag](std::int32_t value) { calls.push_back(tag + std::to_string(value)); });
  }
  std::vector<std::string> calls;
};

TEST_F(CallbackListTest, CallsInOrderAndRemovesTheLastEqualEntry) {
  CallbackList list;
  const CallbackList::Callback a = Noting("a");
  const CallbackList::Callback b = Noting("b");
  list.Add(a);
  list.Add(b);
  list.Add(a);
  list.Invoke(1);
  EXPECT_THAT(calls, ElementsAre("a1", "b1", "a1"));

  calls.clear();
  // From a, b, a the last a goes, which leaves a, b; removing the first would give b, a.
  list.Remove(a);  // the copy finds the entry added last
  list.Invoke(2);
  EXPECT_THAT(calls, ElementsAre("a2", "b2"));

  calls.clear();
  list.Remove(Noting("a"));  // a new callback equals none of them
  list.Remove(b);
  // By now no b is left, so this second removal changes nothing.
  list.Remove(b);
  list.Invoke(3);
  EXPECT_THAT(calls, ElementsAre("a3"));
}

TEST_F(CallbackListTest, EditsDuringACallTakeEffectFromTheNextCall) {
  CallbackList list;
  const CallbackList::Callback late = Noting("late");
  // The callback adds to the list that is calling it. The first Invoke() must not reach the new
  // entry; the second does, with the value 2.
  list.Add(CallbackList::Callback([&](std::int32_t) { list.Add(late); }));
  list.Invoke(1);
  EXPECT_THAT(calls, IsEmpty());
  list.Invoke(2);
  EXPECT_THAT(calls, ElementsAre("late2"));
}

TEST_F(CallbackListTest, AnEmptyCallbackIsNotListed) {
  CallbackList list;
  list.Add(CallbackList::Callback({}));
  EXPECT_EQ(list.size(), 0u);
  list.Invoke(1);
}

}  // namespace
}  // namespace spindrop
