#pragma once

#include <string>

#include "platform/storage/MemoryPrefStore.h"

namespace spindrop {

// A store that has stopped keeping writes partway through a run, as a full
// disk leaves the real one.
class LosingPrefStore : public MemoryPrefStore {
 public:
  static constexpr const char* kFailure =
      "Preference store prefs.db: cannot write 'TotalStars': database or disk is full";
  const std::string& writeFailure() const override { return line_; }

 private:
  std::string line_ = kFailure;
};

}  // namespace spindrop
