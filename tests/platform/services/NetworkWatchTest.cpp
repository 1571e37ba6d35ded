#include "platform/services/NetworkWatch.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace spindrop {
namespace {

// Drains what the kernel has sent so far; false if the watch never settles.
bool Settles(NetworkWatch& watch) {
  for (int look = 0; look < 10; ++look)
    if (!watch.Changed()) return true;
  return false;
}

TEST(NetworkWatch, FirstLookIsAChangeAndAQuietNetworkIsNone) {
  NetworkWatch watch;
  EXPECT_TRUE(watch.Changed());
  EXPECT_TRUE(Settles(watch));
}

// Needs the right to change interfaces (root outside a locked-down container).
TEST(NetworkWatch, AnAddressAddedAndRemovedIsAChange) {
  NetworkWatch watch;
  ASSERT_TRUE(Settles(watch));
  if (std::system("ip address add 127.0.0.77/8 dev lo 2>/dev/null") != 0)
    GTEST_SKIP() << "no right to change the network interfaces here";
  EXPECT_TRUE(watch.Changed());
  ASSERT_TRUE(Settles(watch));
  ASSERT_EQ(std::system("ip address del 127.0.0.77/8 dev lo"), 0);
  EXPECT_TRUE(watch.Changed());
}

}  // namespace
}  // namespace spindrop
