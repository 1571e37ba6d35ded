/*
 * Pins down how system time becomes local DateTime ticks, how a replacement source overrides Now,
 * and how differences are measured. Expected values are built from the Unix epoch plus a zone
 * offset, so the conversion is tested under zones set by the test and not under the machine's own.
 * Both the TZ variable and the clock's source are process-wide state, and the tests put both back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/time/LocalClock.h"

namespace spindrop {
namespace {

// Puts the process in a time zone for the test's length.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) previous_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  // The variable is unset when there was none before, since an empty TZ is not the same as none;
  // tzset makes the C library read the change.
  ~ScopedTimeZone() {
    if (previous_)
      ::setenv("TZ", previous_->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }

 private:
  std::optional<std::string> previous_;
};

std::chrono::system_clock::time_point UnixSeconds(std::int64_t seconds) {
  return std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
}

// 2024-07-01 12:00:00 UTC and 2024-01-15 12:00:00 UTC.
constexpr std::int64_t kSummerNoon = 1719835200;
constexpr std::int64_t kWinterNoon = 1705320000;

std::int64_t TicksAt(std::int64_t unixSeconds) {
  return DateTime::kUnixEpochTicks + unixSeconds * DateTime::kTicksPerSecond;
}

TEST(LocalClockTest, ReadsTheSystemClockAsLocalTicks) {
  // POSIX zones: two hours east of UTC; Central Europe with its summer time.
  struct Case {
    const char* zone;
    std::int64_t unixSeconds;
    std::int64_t offsetSeconds;
  };
  // POSIX offsets count westwards, so XYZ-2 lies two hours east (+7200 s) and EST5 five hours west
  // (-18000 s).
  for (const Case c :
       {Case{"UTC0", kSummerNoon, 0}, Case{"XYZ-2", kWinterNoon, 7200},
        Case{"CET-1CEST,M3.5.0,M10.5.0/3", kWinterNoon, 3600},
        Case{"CET-1CEST,M3.5.0,M10.5.0/3", kSummerNoon, 7200}, Case{"EST5", kWinterNoon, -18000}}) {
    ScopedTimeZone zone(c.zone);
    const DateTime local =
        LocalClock::FromSystemTime(UnixSeconds(c.unixSeconds) + std::chrono::microseconds(250));
    // A tick is 100 ns, so the 250 microseconds add 2500 ticks and are not rounded away.
    EXPECT_EQ(local.ticks, TicksAt(c.unixSeconds + c.offsetSeconds) + 2500) << c.zone;
    EXPECT_EQ(local.kind, DateTime::Kind::Local);
  }
}

TEST(LocalClockTest, ASourceReplacesTheSystemClockUntilCleared) {
  const DateTime fixed{TicksAt(kWinterNoon), DateTime::Kind::Local};
  LocalClock::SetSource([fixed] { return fixed; });
  EXPECT_EQ(LocalClock::Now(), fixed);
  LocalClock::SetSource({});
  const DateTime now = LocalClock::Now();
  EXPECT_NE(now, fixed);
  EXPECT_NEAR(now.SecondsSince(LocalClock::FromSystemTime(std::chrono::system_clock::now())), 0.0,
              5.0);
}

TEST(LocalClockTest, DifferencesAreInSecondsWithFractions) {
  const DateTime start{TicksAt(kWinterNoon), DateTime::Kind::Local};
  // 90000.25 s passes a day's 86400 s, and its quarter is exact in binary, so plain equality
  // holds.
  EXPECT_EQ(start.AddSeconds(90000.25).SecondsSince(start), 90000.25);
  EXPECT_EQ(start.SecondsSince(start.AddSeconds(3600)), -3600.0);
  EXPECT_EQ(start.AddSeconds(1).kind, DateTime::Kind::Local);
}

}  // namespace
}  // namespace spindrop
