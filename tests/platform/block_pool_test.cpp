/*
 * Checks that a block given back is handed out again for another size of the same class, and that
 * oversized blocks and null can be given back too. Blocks go back with the size they were taken
 * by.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "platform/block_pool.h"

using namespace platform;

TEST(BlockPoolTest, AGivenBlockIsTakenAgainBySizesOfItsClassAndHoldsItsWholeSize) {
  struct Case {
    std::size_t given;
    std::size_t taken;  // of the same size class
  };
  // The last pair goes downwards: a block taken for 4096 must also serve 3000.
  const Case cases[] = {{1, 32}, {33, 64}, {100, 128}, {4096, 3000}};
  for (const Case& c : cases) {
    void* block = BlockPool::Take(c.given);
    std::memset(block, 0xAB, c.given);
    BlockPool::Give(block, c.given);
    void* again = BlockPool::Take(c.taken);
    EXPECT_EQ(again, block) << c.given << " then " << c.taken;
    std::memset(again, 0xCD, c.taken);  // the sanitizer run catches a block too small
    BlockPool::Give(again, c.taken);
  }
}

TEST(BlockPoolTest, BlocksLargerThanTheLargestClassAndNullAreHandledAsTheHeapWould) {
  void* big = BlockPool::Take(1 << 16);
  std::memset(big, 0, 1 << 16);
  BlockPool::Give(big, 1 << 16);
  BlockPool::Give(nullptr, 64);
}
