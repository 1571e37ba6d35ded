#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/time/LocalClock.h"

namespace spindrop {

// A service's outbox: one JSON record a line, appended to a file in the data
// folder, for an uploader to send on. Runs without a data folder (tests) keep
// nothing. A write that fails is logged once; play goes on.
class EventLogFile {
 public:
  explicit EventLogFile(std::string fileName) : fileName_(std::move(fileName)) {}

  // Adds the wall time (local, ISO 8601 with milliseconds) and the service name.
  void Append(const std::string& service, nlohmann::ordered_json fields);
  const std::string& fileName() const { return fileName_; }

 private:
  std::string fileName_;
  bool failureLogged_ = false;
};

// A local date and time as "2024-05-01T13:45:07.250".
std::string DateTimeText(DateTime moment);
// The local wall time now, in the same form.
std::string WallTimeText();

}  // namespace spindrop
