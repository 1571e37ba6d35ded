#pragma once

#include <string>
#include <string_view>

namespace spindrop {

// Replaces a file whole or not at all: the contents go to "<path>.tmp-<pid>"
// beside it, reach the disk, and only then is that file renamed over the
// target. A run that dies before the rename leaves the old file as it was.
class AtomicFile {
 public:
  explicit AtomicFile(std::string path);
  // An uncommitted temporary file is removed.
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Writes and syncs the temporary file; false (and a log line) on failure.
  bool Prepare(std::string_view contents);
  // Renames the prepared file over the target; false (and a log line) on failure.
  bool Commit();

  // Removes the temporary files that killed runs left in the folder: those of
  // a process that is gone. Returns how many went.
  static int RemoveLeftovers(const std::string& folder);

  const std::string& path() const { return path_; }
  const std::string& tempPath() const { return tempPath_; }

 private:
  bool WriteTemp(std::string_view contents);
  void RemoveTemp();

  std::string path_;
  std::string tempPath_;
  bool prepared_ = false;
};

}  // namespace spindrop
