#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/scene/BlockAllocator.h"
#include "platform/scene/BlockPool.h"

namespace spindrop::testing {
namespace {

struct Held {
  unsigned char* block;
  std::size_t size;
  unsigned char mark;
};

Held Take(std::size_t size, unsigned char mark) {
  auto* block = static_cast<unsigned char*>(BlockPool::Take(size));
  std::memset(block, mark, size);
  return {block, size, mark};
}

bool Intact(const Held& held) {
  for (std::size_t i = 0; i < held.size; ++i)
    if (held.block[i] != held.mark) return false;
  return true;
}

// Blocks of every size up to the largest pooled one and beyond it, given back
// in a scattered order and taken again, never overlap a block still held and
// are aligned for any object.
TEST(BlockPoolTest, BlocksOfMixedSizesKeepTheirBytesThroughGivesAndTakes) {
  const std::vector<std::size_t> sizes = {1, 8, 15, 16, 17, 40, 100, 255, 256, 257,
                                          BlockPool::kLargest - 1, BlockPool::kLargest,
                                          BlockPool::kLargest + 1, 5000};
  std::vector<Held> held;
  for (int round = 0; round < 300; ++round)
    for (std::size_t size : sizes)
      held.push_back(Take(size, static_cast<unsigned char>(held.size() % 251 + 1)));
  for (std::size_t i = 0; i < held.size(); i += 3) {
    BlockPool::Give(held[i].block, held[i].size);
    held[i].block = nullptr;
  }
  for (std::size_t i = 0; i < held.size(); i += 3)
    held[i] = Take(held[i].size, static_cast<unsigned char>(250 - i % 200));
  for (const Held& h : held) {
    EXPECT_TRUE(Intact(h)) << h.size << " bytes";
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(h.block) % alignof(std::max_align_t), 0u);
  }
  for (const Held& h : held) BlockPool::Give(h.block, h.size);
}

// A list that grows from the pool past its largest block keeps every element.
TEST(BlockPoolTest, AListGrowingFromThePoolPastItsLargestBlockKeepsItsElements) {
  std::vector<std::unique_ptr<int>, BlockAllocator<std::unique_ptr<int>>> list;
  std::vector<Held> neighbours;
  const std::size_t count = 2 * BlockPool::kLargest / sizeof(void*);
  for (std::size_t i = 0; i < count; ++i) {
    list.push_back(std::make_unique<int>(static_cast<int>(i)));
    neighbours.push_back(Take(sizeof(void*) * (i % 8 + 1), static_cast<unsigned char>(i % 200 + 1)));
  }
  for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(*list[i], static_cast<int>(i));
  for (const Held& h : neighbours) {
    EXPECT_TRUE(Intact(h));
    BlockPool::Give(h.block, h.size);
  }
}

}  // namespace
}  // namespace spindrop::testing
