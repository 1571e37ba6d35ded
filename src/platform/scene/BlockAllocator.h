#pragma once

#include <cstddef>

#include "platform/scene/BlockPool.h"

namespace spindrop {

// Gives a standard container its room from the block pool: the lists of
// components and children that every object of a scene carries.
template <class T>
class BlockAllocator {
 public:
  using value_type = T;

  BlockAllocator() = default;
  template <class U>
  BlockAllocator(const BlockAllocator<U>& /*other*/) {}

  T* allocate(std::size_t count) { return static_cast<T*>(BlockPool::Take(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept {
    BlockPool::Give(block, count * sizeof(T));
  }

  template <class U>
  bool operator==(const BlockAllocator<U>& /*other*/) const {
    return true;
  }
};

}  // namespace spindrop
