#pragma once

#include <cstddef>
#include <memory>

#include "platform/scene/BlockAllocator.h"
#include "platform/scene/BlockPool.h"

namespace spindrop {

class CloneContext;

// Base of everything a Ref can point at (game objects and components). Each
// object carries a life token; Refs watch it, so a destroyed object reads as
// null instead of dangling.
class Object {
 public:
  Object() = default;
  // A copy is a new object with a life of its own.
  Object(const Object&) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() = default;

  // Objects and components live in the block pool.
  static void* operator new(std::size_t size) { return BlockPool::Take(size); }
  static void operator delete(void* block, std::size_t size) noexcept {
    BlockPool::Give(block, size);
  }

  // Made when the first Ref asks: most objects are never referred to.
  const std::shared_ptr<char>& LifeToken() const {
    if (!life_) life_ = std::allocate_shared<char>(BlockAllocator<char>());
    return life_;
  }

 private:
  friend class CloneContext;

  mutable std::shared_ptr<char> life_;
  // While a copy of its tree is made: the copy, and the context making it.
  mutable Object* copy_ = nullptr;
  mutable const CloneContext* copiedBy_ = nullptr;
};

}  // namespace spindrop
