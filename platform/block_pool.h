#pragma once
// Memory blocks of a few sizes kept for reuse: what a fight makes and drops many times
// (routine frames, the lifelines of weak handles, routine states, super attack copies) takes a
// kept block instead of the heap. Each thread keeps its own blocks, a few of every size made
// at its first use; a block may go back on any thread.
#include <cstddef>

namespace platform::BlockPool {

void* Take(std::size_t size);
void Give(void* block, std::size_t size) noexcept;
// Makes blocks until this thread keeps at least `count` free of every size: done as a fight
// starts, after the level's own objects have taken theirs, so the fight finds them.
void KeepSpare(int count);

// For std::allocate_shared and containers.
template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) noexcept {}
  T* allocate(std::size_t count) { return static_cast<T*>(Take(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept { Give(block, count * sizeof(T)); }
  template <class U>
  bool operator==(const Allocator<U>&) const noexcept { return true; }
};

}  // namespace platform::BlockPool
