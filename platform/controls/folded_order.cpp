#include "platform/controls/folded_order.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "base/cp1252.h"

namespace {

const std::array<unsigned char, 256>& FoldTable() {
  static const std::array<unsigned char, 256> table = [] {
    std::array<unsigned char, 256> folded{};
    for (int c = 0; c < 256; ++c) folded[c] = static_cast<unsigned char>(ToLower1252(static_cast<char>(c)));
    return folded;
  }();
  return table;
}

// The texts are read where they lie, in no order: the sort reads each text as few times as it can and asks for
// the texts it reads next ahead of time.
constexpr std::ptrdiff_t kSmall = 32;            // fewer texts are sorted by comparisons
constexpr std::size_t kDeepest = 64;             // texts alike for longer are sorted by comparisons
constexpr std::size_t kCached = std::size_t{1} << 16;  // at most this many are sorted on cached keys
constexpr std::ptrdiff_t kAhead = 16;            // texts asked for ahead

// A text's address with four of its folded bytes from some depth on, the first in the highest byte and zeros
// after its end, so that comparing keys compares those bytes.
struct Keyed {
  std::uint32_t key;
  std::uint32_t address;
};

std::uint32_t FoldedKey(const char* text) {
  const auto& fold = FoldTable();
  std::uint32_t key = 0;
  int i = 0;
  for (; i < 4 && text[i] != '\0'; ++i) key = key << 8 | fold[static_cast<unsigned char>(text[i])];
  for (; i < 4; ++i) key <<= 8;
  return key;
}

// Whether the text ends within the key (its last byte is then zero): texts alike up to there are equal.
bool KeyEndsText(std::uint32_t key) { return (key & 0xFF) == 0; }

void FillKeys(Keyed* first, Keyed* last, std::size_t depth, const ListTexts& texts) {
  for (Keyed* item = first; item != last; ++item) {
    if (last - item > kAhead) __builtin_prefetch(texts.At(item[kAhead].address) + depth);
    item->key = FoldedKey(texts.At(item->address) + depth);
  }
}

// Puts the `count` items in 256 buckets in place, given the bucket of the item at an index by `bucketOf` and
// exchanging two items by `exchange`. Returns where each bucket begins, and the end.
template <class BucketOf, class Exchange>
std::array<std::uint32_t, 257> Distribute(std::size_t count, BucketOf bucketOf, Exchange exchange) {
  std::array<std::uint32_t, 257> bounds{};
  for (std::size_t i = 0; i < count; ++i) ++bounds[bucketOf(i) + 1];
  for (std::size_t b = 1; b < bounds.size(); ++b) bounds[b] += bounds[b - 1];
  std::array<std::uint32_t, 256> next{};
  std::copy(bounds.begin(), bounds.end() - 1, next.begin());
  for (std::uint32_t b = 0; b < 256; ++b) {
    while (next[b] < bounds[b + 1]) {
      const std::uint32_t k = bucketOf(next[b]);
      if (k == b) {
        ++next[b];
      } else {
        exchange(next[b], next[k]++);
      }
    }
  }
  return bounds;
}

bool ByAddress(const Keyed& a, const Keyed& b) { return a.address < b.address; }

// Sorts items whose texts fold alike in their first `depth` bytes and whose keys hold the next four and agree
// in the first `byte` of them: bucket by bucket on one key byte, the keys read anew every four bytes.
void SortKeyed(Keyed* first, Keyed* last, std::size_t depth, int byte, const ListTexts& texts) {
  if (last - first < kSmall || depth > kDeepest) {
    std::sort(first, last, [&texts, depth](const Keyed& a, const Keyed& b) {
      if (a.key != b.key) return a.key < b.key;
      if (!KeyEndsText(a.key)) {
        const int order = FoldedCompare(texts.At(a.address) + depth + 4, texts.At(b.address) + depth + 4);
        if (order != 0) return order < 0;
      }
      return a.address < b.address;
    });
    return;
  }
  const auto nextKeys = [&texts, depth](Keyed* from, Keyed* to) {
    FillKeys(from, to, depth + 4, texts);
    SortKeyed(from, to, depth + 4, 0, texts);
  };
  // Long beginnings that all share (names of one kind with their numbers) are passed over key by key.
  const std::uint32_t firstKey = first->key;
  if (byte == 0 && std::all_of(first + 1, last, [firstKey](const Keyed& item) { return item.key == firstKey; })) {
    if (KeyEndsText(firstKey)) return std::sort(first, last, ByAddress);
    return nextKeys(first, last);
  }
  const int shift = 24 - 8 * byte;
  const auto bounds = Distribute(
      static_cast<std::size_t>(last - first), [first, shift](std::size_t i) { return first[i].key >> shift & 0xFF; },
      [first](std::size_t i, std::size_t j) { std::swap(first[i], first[j]); });
  // Texts that end here fold alike.
  std::sort(first, first + bounds[1], ByAddress);
  for (std::size_t b = 1; b < 256; ++b) {
    Keyed* bucket = first + bounds[b];
    Keyed* end = first + bounds[b + 1];
    if (end - bucket < 2) continue;
    if (byte < 3) {
      SortKeyed(bucket, end, depth, byte + 1, texts);
    } else {
      nextKeys(bucket, end);
    }
  }
}

// What the sort works in: keyed items for a small batch, or a byte for each address of a large one (which
// are done with before the batch's buckets are sorted).
struct Scratch {
  explicit Scratch(std::size_t count) : keyed(std::max(std::min(count, kCached), (count + 7) / 8)) {}
  unsigned char* Bytes() { return reinterpret_cast<unsigned char*>(keyed.data()); }
  std::vector<Keyed> keyed;
};

// Sorts addresses whose texts fold alike in their first `depth` bytes.
void SortFrom(std::uint32_t* first, std::uint32_t* last, std::size_t depth, const ListTexts& texts,
              Scratch& scratch) {
  const auto count = static_cast<std::size_t>(last - first);
  if (count <= kCached) {
    Keyed* keyed = scratch.keyed.data();
    for (std::size_t i = 0; i < count; ++i) keyed[i].address = first[i];
    FillKeys(keyed, keyed + count, depth, texts);
    SortKeyed(keyed, keyed + count, depth, 0, texts);
    for (std::size_t i = 0; i < count; ++i) first[i] = keyed[i].address;
    return;
  }
  if (depth > kDeepest) {
    return std::sort(first, last, [&texts, depth](std::uint32_t a, std::uint32_t b) {
      const int order = FoldedCompare(texts.At(a) + depth, texts.At(b) + depth);
      return order != 0 ? order < 0 : a < b;
    });
  }
  // Each text's byte at `depth` read once into the scratch, which moves with the addresses.
  const auto& fold = FoldTable();
  unsigned char* bytes = scratch.Bytes();
  for (std::size_t i = 0; i < count; ++i) {
    if (count - i > kAhead) __builtin_prefetch(texts.At(first[i + kAhead]) + depth);
    bytes[i] = fold[static_cast<unsigned char>(texts.At(first[i])[depth])];
  }
  const auto bounds = Distribute(
      count, [bytes](std::size_t i) { return bytes[i]; },
      [first, bytes](std::size_t i, std::size_t j) {
        std::swap(first[i], first[j]);
        std::swap(bytes[i], bytes[j]);
      });
  std::sort(first, first + bounds[1]);
  for (std::size_t b = 1; b < 256; ++b) {
    if (bounds[b + 1] - bounds[b] > 1) SortFrom(first + bounds[b], first + bounds[b + 1], depth + 1, texts, scratch);
  }
}

}  // namespace

int FoldedCompare(const char* a, const char* b) {
  const auto& fold = FoldTable();
  for (;; ++a, ++b) {
    const unsigned char x = fold[static_cast<unsigned char>(*a)];
    const unsigned char y = fold[static_cast<unsigned char>(*b)];
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
}

int FoldedPrefixCompare(const char* text, std::string_view prefix) {
  const auto& fold = FoldTable();
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const unsigned char x = fold[static_cast<unsigned char>(text[i])];
    const unsigned char y = fold[static_cast<unsigned char>(prefix[i])];
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

void SortFolded(std::span<std::uint32_t> addresses, const ListTexts& texts) {
  Scratch scratch(addresses.size());
  SortFrom(addresses.data(), addresses.data() + addresses.size(), 0, texts, scratch);
}
