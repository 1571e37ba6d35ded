#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace spindrop {

// A date and time as .NET counts it: ticks of 100 ns since 0001-01-01 00:00 on
// the calendar its kind names (local time or UTC).
struct DateTime {
  enum class Kind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  // 9999-12-31 23:59:59.9999999, the last moment .NET can hold.
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
  // 1970-01-01 00:00.
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  std::int64_t ticks = 0;
  Kind kind = Kind::Unspecified;

  // Seconds from `earlier` to this one, with fractions. Like .NET, the kinds are
  // not looked at: both readings are taken to be on the same calendar.
  double SecondsSince(DateTime earlier) const;
  DateTime AddSeconds(double seconds) const;
  bool operator==(const DateTime&) const = default;
};

// "Now" on the local clock, as the reward timers read it. The system clock
// unless a source is set (tests, runs that must repeat exactly).
class LocalClock {
 public:
  using Source = std::function<DateTime()>;

  static DateTime Now();
  // An empty source goes back to the system clock.
  static void SetSource(Source source);
  // A moment of the system clock as local time (the TZ rules of the machine).
  static DateTime FromSystemTime(std::chrono::system_clock::time_point moment);
};

}  // namespace spindrop
