#include "chemcore/text_replace.h"

#include <cstddef>

namespace {

constexpr long kTextLimit = 250;
constexpr int kMaxPasses = 65536;

}  // namespace

int ReplaceAll(std::string& text, std::string_view find, std::string_view replacement, int dropLineFeeds) {
  bool replaced = false;
  bool samePlace = false;
  std::size_t previousOffset = std::string::npos;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const long newLength = static_cast<long>(text.size()) - static_cast<long>(find.size()) +
                           static_cast<long>(replacement.size());
    if (newLength < 0 || newLength >= kTextLimit) break;
    const std::size_t offset = text.find(find);
    if (offset == std::string::npos || samePlace) break;
    samePlace = offset == previousOffset;
    previousOffset = offset;
    std::string next = text.substr(0, offset);
    next.append(replacement).append(text, offset + find.size());
    if (dropLineFeeds == 1) std::erase(next, '\n');
    text = std::move(next);
    replaced = true;
  }
  return replaced ? 1 : 0;
}
