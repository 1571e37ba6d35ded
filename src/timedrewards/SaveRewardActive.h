#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/storage/BinaryFormatter.h"

namespace spindrop {

// What an ActiveTimeReward keeps in its file: the seconds counted since its
// last payment and its index.
struct SaveRewardActive {
  static constexpr std::string_view kClassName = "Tovek.Time.SaveRewardActive";

  std::int32_t timePass = 0;
  std::int32_t index = 0;

  std::vector<BinaryMember> Members() const { return {{"timePass", timePass}, {"index", index}}; }
  // BinaryFormatError when a member is missing or of another type.
  static SaveRewardActive FromRecord(const BinaryRecord& record) {
    return {record.Get<std::int32_t>("timePass"), record.Get<std::int32_t>("index")};
  }
};

}  // namespace spindrop
