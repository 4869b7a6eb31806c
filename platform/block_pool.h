#pragma once
// Memory blocks of a few sizes kept for reuse: what play makes and drops many times (objects,
// routine frames and states, shared texts) takes a kept block instead of the heap. Each thread
// keeps its own blocks, a few of every size made at its first use; a block may go back on any
// thread.
#include <cstddef>

namespace platform::BlockPool {

void* Take(std::size_t size);
void Give(void* block, std::size_t size) noexcept;
// Makes blocks until this thread keeps at least `count` free of every size: done once a level
// is built and its objects have taken theirs, so play finds them.
void KeepSpare(int count);
// Every size with fewer than `fewest` free blocks gets `count` again: at the end of a frame
// that made many objects (parts put on), so what play takes later (a super attack's copy and
// routines, fewer than `fewest` of any size) never finds none.
void TopUp(int fewest, int count);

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
