#include <gmock/gmock.h>

#include "platform/ScopedEnv.h"
#include "platform/common/Log.h"
#include "platform/services/DesktopNotifier.h"

namespace spindrop {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct BusCase {
  const char* address;
  const char* line;
};

class DesktopNotifierTest : public ::testing::TestWithParam<BusCase> {};

// Without a bus the library is never loaded; with a bus that no server is on,
// it is loaded and started, and only the server is missing.
TEST_P(DesktopNotifierTest, WithoutAServerTheGameShowsItsOwnNotifications) {
  const ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", GetParam().address);
  LogCapture log;
  DesktopNotifier notifier;
  EXPECT_FALSE(notifier.available());
  EXPECT_FALSE(notifier.Show("Daily reward", "Come back", "", 3));
  EXPECT_THAT(log.lines(), ElementsAre(HasSubstr(GetParam().line)));
}

INSTANTIATE_TEST_SUITE_P(
    Buses, DesktopNotifierTest,
    ::testing::Values(BusCase{"", "No session bus"},
                      BusCase{"unix:path=/nonexistent/spindrop-test-bus",
                              "No notification server answers"}));

}  // namespace
}  // namespace spindrop
