/*
 * Uses a non-blocking flock on an open descriptor to keep one holder per folder, and the mere
 * existence of a second file as the message to that holder. Take clears an old message only once
 * it owns the lock.
 */
#include "platform/storage/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "platform/storage/Files.h"

namespace spindrop {

std::unique_ptr<InstanceLock> InstanceLock::Take(const std::string& folder) {
  const std::string path = Files::Combine(folder, kLockFile);
  // Close-on-exec matters because a program started from here would otherwise inherit the
  // descriptor and keep the lock held.
  const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor < 0)
    throw std::runtime_error("cannot make the lock file " + path + ": " + std::strerror(errno));
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    ::close(descriptor);
    if (why == EWOULDBLOCK) return nullptr;
    throw std::runtime_error("cannot lock " + path + ": " + std::strerror(why));
  }
  // A request that reached no holder (it ended first) is not for this copy.
  std::remove(Files::Combine(folder, kShowRequestFile).c_str());
  return std::unique_ptr<InstanceLock>(new InstanceLock(descriptor));
}

// Closing the descriptor releases the lock; the lock file itself stays on disk.
InstanceLock::~InstanceLock() { ::close(descriptor_); }

void InstanceLock::AskHolderToShow(const std::string& folder) {
  const std::string path = Files::Combine(folder, kShowRequestFile);
  if (std::FILE* request = std::fopen(path.c_str(), "w")) std::fclose(request);
}

bool InstanceLock::TakeShowRequest(const std::string& folder) {
  // A single remove both tests for the request and uses it up, so one request is not reported
  // twice.
  return std::remove(Files::Combine(folder, kShowRequestFile).c_str()) == 0;
}

}  // namespace spindrop
