#pragma once
// A short-lived array of `count` items, on the stack up to N of them: what a tap or a click
// hands round is usually a few, and then costs no heap.
#include <array>
#include <cstddef>
#include <vector>

namespace platform {

template <class T, size_t N>
class ScratchArray {
 public:
  explicit ScratchArray(size_t count) : _count(count) {
    if (count > N) _many.resize(count);
  }
  ScratchArray(const ScratchArray&) = delete;
  ScratchArray& operator=(const ScratchArray&) = delete;

  T* data() { return _count > N ? _many.data() : _few.data(); }
  size_t size() const { return _count; }
  T& operator[](size_t i) { return data()[i]; }

 private:
  std::array<T, N> _few{};
  std::vector<T> _many;
  size_t _count;
};

}  // namespace platform
