/*
 * Gives the reward tests a private data folder, an engine that uses it and a clock that moves by
 * Advance(). Timer files can be planted with WriteFile() before a timer is built and inspected
 * with ReadFile() afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/TempDir.h"
#include "platform/storage/BinaryFormatter.h"
#include "platform/storage/Files.h"
#include "platform/time/LocalClock.h"
#include "timedrewards/CallbackList.h"

namespace spindrop::testing {

// An engine with a data folder of its own, and a local clock the test moves
// by hand; `paid` collects what the recorder callback was handed.
class TimedRewardTest : public ::testing::Test {
 protected:
  // 2024-03-05 14:30:15 local time.
  static constexpr DateTime kStart{638452458150000000, DateTime::Kind::Local};
  static constexpr double kHour = 3600.0;

  static EngineSettings Settings(const TempDir& dataDir) {
    EngineSettings settings;
    settings.dataDir = dataDir.path();
    settings.memoryPrefs = true;
    return settings;
  }

  TimedRewardTest() {
    // Reads `now` at each call, so Advance() takes effect at once, also for timers already built.
    LocalClock::SetSource([this] { return now; });
  }
  // The clock source is shared by the whole process and holds a pointer to this fixture, so it
  // must be cleared before the fixture is gone.
  ~TimedRewardTest() override { LocalClock::SetSource({}); }

  void Advance(double seconds) { now = now.AddSeconds(seconds); }

  CallbackList::Callback Recorder() {
    return CallbackList::Callback([this](std::int32_t value) { paid.push_back(value); });
  }

  std::string FilePath(const std::string& timerName) const { return dir.File(timerName + ".dat"); }
  BinaryRecord ReadFile(const std::string& timerName) const {
    const auto bytes = Files::ReadAll(FilePath(timerName), kAnySize);
    // A missing file throws and so fails the test, instead of being read as an empty record.
    if (!bytes) throw std::runtime_error("no file for " + timerName);
    return BinaryFormatter::Deserialize(*bytes);
  }
  void WriteFile(const std::string& timerName, const std::string& className,
                 std::vector<BinaryMember> members) const {
    Files::WriteAll(FilePath(timerName),
                    BinaryFormatter::Serialize({"Assembly-CSharp", className, std::move(members)}));
  }

  // Must stay above `engine`, which is built from its path and, as members are destroyed in
  // reverse order, ends before the folder object does.
  TempDir dir;
  Engine engine{Settings(dir)};
  DateTime now = kStart;
  std::vector<std::int32_t> paid;
};

}  // namespace spindrop::testing
