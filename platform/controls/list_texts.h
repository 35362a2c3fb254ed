// The texts of a list: one after another in blocks of up to 1 MiB, each ended by a NUL and known by a 32-bit
// address, so a million names cost their own bytes and little more, and adding never moves a text. A batch of
// texts for LB_ADDSTRINGS is built in one and taken over by the list whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class ListTexts {
 public:
  // Appends `text` up to its first NUL and returns its address; false (nothing added) once the 4 GiB of
  // addresses are used up.
  bool Append(std::string_view text, std::uint32_t& address);
  bool Append(std::string_view text) {
    std::uint32_t unused = 0;
    return Append(text, unused);
  }
  // The NUL-ended text at `address`.
  const char* At(std::uint32_t address) const {
    return bases_[address >> kBlockBits] + (address & (kBlockSize - 1));
  }
  std::size_t Count() const { return count_; }
  // Bytes of text held, NULs counted.
  std::size_t Bytes() const { return bytes_; }
  // Takes over `other`'s texts after this one's. Returns their addresses in the order they were appended, or
  // false (nothing taken) when they do not fit.
  bool Take(ListTexts&& other, std::vector<std::uint32_t>& addresses);

 private:
  static constexpr int kBlockBits = 20;
  static constexpr std::size_t kBlockSize = std::size_t{1} << kBlockBits;
  static constexpr std::size_t kMaxBlocks = std::size_t{1} << (32 - kBlockBits);
  static constexpr std::size_t kFirstBlockSize = 4096;  // blocks grow with the texts up to kBlockSize

  struct Block {
    std::unique_ptr<char[]> bytes;
    std::size_t used;
    std::size_t size;
    std::size_t units;  // of kBlockSize in the address space
  };

  std::vector<Block> blocks_;
  std::vector<char*> bases_;  // where each kBlockSize of the address space lies
  std::size_t count_ = 0;
  std::size_t bytes_ = 0;
};
