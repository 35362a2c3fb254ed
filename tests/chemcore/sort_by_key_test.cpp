/*
 * Tests SortByKey, which sorts a float key array in place over an inclusive index range and moves
 * an int array in step with it, so each int still names the key's original slot. The cases are
 * random keys with duplicates, signed zeros and NaN, long ordered or all-equal inputs, and partial
 * or out-of-range bounds. Most checks compare the result with the untouched original through
 * ExpectSortedWithIndexes.
 */
#include "chemcore/sort_by_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

std::vector<int> Identity(std::size_t count) {
  std::vector<int> indexes(count);
  std::iota(indexes.begin(), indexes.end(), 0);
  return indexes;
}

// The sorted keys are the original keys at the carried indexes, in ascending order apart from NaN.
void ExpectSortedWithIndexes(const std::vector<float>& original, const std::vector<float>& keys,
                             const std::vector<int>& indexes) {
  // Sorting a copy of the carried indexes and comparing it to 0..n-1 proves they form a
  // permutation, with no index lost or repeated.
  std::vector<int> seen = indexes;
  std::sort(seen.begin(), seen.end());
  ASSERT_EQ(seen, Identity(original.size()));
  // The check starts below every finite key. NaN keys are skipped for ordering, so the order check
  // places no rule on them.
  float previous = -std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const float from = original[static_cast<std::size_t>(indexes[i])];
    // NaN never equals NaN, so a NaN key matches its source only when isnan holds on both sides.
    ASSERT_TRUE(keys[i] == from || (std::isnan(keys[i]) && std::isnan(from))) << i;
    if (std::isnan(keys[i])) continue;
    ASSERT_LE(previous, keys[i]) << i;
    previous = keys[i];
  }
}

void SortAndCheck(const std::vector<float>& original) {
  std::vector<float> keys = original;
  std::vector<int> indexes = Identity(keys.size());
  // The last index is size - 1, so an empty vector passes the range 0..-1.
  SortByKey(keys, indexes, 0, static_cast<int>(keys.size()) - 1);
  ExpectSortedWithIndexes(original, keys, indexes);
}

TEST(SortByKey, CarriesTheIndexes) {
  std::vector<float> keys{3, 1, 2};
  std::vector<int> indexes{0, 1, 2};
  SortByKey(keys, indexes, 0, 2);
  EXPECT_EQ(keys, (std::vector<float>{1, 2, 3}));
  // Trace: key 1 came from index 1, key 2 from index 2 and key 3 from index 0.
  EXPECT_EQ(indexes, (std::vector<int>{1, 2, 0}));
}

TEST(SortByKey, RandomKeysWithDuplicatesAndNaN) {
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    const std::size_t count = random() % 60;
    const int distinct = 1 + static_cast<int>(random() % 20);
    std::vector<float> keys(count);
    for (float& key : keys) {
      const int pick = static_cast<int>(random() % 25);
      // About one key in 25 is NaN. The rest are half-steps around zero; for example, distinct = 5
      // gives (0..4 − 2) × 0.5, that is −1..1, so duplicates are frequent.
      key = pick == 0 ? kNaN : static_cast<float>(static_cast<int>(random() % distinct) - distinct / 2) * 0.5f;
    }
    SortAndCheck(keys);
  }
  SortAndCheck({kNaN, kNaN, kNaN});
  // -0.0f and 0.0f compare equal, so either order passes.
  SortAndCheck({kNaN, 2, kNaN, 1, -0.0f, 0.0f, kNaN, -1});
}

TEST(SortByKey, LargeOrderedInputsKeepTheRecursionShallow) {
  const int count = 100000;
  std::vector<float> ascending(count), descending(count), organPipe(count);
  for (int i = 0; i < count; ++i) {
    ascending[i] = static_cast<float>(i);
    descending[i] = static_cast<float>(count - i);
    organPipe[i] = static_cast<float>(std::min(i, count - i));
  }
  // These are 100000 keys in ascending, descending and rising-then-falling order, plus all-equal
  // keys. A sort whose recursion depth grew with the input length could exhaust the stack on
  // these.
  for (const auto* keys : {&ascending, &descending, &organPipe}) SortAndCheck(*keys);
  SortAndCheck(std::vector<float>(count, 1.5f));
}

TEST(SortByKey, SortsOnlyTheGivenRange) {
  const struct {
    int first;
    int last;
    std::vector<float> expected;
  } cases[] = {
      {1, 3, {5, 2, 3, 4, 1}},
      {0, 4, {1, 2, 3, 4, 5}},
      {3, 2, {5, 4, 3, 2, 1}},
      // bounds beyond the arrays are narrowed to them
      {-3, 99, {1, 2, 3, 4, 5}},
  };
  // With keys 5..1 at indexes 0..4, every key must still equal 5 minus its carried index, whatever
  // part was sorted. The range (3, 2) has first above last and leaves both arrays as they are.
  for (const auto& c : cases) {
    std::vector<float> keys{5, 4, 3, 2, 1};
    std::vector<int> indexes = Identity(5);
    SortByKey(keys, indexes, c.first, c.last);
    EXPECT_EQ(keys, c.expected) << c.first << ".." << c.last;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(keys[i], 5 - indexes[i]);
  }
}

}  // namespace
