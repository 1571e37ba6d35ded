/*
 * Checks that a folder has one holder at a time and that a request to show, left for the holder,
 * is seen once. Take gives null when the folder is held and throws when the lock file cannot be
 * made; destroying its result frees the folder.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/KilledChild.h"
#include "platform/TempDir.h"
#include "platform/storage/InstanceLock.h"

namespace spindrop {
namespace {

TEST(InstanceLockTest, OneHolderAtATimeAndTheFolderIsFreeAgainWhenItGoes) {
  TempDir dir;
  auto first = InstanceLock::Take(dir.path());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(InstanceLock::Take(dir.path()), nullptr) << "the folder is held";
  first.reset();
  EXPECT_NE(InstanceLock::Take(dir.path()), nullptr);
}

TEST(InstanceLockTest, AKilledHolderLeavesTheFolderFree) {
  TempDir dir;
  // The result is left on the heap so that no destructor runs in the child: the folder has to come
  // free through the death of the process alone.
  ASSERT_TRUE(RunInKilledChild([&] { new auto(InstanceLock::Take(dir.path())); }));
  EXPECT_NE(InstanceLock::Take(dir.path()), nullptr);
}

TEST(InstanceLockTest, AShowRequestIsTakenOnceAndAStaleOneGoesWithTheNextHolder) {
  TempDir dir;
  auto holder = InstanceLock::Take(dir.path());
  EXPECT_FALSE(InstanceLock::TakeShowRequest(dir.path()));
  InstanceLock::AskHolderToShow(dir.path());
  EXPECT_TRUE(InstanceLock::TakeShowRequest(dir.path()));
  EXPECT_FALSE(InstanceLock::TakeShowRequest(dir.path()));

  InstanceLock::AskHolderToShow(dir.path());
  holder.reset();
  holder = InstanceLock::Take(dir.path());
  EXPECT_FALSE(InstanceLock::TakeShowRequest(dir.path())) << "asked of the copy before";
}

TEST(InstanceLockTest, AFolderThatCannotHoldTheLockFileIsAClearError) {
  TempDir dir;
  try {
    InstanceLock::Take(dir.File("missing"));
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("cannot make the lock file"), std::string::npos);
  }
}

}  // namespace
}  // namespace spindrop
