/*
 * Replaces a file in two steps. Prepare writes and syncs a temporary file, then Commit renames it
 * over the target and syncs the folder. The prepared_ flag links them: Commit refuses unless the
 * last Prepare succeeded, and the destructor removes a file that was never committed. The process
 * id in the temporary name lets RemoveLeftovers tell a dead run's files from a live one's.
 */
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <signal.h>

#include <cerrno>
#include <optional>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/common/Log.h"
#include "platform/common/TextNumbers.h"

namespace spindrop {

namespace {

void LogErrno(std::string_view action, const std::string& path) {
  Debug::LogError("Cannot " + std::string(action) + " " + path + ": " + std::strerror(errno));
}

bool WriteFully(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // One call may take only part of the bytes: if 4 of 10 are written, the next pass offers the
    // last 6.
    contents.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// Makes the rename itself survive a power cut; a failure here loses nothing
// that a killed run would, so it is not reported.
void SyncFolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

constexpr std::string_view kTempMark = ".tmp-";

// The writer's process id when the name is one of our temporary files.
std::optional<pid_t> WriterOf(const std::string& name) {
  const std::size_t mark = name.rfind(kTempMark);
  // A name that begins with the mark has no target name in front of it, so it is not ours.
  if (mark == std::string::npos || mark == 0) return std::nullopt;
  const std::string_view digits = std::string_view(name).substr(mark + kTempMark.size());
  const std::optional<pid_t> pid = NumberIn<pid_t>(digits);
  // kill gives zero and negative numbers a meaning other than a single process, so they never
  // count as a writer.
  if (!pid || *pid <= 0) return std::nullopt;
  return pid;
}

// Signal 0 delivers nothing and only tests for the process. A refusal for lack of permission means
// it still runs, so only ESRCH counts.
bool ProcessIsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

int AtomicFile::RemoveLeftovers(const std::string& folder) {
  int removed = 0;
  std::error_code error;
  // A folder that cannot be opened gives an end iterator here, so the loop is skipped and the
  // result is 0.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::optional<pid_t> writer = WriterOf(entry.path().filename().string());
    if (!writer || *writer == ::getpid() || !ProcessIsGone(*writer)) continue;
    std::error_code ignored;
    if (entry.is_regular_file(ignored) && std::filesystem::remove(entry.path(), ignored)) ++removed;
  }
  return removed;
}

AtomicFile::AtomicFile(std::string path)
    : path_(std::move(path)), tempPath_(path_ + ".tmp-" + std::to_string(::getpid())) {}

AtomicFile::~AtomicFile() {
  if (prepared_) RemoveTemp();
}

bool AtomicFile::Prepare(std::string_view contents) {
  prepared_ = WriteTemp(contents);
  if (!prepared_) RemoveTemp();
  return prepared_;
}

bool AtomicFile::WriteTemp(std::string_view contents) {
  const int fd = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    LogErrno("write", tempPath_);
    return false;
  }
  // The sync must come before the rename, or a power cut could leave the target's name on
  // incomplete contents.
  const bool written = WriteFully(fd, contents) && ::fsync(fd) == 0;
  if (!written) LogErrno("write", tempPath_);
  if (::close(fd) != 0 && written) {
    LogErrno("write", tempPath_);
    return false;
  }
  return written;
}

bool AtomicFile::Commit() {
  if (!prepared_) {
    Debug::LogError("Cannot write " + path_ + ": nothing was prepared");
    return false;
  }
  if (std::rename(tempPath_.c_str(), path_.c_str()) != 0) {
    LogErrno("replace", path_);
    return false;
  }
  // The temporary name is gone now; clearing the flag stops a second Commit and spares the
  // destructor a needless unlink.
  prepared_ = false;
  SyncFolderOf(path_);
  return true;
}

void AtomicFile::RemoveTemp() { ::unlink(tempPath_.c_str()); }

}  // namespace spindrop
