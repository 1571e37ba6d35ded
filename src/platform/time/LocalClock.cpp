/*
 * Reads local time as .NET-style ticks, either from a replaceable source or by shifting the system
 * clock by the machine's UTC offset.
 */
#include "platform/time/LocalClock.h"

#include <cmath>
#include <ctime>
#include <utility>

namespace spindrop {

namespace {

LocalClock::Source& CurrentSource() {
  static LocalClock::Source source;
  return source;
}

}  // namespace

double DateTime::SecondsSince(DateTime earlier) const {
  return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}

DateTime DateTime::AddSeconds(double seconds) const {
  // The product is rounded to the nearest tick and the kind is kept: 1.5 seconds adds 15,000,000
  // ticks.
  return {ticks + std::llround(seconds * kTicksPerSecond), kind};
}

DateTime LocalClock::Now() {
  const Source& source = CurrentSource();
  return source ? source() : FromSystemTime(std::chrono::system_clock::now());
}

void LocalClock::SetSource(Source source) { CurrentSource() = std::move(source); }

DateTime LocalClock::FromSystemTime(std::chrono::system_clock::time_point moment) {
  using namespace std::chrono;
  const auto sinceEpoch =
      duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(moment.time_since_epoch());
  // Floor, not truncation, keeps moments before 1970 in the right second: -0.5 s belongs to second
  // -1, not 0.
  const std::time_t seconds = system_clock::to_time_t(floor<std::chrono::seconds>(moment));
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff is the offset of local time from UTC at that moment, DST included.
  const std::int64_t offsetTicks =
      static_cast<std::int64_t>(local.tm_gmtoff) * DateTime::kTicksPerSecond;
  return {DateTime::kUnixEpochTicks + sinceEpoch.count() + offsetTicks, DateTime::Kind::Local};
}

}  // namespace spindrop
