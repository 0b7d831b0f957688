#include "platform/core/insertion_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace rs {
namespace {

using Item = std::pair<int, int>;  // key, then the place it started at
bool ByKey(const Item& a, const Item& b) { return a.first < b.first; }

// Same order as std::stable_sort, for the shapes a per-frame list takes: empty, one, sorted,
// reversed, all equal, and runs of equal keys among others.
TEST(InsertionSort, GivesTheStableOrder) {
  const std::vector<std::vector<int>> keys = {
      {}, {4}, {1, 2, 3, 4}, {4, 3, 2, 1}, {2, 2, 2, 2}, {3, 1, 3, 0, 1, 3, 2, 0, 1}, {0, -1, 5, -1, 0, 5, 5},
  };
  for (const std::vector<int>& k : keys) {
    std::vector<Item> items;
    for (size_t i = 0; i < k.size(); ++i) items.emplace_back(k[i], static_cast<int>(i));
    std::vector<Item> expected = items;
    std::stable_sort(expected.begin(), expected.end(), ByKey);
    InsertionSort(items.begin(), items.end(), ByKey);
    EXPECT_EQ(items, expected) << "keys of size " << k.size();
  }
}

}  // namespace
}  // namespace rs
