#include "chemcore/record_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/support/without_permission_override.h"

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

TEST(RecordFiles, ListFileReadsPiecesOfTheBufferSize) {
  TempDir dir;
  const std::string line252(252, 'a'), line253(253, 'b'), line300(300, 'c');
  const struct {
    std::string content;
    Lines expected;
  } cases[] = {
      {"", {}},
      {"one\r\n\ntwo", {"one", "", "two"}},
      {line252 + "\nx\n", {line252, "x"}},
      {line253 + "\nx\n", {line253, "", "x"}},
      {line300 + "\n", {std::string(253, 'c'), std::string(47, 'c')}},
  };
  for (const auto& c : cases) {
    const fs::path file = dir.Write("list.dat", c.content);
    EXPECT_EQ(LoadListFile(file), c.expected) << c.content.substr(0, 20);
  }
}

// A UTF-8 byte-order mark at the very start of a file is read as nothing, the whole file read or its first
// lines; anywhere else it is text.
TEST(RecordFiles, AByteOrderMarkAtTheStartIsReadAsNothing) {
  TempDir dir;
  const std::string mark = "\xEF\xBB\xBF";
  const std::string line252(252, 'a');
  const struct {
    std::string content;
    Lines expected;
  } cases[] = {
      {mark, {}},
      {mark + "\\\nH2O\n", {"\\", "H2O"}},
      {mark + line252 + "\r\nx", {line252, "x"}},
      {"a\n" + mark + "b\n", {"a", mark + "b"}},
      {mark + mark + "c\n", {mark + "c"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content.substr(0, 20));
    const fs::path file = dir.Write("list.dat", c.content);
    EXPECT_EQ(LoadListFile(file), c.expected);
    EXPECT_EQ(ReadListFileLines(file, kListFileBufferSize, 10), c.expected);
  }
}

TEST(RecordFiles, AbsentFilesAreEmptyLists) {
  TempDir dir;
  EXPECT_FALSE(ReadListFileLines(dir.path() / "none.dat"));
  EXPECT_TRUE(LoadRecordKeys(dir.path() / "none.dat", 2).empty());
  EXPECT_FALSE(FindRecordByKey(dir.path() / "none.dat", "", 2, 9));
}

// Read-only data is read; what cannot be read at all counts as absent, and says why.
TEST(RecordFiles, ReadOnlyFilesAreReadUnreadableOnesCountAsAbsent) {
  TempDir dir;
  const fs::path readOnly = dir.Write("ro.dat", "a\n");
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const fs::path inReadOnlyFolder = dir.Write("rodir/x.dat", "b\n");
  fs::permissions(dir.path() / "rodir", fs::perms::owner_read | fs::perms::owner_exec);
  const fs::path unreadable = dir.Write("none.dat", "c\n");
  fs::permissions(unreadable, fs::perms::none);
  const int code = RunWithoutPermissionOverride([&] {
    if (::access(unreadable.c_str(), R_OK) == 0) return 77;
    if (ReadListFileLines(readOnly) != Lines{"a"}) return 1;
    if (ReadListFileLines(inReadOnlyFolder) != Lines{"b"}) return 2;
    if (ReadListFilePieces(unreadable).error != EACCES) return 3;
    return 0;
  });
  fs::permissions(dir.path() / "rodir", fs::perms::owner_all);
  EXPECT_EQ(code, 0) << (code == 77 ? "permissions do not bind here" : "");
}

TEST(RecordFiles, KeysOneEntryPerRecord) {
  TempDir dir;
  const struct {
    std::string content;
    Lines keys;
  } cases[] = {
      {"\\\n", {}},
      {"\\\n\nVann\n\n\n\nH2O\n\\\n\nMetan\n\n\n\nCH4\n\\\n", {"Vann", "Metan"}},
      {"\\\n\nshort\n\\\nonly line 1\n\\\n", {"short", ""}},      // a record without its key line
      {"stray\nlines\n\\\n\nA\n\\ comment\n\nB\n", {"A", "B"}},  // no closing separator
  };
  for (const auto& c : cases) EXPECT_EQ(LoadRecordKeys(dir.Write("r.dat", c.content), 2), c.keys) << c.content;
}

TEST(RecordFiles, FindsTheFirstRecordWithTheExactKey) {
  TempDir dir;
  const fs::path file = dir.Write("r.dat", "\\\n\nvann\n\n\n\nD2O\n\\\n\nVann\n\n\n\nH2O\n\\\n\nVann\n\n\n\nX\n\\\n");
  EXPECT_EQ(FindRecordByKey(file, "Vann", 2, 9), (Lines{"\\", "", "Vann", "", "", "", "H2O", "", "", ""}));
  EXPECT_EQ(FindRecordByKey(file, "vann", 2, 6)->at(6), "D2O");
  EXPECT_FALSE(FindRecordByKey(file, "VANN", 2, 9));
}

// The first record line the buffer of 254 cut: one of 252 characters arrives whole with its line end (LF or
// CR LF), one of 253 without it; the file's last line has nothing after it and is whole. Line 0 is the
// separator, cut itself or the rest of a line cut before it.
TEST(RecordFiles, AFoundRecordNamesItsFirstLineReadInPieces) {
  TempDir dir;
  const std::string a252(252, 'a'), a253(253, 'a'), a1000(1000, 'a');
  const std::string blanks251(251, ' '), blanks252(252, ' ');
  const struct {
    std::string content;
    std::optional<int> cutLine;
    std::string key = "K";
  } cases[] = {
      {"\\\nK\n" + a252 + "\nx\n\\\n", std::nullopt},
      {"\\\r\nK\r\n" + a252 + "\r\nx\r\n\\\r\n", std::nullopt},
      {"\\\nK\n" + a253 + "\nx\n\\\n", 2},
      {"\\\r\nK\r\n" + a253 + "\r\nx\r\n\\\r\n", 2},
      {"\\\nK\nx\n" + a1000 + "\n" + a1000 + "\n\\\n", 3},
      {"\\\nK\nx\ny\n" + a253, std::nullopt},
      {"\\\nK\nx\ny\nz\n" + a1000 + "\n\\\n", std::nullopt},  // past the last line asked for
      {"\\" + blanks251 + "\nK\nx\n\\\n", std::nullopt},
      {"\\" + blanks252 + "\nK\nx\n\\\n", 0, ""},
      {"\\" + blanks252 + "   \nK\nx\n\\\n", 0, "   "},
      {"\\\nA\n" + a253 + "\\ rest\nK\nx\n\\\n", 0},
  };
  for (const auto& c : cases) {
    const auto found = FindRecordAsRead(dir.Write("r.dat", c.content), c.key, 1, 4);
    ASSERT_TRUE(found) << c.content.substr(0, 20);
    EXPECT_EQ(found->cutLine, c.cutLine) << c.content.substr(0, 20);
    EXPECT_EQ(found->lines.size(), 5u);
  }
}

TEST(RecordFiles, JoinWritesLineFeedsAndClosesRecordFiles) {
  RecordFileContent content = SplitRecords({"x", "\\", "a", "\\", "b", "c"});
  EXPECT_EQ(content.leadingLines, Lines{"x"});
  ASSERT_EQ(content.records.size(), 2u);
  EXPECT_EQ(RecordLine(content.records[1], 2), "c");
  EXPECT_EQ(RecordLine(content.records[1], 3), "");
  EXPECT_EQ(JoinRecords(content), "x\n\\\na\n\\\nb\nc\n\\\n");
  EXPECT_EQ(JoinRecords({}), "\\\n");
  EXPECT_EQ(JoinLines({"a", ""}), "a\n\n");
}

TEST(RecordFiles, TheLineReaderCutsPiecesAsTheWholeFileSplitAcrossBlockEnds) {
  // CR LF, a lone CR and a line feed on the last byte of a 64 KiB block; read up to a number of pieces, the
  // file goes through the line reader, read whole it is split in memory.
  const char* separators[] = {"\r\n", "\r", "\n"};
  std::string content;
  for (std::size_t block = 1; block <= 3; ++block) {
    content.append(block * 65536 - 1 - content.size(), 'x');  // the separator starts on a block's last byte
    content += separators[block - 1];
    content += std::string(300, 'y') + "\r\n";
  }
  content += "last";
  TempDir dir;
  const fs::path file = dir.Write("list.dat", content);
  for (const std::size_t bufferSize : {std::size_t{5}, std::size_t{120}, std::size_t{254}}) {
    SCOPED_TRACE(bufferSize);
    const ListFilePieces fromFile = ReadListFilePieces(file, bufferSize, kAllPieces - 1);
    const ListFilePieces inMemory = SplitListFilePieces(content, bufferSize);
    ASSERT_EQ(fromFile.error, 0);
    ASSERT_EQ(fromFile.pieces.size(), inMemory.pieces.size());
    for (std::size_t i = 0; i < inMemory.pieces.size(); ++i) {
      EXPECT_EQ(fromFile.pieces[i].text, inMemory.pieces[i].text) << i;
      EXPECT_EQ(fromFile.pieces[i].bytes, inMemory.pieces[i].bytes) << i;
    }
    EXPECT_EQ(fromFile.openLastLine, inMemory.openLastLine);
  }
}
