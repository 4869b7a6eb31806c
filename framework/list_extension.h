#pragma once
// List helpers on the engine's one seeded random source: weighted choice, random item,
// last item and an in-place shuffle.
#include <concepts>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <span>
#include <stdexcept>
#include <utility>

#include "platform/random.h"

namespace Vantel {

// A list whose items report weights through the first item.
template <class R>
concept WeightedList = std::ranges::random_access_range<R> && requires(const R& r) {
  { r[0].Get(r[0]) } -> std::convertible_to<float>;
};

class ListExtension {
 public:
  // IPropability<T>: an item that reports the weight of an item; IPropability<>: the marker.
  template <class T = void>
  class IPropability {
   public:
    virtual ~IPropability() = default;
    virtual float Get(const T& item) const = 0;
  };

  // Index chosen with probability proportional to its weight; -1 for no weights.
  static int ChooseId(std::span<const float> probs) { return ChooseIdWith(probs, platform::Random::Value()); }

  // Every weight is read through the first item: weight of item i = probs[0].Get(probs[i]).
  template <WeightedList R>
  static int ChooseId(const R& probs) {
    return ChooseIdWith(probs, platform::Random::Value());
  }
  template <WeightedList R>
  static auto& Choose(R& probs) {
    int id = ChooseId(probs);
    if (id < 0) throw std::out_of_range("ListExtension.Choose(EmptyList)");
    return probs[static_cast<size_t>(id)];
  }

  template <std::ranges::random_access_range R>
  static auto& GetRandItem(R& list) {
    auto count = static_cast<int>(std::ranges::size(list));
    if (count == 0) throw std::out_of_range("ListExtension.GetRandItem(EmptyList)");
    return list[static_cast<size_t>(platform::Random::Range(0, count))];
  }

  template <std::ranges::random_access_range R>
  static auto& GetLastItem(R& a) {
    auto count = std::ranges::size(a);
    if (count == 0) throw std::out_of_range("ListExtension.GetLastItem(EmptyList)");
    return a[count - 1];
  }

  // Every index swaps with one drawn from the whole range (not only from the rest).
  template <std::ranges::random_access_range R>
  static void Shuffle(R& list) {
    using std::swap;
    for (size_t i = 0; i < std::ranges::size(list); ++i) {
      auto j = static_cast<size_t>(platform::Random::Range(0, static_cast<int>(std::ranges::size(list))));
      swap(list[i], list[j]);
    }
  }

  // The weighted walk for a given draw r in [0, 1].
  static int ChooseIdWith(std::span<const float> probs, float r) {
    float total = 0.0f;
    for (float weight : probs) total += weight;
    return Walk(probs.size(), total * r, [&](size_t i) { return probs[i]; });
  }
  template <WeightedList R>
  static int ChooseIdWith(const R& probs, float r) {
    size_t count = std::ranges::size(probs);
    if (count == 0) return -1;
    auto weight = [&](size_t i) { return static_cast<float>(probs[0].Get(probs[i])); };
    float total = 0.0f;
    for (size_t i = 0; i < count; ++i) total += weight(i);
    return Walk(count, total * r, weight);
  }

 private:
  template <class Weight>
  static int Walk(size_t count, float x, Weight weight) {
    for (size_t i = 0; i < count; ++i) {
      float w = weight(i);
      if (x < w) return static_cast<int>(i);
      x -= w;
    }
    // Reached when r is exactly 1, through rounding, or when all weights are 0.
    return static_cast<int>(count) - 1;
  }
};

template <>
class ListExtension::IPropability<void> {
 public:
  virtual ~IPropability() = default;
};

}  // namespace Vantel
