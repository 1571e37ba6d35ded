#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/storage/BinaryFormatter.h"
#include "platform/time/LocalClock.h"

namespace spindrop {

// What a TimeReward keeps in its file: its last payment and its index.
struct SaveDateTime {
  static constexpr std::string_view kClassName = "Tovek.Time.SaveDateTime";

  DateTime time;
  std::int32_t index = 0;

  std::vector<BinaryMember> Members() const { return {{"time", time}, {"index", index}}; }
  // BinaryFormatError when a member is missing or of another type.
  static SaveDateTime FromRecord(const BinaryRecord& record) {
    return {record.Get<DateTime>("time"), record.Get<std::int32_t>("index")};
  }
};

}  // namespace spindrop
