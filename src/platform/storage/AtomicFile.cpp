#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/common/Log.h"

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

}  // namespace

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
  prepared_ = false;
  SyncFolderOf(path_);
  return true;
}

void AtomicFile::RemoveTemp() { ::unlink(tempPath_.c_str()); }

}  // namespace spindrop
