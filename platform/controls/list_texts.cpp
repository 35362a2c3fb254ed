#include "platform/controls/list_texts.h"

#include <algorithm>
#include <cstring>

bool ListTexts::Append(std::string_view text, std::uint32_t& address) {
  text = text.substr(0, text.find('\0'));
  const std::size_t needed = text.size() + 1;
  if (blocks_.empty() || blocks_.back().size - blocks_.back().used < needed) {
    const std::size_t size = std::max(needed, std::clamp(bytes_, kFirstBlockSize, kBlockSize));
    const std::size_t units = (size + kBlockSize - 1) / kBlockSize;
    if (bases_.size() + units > kMaxBlocks) return false;
    Block block{std::unique_ptr<char[]>(new char[size]), 0, size, units};
    for (std::size_t unit = 0; unit < units; ++unit) bases_.push_back(block.bytes.get() + unit * kBlockSize);
    blocks_.push_back(std::move(block));
  }
  Block& block = blocks_.back();
  address = static_cast<std::uint32_t>((bases_.size() - block.units) * kBlockSize + block.used);
  std::memcpy(block.bytes.get() + block.used, text.data(), text.size());
  block.bytes[block.used + text.size()] = '\0';
  block.used += needed;
  ++count_;
  bytes_ += needed;
  return true;
}

bool ListTexts::Take(ListTexts&& other, std::vector<std::uint32_t>& addresses) {
  if (bases_.size() + other.bases_.size() > kMaxBlocks) return false;
  addresses.reserve(addresses.size() + other.count_);
  for (Block& block : other.blocks_) {
    const auto first = static_cast<std::uint32_t>(bases_.size() * kBlockSize);
    for (std::size_t offset = 0; offset < block.used;) {
      addresses.push_back(first + static_cast<std::uint32_t>(offset));
      offset += std::strlen(block.bytes.get() + offset) + 1;
    }
    for (std::size_t unit = 0; unit < block.units; ++unit) {
      bases_.push_back(block.bytes.get() + unit * kBlockSize);
    }
    blocks_.push_back(std::move(block));
  }
  count_ += other.count_;
  bytes_ += other.bytes_;
  other = ListTexts();
  return true;
}
