#pragma once

#include <cstddef>

namespace spindrop {

// Memory for the objects of scenes, which come and go by the thousand as
// scenes load and copies are made and destroyed: a freed block waits in a
// list for the next object of its size instead of going back to the heap.
// Blocks above kLargest bytes, and every block in a build with an address
// sanitizer (which must see each use after a free), come from the heap.
// Scenes live on the main thread only, so the pool takes no lock.
class BlockPool {
 public:
  static constexpr std::size_t kLargest = 1024;

  static void* Take(std::size_t size);
  static void Give(void* block, std::size_t size) noexcept;
};

}  // namespace spindrop
