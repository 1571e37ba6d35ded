#pragma once

#include <sys/types.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/time/LocalClock.h"

namespace spindrop {

// A service's outbox: one JSON record a line, appended to a file in the data
// folder, for an uploader to send on. Runs without a data folder (tests) keep
// nothing. A write that fails is logged once; play goes on.
// The file stays open between records, each of which goes in with one write,
// so a killed run keeps every record before it; a file the uploader took away
// is made afresh for the next record.
class EventLogFile {
 public:
  explicit EventLogFile(std::string fileName) : fileName_(std::move(fileName)) {}
  ~EventLogFile();
  EventLogFile(const EventLogFile&) = delete;
  EventLogFile& operator=(const EventLogFile&) = delete;

  // A text field of a record: name, value.
  using Field = std::pair<std::string_view, std::string_view>;

  // One JSON object: the wall time (local, ISO 8601 with milliseconds) as
  // "time", the service name as "service", then the fields in their order.
  void Append(std::string_view service, std::initializer_list<Field> fields);
  const std::string& fileName() const { return fileName_; }

 private:
  // The file at the path, opened again when the open one is not that file any
  // more (removed or renamed away meanwhile).
  bool OpenAt(const std::string& path);
  void Close();

  std::string fileName_;
  // The file's path in the data folder it was last asked for.
  std::string dataDir_;
  std::string path_;
  bool failureLogged_ = false;
  int fd_ = -1;
  std::string openPath_;
  dev_t openDevice_ = 0;
  ino_t openInode_ = 0;
};

// A local date and time as "2024-05-01T13:45:07.250".
std::string DateTimeText(DateTime moment);
// The local wall time now, in the same form.
std::string WallTimeText();

}  // namespace spindrop
