#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/storage/BinaryFormatter.h"
#include "platform/time/LocalClock.h"

namespace spindrop {

// What a DailyReward keeps in its file: its last payment and the next streak day.
struct SaveDaily {
  static constexpr std::string_view kClassName = "Tovek.Time.SaveDaily";

  DateTime time;
  std::int32_t dia = 1;

  std::vector<BinaryMember> Members() const { return {{"time", time}, {"dia", dia}}; }
  // BinaryFormatError when a member is missing or of another type.
  static SaveDaily FromRecord(const BinaryRecord& record) {
    return {record.Get<DateTime>("time"), record.Get<std::int32_t>("dia")};
  }
};

}  // namespace spindrop
