#pragma once

#include <memory>
#include <string>

namespace spindrop {

// One running copy of the program per data folder. The copy that takes the
// lock holds the folder for as long as the lock lives, or until the process
// ends however it ends; a later copy is told so before it writes anything
// there, and can ask the holder to come to the front. The lock is an
// advisory lock on a small file in the folder; the request is a file beside
// it that the holder watches for.
class InstanceLock {
 public:
  // Null when another copy holds the folder. Throws std::runtime_error when
  // the lock file cannot be made.
  static std::unique_ptr<InstanceLock> Take(const std::string& folder);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // From a copy that found the folder held: asks the holder to show itself.
  static void AskHolderToShow(const std::string& folder);
  // For the holder: whether a copy asked that since the last call; the
  // request is used up.
  static bool TakeShowRequest(const std::string& folder);

  static constexpr const char* kLockFile = "instance.lock";
  static constexpr const char* kShowRequestFile = "show.request";

 private:
  explicit InstanceLock(int descriptor) : descriptor_(descriptor) {}
  int descriptor_;
};

}  // namespace spindrop
