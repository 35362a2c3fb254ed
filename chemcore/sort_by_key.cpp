#include "chemcore/sort_by_key.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

template <typename Key>
class KeySorter {
 public:
  KeySorter(std::span<Key> keys, std::span<int> indexes) : keys_(keys), indexes_(indexes) {}

  // Recurses into the smaller part only, so the depth stays below log2 of the count.
  void Sort(int first, int last) {
    while (first < last) {
      MovePivotToFront(first, last);
      const auto [lower, upper] = Partition(first, last);
      if (lower - first < last - upper) {
        Sort(first, lower - 1);
        first = upper + 1;
      } else {
        Sort(upper + 1, last);
        last = lower - 1;
      }
    }
  }

 private:
  void Exchange(int i, int j) {
    std::swap(keys_[i], keys_[j]);
    std::swap(indexes_[i], indexes_[j]);
  }

  // A pseudo-random pivot: no ordered input (sorted, reversed, rotated, organ pipe) makes the split
  // lopsided. Its own generator leaves the program's random sequence alone and keeps the result fixed.
  void MovePivotToFront(int first, int last) {
    pivotState_ = pivotState_ * 1664525u + 1013904223u;
    const std::uint32_t span = static_cast<std::uint32_t>(last - first) + 1;
    Exchange(first, first + static_cast<int>((pivotState_ >> 8) % span));
  }

  // Around the pivot keys[first]: returns {lower, upper} with the smaller keys (and NaN) before lower, the
  // keys equal to the pivot in lower..upper, the greater keys after upper. The pivot itself is never
  // compared, so lower..upper always holds it, even when it is NaN.
  std::pair<int, int> Partition(int first, int last) {
    const Key pivot = keys_[first];
    int lower = first;
    int upper = last;
    int i = first + 1;
    while (i <= upper) {
      if (!(keys_[i] >= pivot))
        Exchange(lower++, i++);
      else if (keys_[i] > pivot)
        Exchange(i, upper--);
      else
        ++i;
    }
    return {lower, upper};
  }

  std::span<Key> keys_;
  std::span<int> indexes_;
  std::uint32_t pivotState_ = 1;
};

template <typename Key>
void SortKeys(std::span<Key> keys, std::span<int> indexes, int first, int last) {
  const int size = static_cast<int>(std::min(keys.size(), indexes.size()));
  first = std::max(first, 0);
  last = std::min(last, size - 1);
  KeySorter<Key>(keys, indexes).Sort(first, last);
}

}  // namespace

void SortByKey(std::span<float> keys, std::span<int> indexes, int first, int last) {
  SortKeys(keys, indexes, first, last);
}

void SortByKey(std::span<double> keys, std::span<int> indexes, int first, int last) {
  SortKeys(keys, indexes, first, last);
}
