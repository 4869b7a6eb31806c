#pragma once
// Counts heap allocations with a replaced global operator new. Include it from exactly one
// source of a benchmark program (each bench/*.cpp is a program of its own).
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long long> g_allocations{0};
// Allocations made by the whole program so far.
inline long long AllocationCount() { return g_allocations.load(); }
}  // namespace bench

// The replaced pair below is malloc/free on purpose; GCC cannot see that it matches.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  ++bench::g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
