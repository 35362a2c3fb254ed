// Fuzzes the list editors on arbitrary list and record files: load, edit, save and load again. The list the
// editor keeps must be what the saved file gives, and a save keeps the bytes of every entry it did not change.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/atomic_file.h"
#include "base/byte_order_mark.h"
#include "chemcore/record_file_bytes.h"
#include "chemcore/record_files.h"
#include "chemcore/record_list_editor.h"
#include "tools/fuzz/fuzz_support.h"

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = MakeFuzzFolder("lists", "dats/datfiles/atomdata");
  return folder;
}

RecordListEditorConfig Config(bool records) {
  RecordListEditorConfig config;
  config.fileName = "dats\\datfiles\\atomdata\\list.dat";
  if (records) {
    config.layout = ListFileLayout::RecordFile;
    config.keyLine = 2;
    config.recordLines = 4;
    config.storedLengths = {251, 251, 0, 219};  // line 3 without a field
    config.backslash = BackslashPolicy::BlankInPlace;
  }
  return config;
}

std::string Content(const ListFilePieces& file) {
  std::string content(file.byteOrderMarked ? kByteOrderMark : "");
  for (const ListFilePiece& piece : file.pieces) content += piece.bytes;
  return content;
}

std::string WithoutCr(std::string text) {
  std::erase(text, '\r');
  return text;
}

}  // namespace

// Input: options byte (bit 0 record file, bits 1-2 operation), selection byte, the new entry up to a NUL byte
// (its fields, one line each, separated by '|'), then the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const bool records = (data[0] & 1) != 0;
  const auto operation = static_cast<ListEditorOperation>((data[0] >> 1) & 3);
  const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::size_t split = std::min(rest.find('\0'), rest.size());
  const std::string_view entry = rest.substr(0, split);
  const std::string_view content = rest.substr(std::min(split + 1, rest.size()));

  const RecordListEditor editor(Config(records), Folder());
  if (!RewriteFileAtomically(editor.FilePath(), content, nullptr)) return 0;
  StringListModel list;
  editor.Load(list);
  list.Select(list.Count() == 0 ? -1 : data[1] % (list.Count() + 1) - (data[1] & 0x80 ? 1 : 0));
  const int selected = list.SelectedIndex();
  const int countBefore = list.Count();
  const ListFilePieces before = ReadListFilePieces(editor.FilePath());

  const ListEditResult result = editor.Apply(operation, SplitInput(entry, '|'), list);
  StringListModel reloaded;
  editor.Load(reloaded);
  if (reloaded.Entries() != list.Entries()) __builtin_trap();

  const ListFilePieces after = ReadListFilePieces(editor.FilePath());
  if (result.outcome != ListEditOutcome::Done) {
    if (Content(after) != Content(before)) __builtin_trap();
    return 0;
  }
  // Deleting from a line list takes exactly the entry's line out of the file (a CR that would meet a line feed
  // is kept apart by another CR).
  if (!records && operation == ListEditorOperation::Delete && countBefore > 0 && selected >= 0) {
    std::string expected(before.byteOrderMarked ? kByteOrderMark : "");
    const std::vector<FilePart> lines = LineListParts(before);
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (static_cast<int>(i) != selected) expected += lines[i].bytes;
    if (WithoutCr(Content(after)) != WithoutCr(expected)) __builtin_trap();
  }
  return 0;
}
