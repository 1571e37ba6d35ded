#include "platform/scene/BlockPool.h"

#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SPINDROP_HEAP_BLOCKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SPINDROP_HEAP_BLOCKS 1
#endif

namespace spindrop {

#ifdef SPINDROP_HEAP_BLOCKS

void* BlockPool::Take(std::size_t size) { return ::operator new(size); }
void BlockPool::Give(void* block, std::size_t /*size*/) noexcept { ::operator delete(block); }

#else

namespace {

constexpr std::size_t kStep = alignof(std::max_align_t);
constexpr std::size_t kClasses = BlockPool::kLargest / kStep;
constexpr std::size_t kChunkBytes = std::size_t{64} << 10;

struct FreeBlock {
  FreeBlock* next;
};

// The free blocks of each size, a multiple of kStep. Chunks are never given
// back (the scenes of a run need about the same room again and again); each
// begins with the address of the one before, so that all stay reachable.
FreeBlock* freeLists[kClasses] = {};
void* lastChunk = nullptr;
char* chunkEnd = nullptr;
char* chunkNext = nullptr;

std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep - 1; }

void* Carve(std::size_t bytes) {
  if (static_cast<std::size_t>(chunkEnd - chunkNext) < bytes) {
    // The end of the old chunk, too short for this block, stays unused.
    char* chunk = static_cast<char*>(::operator new(kChunkBytes));
    *new (chunk) void* = lastChunk;
    lastChunk = chunk;
    chunkNext = chunk + kStep;
    chunkEnd = chunk + kChunkBytes;
  }
  void* block = chunkNext;
  chunkNext += bytes;
  return block;
}

}  // namespace

void* BlockPool::Take(std::size_t size) {
  if (size == 0 || size > kLargest) return ::operator new(size);
  const std::size_t at = ClassOf(size);
  if (FreeBlock* block = freeLists[at]) {
    freeLists[at] = block->next;
    return block;
  }
  return Carve((at + 1) * kStep);
}

void BlockPool::Give(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size == 0 || size > kLargest) {
    ::operator delete(block);
    return;
  }
  const std::size_t at = ClassOf(size);
  freeLists[at] = new (block) FreeBlock{freeLists[at]};
}

#endif

}  // namespace spindrop
