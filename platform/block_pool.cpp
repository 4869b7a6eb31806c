#include "platform/block_pool.h"

#include <array>
#include <new>

// Under AddressSanitizer a kept block is poisoned while free: a use after its release is
// still caught, as it would be on the heap.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define KITBASH_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define KITBASH_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define KITBASH_POISON(block, size) ((void)(block), (void)(size))
#define KITBASH_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace platform::BlockPool {

namespace {

constexpr std::size_t kSmallest = 32;
constexpr int kSizes = 8;  // 32 bytes to 4 KiB, doubling; larger blocks come from the heap
constexpr int kMadeAtStart = 8;

int SizeClass(std::size_t size) {
  int sizeClass = 0;
  for (std::size_t blockSize = kSmallest; blockSize < size; blockSize *= 2) ++sizeClass;
  return sizeClass;
}

std::size_t BlockSize(int sizeClass) { return kSmallest << sizeClass; }

// Set once this thread's blocks are gone (static objects may still let go of theirs after).
thread_local bool t_blocksGone = false;

class Blocks {
 public:
  Blocks() {
    // A few of each size up front, so the first fight's first super attack finds them.
    for (int c = 0; c < kSizes; ++c)
      for (int i = 0; i < kMadeAtStart; ++i) Push(c, ::operator new(BlockSize(c)));
  }
  ~Blocks() {
    for (int c = 0; c < kSizes; ++c)
      while (Free* block = _free[c]) {
        KITBASH_UNPOISON(block, BlockSize(c));
        _free[c] = block->next;
        ::operator delete(block);
      }
    t_blocksGone = true;
  }
  Blocks(const Blocks&) = delete;
  Blocks& operator=(const Blocks&) = delete;

  void* Pop(int sizeClass) {
    Free* block = _free[sizeClass];
    if (!block) return ::operator new(BlockSize(sizeClass));
    KITBASH_UNPOISON(block, BlockSize(sizeClass));
    _free[sizeClass] = block->next;
    --_freeCount[sizeClass];
    return block;
  }
  void Push(int sizeClass, void* block) {
    _free[sizeClass] = new (block) Free{_free[sizeClass]};
    ++_freeCount[sizeClass];
    KITBASH_POISON(block, BlockSize(sizeClass));
  }
  void KeepSpare(int fewest, int count) {
    for (int c = 0; c < kSizes; ++c)
      if (_freeCount[c] < fewest)
        while (_freeCount[c] < count) Push(c, ::operator new(BlockSize(c)));
  }

 private:
  struct Free {
    Free* next;
  };
  std::array<Free*, kSizes> _free{};
  std::array<int, kSizes> _freeCount{};
};

Blocks& ThreadBlocks() {
  thread_local Blocks blocks;
  return blocks;
}

}  // namespace

void KeepSpare(int count) { TopUp(count, count); }

void TopUp(int fewest, int count) {
  if (!t_blocksGone) ThreadBlocks().KeepSpare(fewest, count);
}

void* Take(std::size_t size) {
  int sizeClass = SizeClass(size);
  if (sizeClass >= kSizes || t_blocksGone) return ::operator new(size);
  return ThreadBlocks().Pop(sizeClass);
}

void Give(void* block, std::size_t size) noexcept {
  if (!block) return;
  int sizeClass = SizeClass(size);
  if (sizeClass >= kSizes || t_blocksGone) {
    ::operator delete(block);
    return;
  }
  ThreadBlocks().Push(sizeClass, block);
}

}  // namespace platform::BlockPool
