// Fuzzes the quick-edit phrase lists on arbitrary list files: load, delete the selected phrases or add one next
// to the selected phrase, load again. The phrases shown after an edit are what the file gives, an edit that is
// refused or has nothing to do leaves the file's bytes alone, and a delete takes exactly the chosen lines out.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "base/atomic_file.h"
#include "base/byte_order_mark.h"
#include "chemcore/record_file_bytes.h"
#include "chemcore/record_files.h"
#include "reference/quick_edit_logic.h"
#include "tools/fuzz/fuzz_support.h"

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = MakeFuzzFolder("quick-edit", "dats/datfiles/fastedit");
  return folder;
}

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string WithoutCr(std::string text) {
  std::erase(text, '\r');
  return text;
}

}  // namespace

// Input: options byte (bit 0 delete, else add; bit 1 after), the selected phrase numbers up to a NUL byte (one
// byte each), the new phrase up to a NUL byte, then the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const bool remove = (data[0] & 1) != 0;
  const bool after = (data[0] & 2) != 0;
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto field = [&rest] {
    const std::size_t end = std::min(rest.find('\0'), rest.size());
    const std::string_view text = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    return text;
  };
  const std::string_view selection = field();
  const std::string phrase(field());
  const std::string_view content = rest;

  PhraseListFile list(Folder(), "rsetn.dat");
  if (!RewriteFileAtomically(list.FilePath(), content, nullptr)) return 0;
  const std::vector<std::string> phrases = list.Load();
  std::vector<int> selected;
  for (const char c : selection) {
    const int index = static_cast<unsigned char>(c) % (phrases.size() + 1);
    if (index < static_cast<int>(phrases.size()) && std::ranges::count(selected, index) == 0)
      selected.push_back(index);
  }
  const ListFilePieces before = ReadListFilePieces(list.FilePath());

  const PhraseListEdit edit = remove ? list.Delete(selected) : list.Add(selected, after, phrase);
  if (edit.phrases != PhraseListFile(Folder(), "rsetn.dat").Load()) __builtin_trap();
  const std::string now = Read(list.FilePath());
  if (!edit.message.empty() || (remove && selected.empty())) {
    if (now != content) __builtin_trap();
    return 0;
  }
  if (remove) {
    std::string expected(before.byteOrderMarked ? kByteOrderMark : "");
    const std::vector<FilePart> lines = LineListParts(before);
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (std::ranges::count(selected, static_cast<int>(i)) == 0) expected += lines[i].bytes;
    if (WithoutCr(now) != WithoutCr(expected)) __builtin_trap();
  } else if (edit.phrases.size() != phrases.size() + 1) {
    __builtin_trap();
  }
  return 0;
}
