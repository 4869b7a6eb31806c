/*
 * Checks weighted choice, random picks, last item and shuffle for lists. The walk behind weighted
 * choice is tested with a given r, free of chance; the random versions draw from the engine's
 * seeded source and so need an EngineHost alive. Weights come as plain floats or through items
 * that report them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "framework/list_extension.h"
#include "tools/engine_host.h"
#include "test_support.h"

using Vantel::ListExtension;

namespace {

struct Weighted : ListExtension::IPropability<Weighted> {
  explicit Weighted(float w, float d = 0) : weight(w), doubled(d) {}
  float weight;
  float doubled;
  // Reads the weight of the item passed in, not its own, since the first item is asked about all
  // the others.
  float Get(const Weighted& item) const override { return item.weight; }
};

TEST(ListExtensionTest, WeightedChoiceWalk) {
  struct Case {
    std::vector<float> weights;
    float r;
    int expected;
  };
  // The point is r times the sum, and the first running total above it wins. For {1, 0, 3} the sum
  // is 4: r 0.2 gives 0.8, below 1, so id 0; r 0.3 gives 1.2, so id 2. If no total is above the
  // point, as for r = 1 or all zeros, the last id is returned; an empty list gives -1.
  const Case cases[] = {
      {{1, 0, 3}, 0.2f, 0},  {{1, 0, 3}, 0.3f, 2}, {{1, 0, 3}, 1.0f, 2}, {{1, 0, 3}, 0.0f, 0},
      {{2, 0}, 1.0f, 1},     {{2, 0}, 0.99f, 0},   {{0, 0, 0}, 0.5f, 2}, {{}, 0.5f, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListExtension::ChooseIdWith(c.weights, c.r), c.expected) << "r=" << c.r;
    std::vector<Weighted> items;
    for (float w : c.weights) items.emplace_back(w);
    EXPECT_EQ(ListExtension::ChooseIdWith(items, c.r), c.expected) << "items, r=" << c.r;
  }
}

TEST(ListExtensionTest, ItemWeightsAreReadThroughTheFirstItem) {
  // The first item decides how weights are read; here it reads the `weight` member.
  std::vector<Weighted> items{Weighted(0), Weighted(1), Weighted(0)};
  EXPECT_EQ(ListExtension::ChooseIdWith(items, 0.5f), 1);
}

TEST(ListExtensionTest, RandomChoicesUseTheEngineSource) {
  tools::EngineHost engine(test::MemoryEngine(7));
  std::vector<float> weights{0, 5, 0};
  std::vector<Weighted> items{Weighted(0), Weighted(5), Weighted(0)};
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(ListExtension::ChooseId(weights), 1);
    // Comparing addresses shows that Choose returns the element in the list, not a copy.
    EXPECT_EQ(&ListExtension::Choose(items), &items[1]);
  }
  std::array<int, 4> array{1, 2, 3, 4};
  std::vector<int> seen;
  // Shows that each value can be drawn, not that the draws are even; the fixed seed keeps the
  // result repeatable.
  for (int i = 0; i < 200; ++i) seen.push_back(ListExtension::GetRandItem(array));
  for (int v : array) EXPECT_NE(std::count(seen.begin(), seen.end(), v), 0) << v;
  EXPECT_EQ(ListExtension::GetLastItem(array), 4);
  std::vector<int> one{9};
  EXPECT_EQ(ListExtension::GetLastItem(one), 9);
  std::vector<int> empty;
  EXPECT_THROW(ListExtension::GetRandItem(empty), std::out_of_range);
  EXPECT_THROW(ListExtension::GetLastItem(empty), std::out_of_range);
}

TEST(ListExtensionTest, ShuffleKeepsEveryElementOnceAndIsSeeded) {
  auto shuffled = [](uint64_t seed) {
    // A new engine per call restarts the random source, so equal seeds give equal orders.
    tools::EngineHost engine(test::MemoryEngine(seed));
    std::vector<int> list(20);
    for (int i = 0; i < 20; ++i) list[i] = i;
    ListExtension::Shuffle(list);
    return list;
  };
  std::vector<int> a = shuffled(3);
  std::vector<int> sorted = a;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 20; ++i) EXPECT_EQ(sorted[i], i);
  EXPECT_EQ(a, shuffled(3));
  // A shuffle could in principle return the sorted order; the fixed seed settles that it does not
  // here.
  EXPECT_NE(a, sorted);
}

}  // namespace
