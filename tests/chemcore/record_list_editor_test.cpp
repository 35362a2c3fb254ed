/*
 * Tests for RecordListEditor, which loads a list file into a StringListModel and applies Before,
 * After, Replace and Delete edits to both the list and the file. The file is either a plain line
 * list, one entry per line, or a record file of backslash separator lines, each record listed by
 * its key line. Each test writes the file under a temporary folder, then calls Load, Select and
 * Apply in that order, and compares the outcome, message, entries, selection and exact file bytes.
 * The editor reads the process-wide LanguageCode to choose its message language and sets
 * ListChangedFlag after an edit, so the fixture resets both before each test. Other groups of
 * tests cover unusual files, failed writes, a byte-order mark and a second editor changing the
 * same file.
 */
#include "chemcore/record_list_editor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/regular_file.h"
#include "chemcore/language.h"
#include "chemcore/list_changed_flag.h"
#include "chemcore/record_files.h"
#include "tests/support/temp_dir.h"
#include "tests/support/without_permission_override.h"

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using Op = ListEditorOperation;

namespace {

// The editor is configured with the backslash name, while tests write and read the slash path, and
// FilePath() and every write-failure message name the slash form, so the editor turns one into the
// other under the folder it is given.
constexpr char kListName[] = "dats\\datfiles\\atomdata\\balequ.dat";
constexpr char kListPath[] = "dats/datfiles/atomdata/balequ.dat";

// Only the file name is set, and the tests treat the remaining defaults as a plain line list: one
// entry per line, the whole line as its key.
RecordListEditorConfig LineListConfig() {
  RecordListEditorConfig config;
  config.fileName = kListName;
  return config;
}

RecordListEditorConfig NamedFormulaConfig() {
  RecordListEditorConfig config = LineListConfig();
  config.layout = ListFileLayout::RecordFile;
  config.keyLine = 2;
  config.recordLines = 9;
  config.storedLengths = {251, 251, 251, 251, 251, 219};
  config.backslash = BackslashPolicy::BlankInPlace;
  config.writeBackKey = true;
  return config;
}

std::string Record(const std::string& name, const std::string& formula) {
  return "\n\n" + name + "\n\n\n\n" + formula + "\n\n\n\n";
}

Lines RecordFields(const std::string& name, const std::string& formula) {
  return {"", name, "", "", "", formula, "", "", ""};
}

class RecordListEditorTest : public ::testing::Test {
 protected:
  // Cases switch LanguageCode to 44 and the editor sets ListChangedFlag, so both are reset for
  // each test. The folder is created up front because some tests remove the file and expect the
  // editor to create it.
  void SetUp() override {
    LanguageCode = kLanguageNorwegian;
    ListChangedFlag = 0;
    fs::create_directories(dir_.path() / "dats/datfiles/atomdata");
  }
  // Restored here as well, so a test that ends on the English language cannot affect code run
  // after the fixture.
  void TearDown() override { LanguageCode = kLanguageNorwegian; }

  // Loads the list from `content` and selects `selected`.
  StringListModel Start(const RecordListEditor& editor, const std::string& content, int selected) {
    // Each call rewrites the file, so one case in a loop never sees the file left by an earlier
    // case; Select(-1) leaves nothing selected.
    dir_.Write(kListPath, content);
    StringListModel list;
    editor.Load(list);
    list.Select(selected);
    return list;
  }

  TempDir dir_;
};

}  // namespace

// The selected index after each edit follows the entry the edit leaves chosen. After on the last
// entry appends and selects index 3; deleting the last entry (index 2) selects the new last, index
// 1; deleting the middle entry keeps index 1, which now holds "c".
TEST_F(RecordListEditorTest, LineListOperationsMoveFileAndSelectionTogether) {
  const struct {
    Op op;
    int selected;
    std::string key;
    Lines entries;
    int selectedAfter;
  } cases[] = {
      {Op::Before, 1, "x", {"a", "x", "b", "c"}, 1},
      {Op::After, 1, "x", {"a", "b", "x", "c"}, 2},
      {Op::After, 2, "x", {"a", "b", "c", "x"}, 3},
      {Op::Replace, 1, "x", {"a", "x", "c"}, 1},
      {Op::Replace, 2, "x", {"a", "b", "x"}, 2},
      {Op::Replace, 1, "B", {"a", "B", "c"}, 1},  // Replace may keep its own key
      {Op::Delete, 1, "", {"a", "c"}, 1},
      {Op::Delete, 2, "", {"a", "b"}, 1},
      {Op::Before, 0, " H2 + O2 > H2O ", {" H2 + O2 > H2O ", "a", "b", "c"}, 0},
  };
  // One editor serves every case: the state under test lives in the file and in the list, not in
  // the editor.
  const RecordListEditor editor(LineListConfig(), dir_.path());
  for (const auto& c : cases) {
    StringListModel list = Start(editor, "a\nb\nc\n", c.selected);
    // Cleared for each case, so the check that follows shows that this Apply set the flag.
    ListChangedFlag = 0;
    const ListEditResult result = editor.Apply(c.op, {c.key}, list);
    EXPECT_EQ(result.outcome, ListEditOutcome::Done);
    EXPECT_EQ(list.Entries(), c.entries) << static_cast<int>(c.op) << " " << c.key;
    EXPECT_EQ(list.SelectedIndex(), c.selectedAfter);
    // The file, read back line by line, must match the list exactly; the last case shows that a
    // key with surrounding spaces is stored untrimmed.
    EXPECT_EQ(LoadListFile(editor.FilePath()), c.entries);
    EXPECT_EQ(ListChangedFlag, 1);
  }
}

TEST_F(RecordListEditorTest, AnEmptyOrBlankKeyIsRefusedAndNothingWritten) {
  const RecordListEditor lines(LineListConfig(), dir_.path());
  const RecordListEditor records(NamedFormulaConfig(), dir_.path());
  // An empty key, spaces alone and a tab alone all count as blank; the loop pairs each with every
  // operation that stores a key.
  for (const std::string key : {"", "  ", "\t"}) {
    for (const Op op : {Op::Before, Op::After, Op::Replace}) {
      StringListModel list = Start(lines, "a\nb\n", 0);
      const ListEditResult line = lines.Apply(op, {key}, list);
      EXPECT_EQ(line.outcome, ListEditOutcome::CheckFailed);
      // Norwegian, because SetUp set the language and this test does not change it.
      EXPECT_EQ(line.message, "TOMT LISTEELEMENT\n\nListeelementet som skal lagres,\nkan ikke v\xE6re tomt!");
      EXPECT_EQ(list.Entries(), (Lines{"a", "b"}));
      EXPECT_EQ(dir_.Read(kListPath), "a\nb\n");

      // In a record file the key is field 1, so a blank name is refused even when the formula is
      // filled in, and the file keeps every byte.
      const std::string file = "\\" + Record("Vann", "H2O") + "\\\n";
      list = Start(records, file, 0);
      EXPECT_EQ(records.Apply(op, RecordFields(key, "CH4"), list).outcome, ListEditOutcome::CheckFailed);
      EXPECT_EQ(dir_.Read(kListPath), file);
    }
  }
}

TEST_F(RecordListEditorTest, FirstEntryAndLastDeletion) {
  const RecordListEditor lines(LineListConfig(), dir_.path());
  const RecordListEditor records(NamedFormulaConfig(), dir_.path());
  // Runs once with an empty file and once with no file at all. With no entries, no selection is
  // needed: each of the three operations adds the first entry and selects it.
  for (const std::string start : {"", "absent"}) {
    for (const Op op : {Op::Before, Op::After, Op::Replace}) {
      fs::remove(lines.FilePath());
      if (start.empty()) dir_.Write(kListPath, "");
      StringListModel list;
      lines.Load(list);
      ASSERT_EQ(lines.Apply(op, {"A"}, list).outcome, ListEditOutcome::Done);
      EXPECT_EQ(list.Entries(), Lines{"A"});
      EXPECT_EQ(list.SelectedIndex(), 0);
      EXPECT_EQ(dir_.Read(kListPath), "A\n");

      fs::remove(records.FilePath());
      if (start.empty()) dir_.Write(kListPath, "");
      records.Load(list);
      ASSERT_EQ(records.Apply(op, RecordFields("Vann", "H2O"), list).outcome, ListEditOutcome::Done);
      // The first record gets both its opening separator and a closing "\\" line.
      EXPECT_EQ(dir_.Read(kListPath), "\\" + Record("Vann", "H2O") + "\\\n");
    }
  }
  // With one record left, Delete succeeds here without a Select call. Removing the only record
  // leaves the closing separator alone, the same text JoinRecords gives for no records.
  StringListModel list;
  records.Load(list);
  ASSERT_EQ(records.Apply(Op::Delete, {}, list).outcome, ListEditOutcome::Done);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(dir_.Read(kListPath), "\\\n");

  // A line list whose only line is deleted becomes an empty file, not a lone line end.
  list = Start(lines, "only\n", 0);
  lines.Apply(Op::Delete, {}, list);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(dir_.Read(kListPath), "");
}

TEST_F(RecordListEditorTest, RecordFileKeepsRecordStructure) {
  const RecordListEditor editor(NamedFormulaConfig(), dir_.path());
  StringListModel list = Start(editor, "\\" + Record("Vann", "H2O") + "\\\n", 0);
  // After selects the record it added, so the Before that follows inserts in front of Metan, not
  // Vann.
  ASSERT_EQ(editor.Apply(Op::After, RecordFields("Metan", "CH4"), list).outcome, ListEditOutcome::Done);
  // The leading backslashes in both the key and the formula become blanks, and the list shows the
  // changed key " Is".
  ASSERT_EQ(editor.Apply(Op::Before, RecordFields("\\Is", "\\H2O"), list).outcome, ListEditOutcome::Done);
  EXPECT_EQ(list.Entries(), (Lines{"Vann", " Is", "Metan"}));
  EXPECT_EQ(list.SelectedIndex(), 1);
  EXPECT_EQ(dir_.Read(kListPath),
            "\\" + Record("Vann", "H2O") + "\\" + Record(" Is", " H2O") + "\\" + Record("Metan", "CH4") + "\\\n");
  EXPECT_EQ(editor.FindRecord("Metan", 9)->at(6), "CH4");

  list.Select(0);
  ASSERT_EQ(editor.Apply(Op::Replace, RecordFields("Tungtvann", std::string(300, 'D')), list).outcome,
            ListEditOutcome::Done);
  EXPECT_EQ(editor.FindRecord("Tungtvann", 9)->at(6), std::string(219, 'D'));
  EXPECT_EQ(LoadRecordKeys(editor.FilePath(), 2), (Lines{"Tungtvann", " Is", "Metan"}));
  // Selection 0 still names the replaced record, so this deletes Tungtvann.
  editor.Apply(Op::Delete, {}, list);
  EXPECT_EQ(LoadRecordKeys(editor.FilePath(), 2), (Lines{" Is", "Metan"}));
}

// Lines of stored length 0 have no field in the dialog: Replace keeps what the replaced record holds there,
// a new record has them empty.
TEST_F(RecordListEditorTest, LinesWithoutFieldKeepTheirTextOnReplaceOnly) {
  RecordListEditorConfig config = NamedFormulaConfig();
  config.recordLines = 4;
  config.storedLengths = {0, 251, 0, 219};
  const RecordListEditor editor(config, dir_.path());
  const struct {
    const char* what;
    std::string file;
    Op op;
    std::string expected;
  } cases[] = {
      {"Replace", "\\\nholdt\nVann\n\tog dette \nH2O\n\\\n", Op::Replace, "\\\nholdt\nIs\n\tog dette \nH2O\n\\\n"},
      {"Replace in a CR LF file", "\\\r\nholdt\r\nVann\r\nog\r\nH2O\r\n\\\r\n", Op::Replace,
       "\\\r\nholdt\r\nIs\r\nog\r\nH2O\r\n\\\r\n"},
      {"Replace of a record without the lines", "\\\nholdt\nVann\n\\\n", Op::Replace, "\\\nholdt\nIs\n\nH2O\n\\\n"},
      {"After", "\\\nholdt\nVann\nog\nH2O\n\\\n", Op::After, "\\\nholdt\nVann\nog\nH2O\n\\\n\nIs\n\nH2O\n\\\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StringListModel list = Start(editor, c.file, 0);
    ASSERT_EQ(editor.Apply(c.op, {"", "Is", "", "H2O"}, list).outcome, ListEditOutcome::Done);
    EXPECT_EQ(dir_.Read(kListPath), c.expected);
  }
}

TEST_F(RecordListEditorTest, ChecksStopWithTheirMessageAndChangeNothing) {
  RecordListEditorConfig config = NamedFormulaConfig();
  // The check receives every field and refuses the edit when it returns a non-empty string, which
  // becomes the message; index 5 is the formula.
  config.check = [](const Lines& fields) { return fields[5] == "bad" ? std::string("FORMELFEIL\n\n") : ""; };
  const RecordListEditor editor(config, dir_.path());
  const std::string content = "\\" + Record("Vann", "H2O") + "\\" + Record("Metan", "CH4") + "\\\n";
  const struct {
    int language;
    int selected;
    Lines fields;
    ListEditOutcome outcome;
    std::string message;
  } cases[] = {
      {47, 0, RecordFields("\\x", "bad"), ListEditOutcome::CheckFailed, "FORMELFEIL\n\n"},
      {47, -1, RecordFields("x", "O2"), ListEditOutcome::SelectionMissing,
       "LISTETILF\xD8RINGSFEIL\n\nEtt listeelement m\xE5 v\xE6re merket\nved listetilf\xF8yning!"},
      {44, -1, RecordFields("x", "O2"), ListEditOutcome::SelectionMissing,
       "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted during add/delete!"},
      {47, 0, RecordFields("METAN", "O2"), ListEditOutcome::Duplicate,
       "DUPLIKASJONSADVARSEL\n\nFors\xF8k p\xE5 \xE5 tilf\xF8re listen en ligning\nsom fra f\xF8r befinner seg i "
       "listen!\n\n"},
      {44, 0, RecordFields("metan", "O2"), ListEditOutcome::Duplicate,
       "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box equation!\n\n"},
  };
  // The case order shows which check wins. With entry 0 selected, the custom check refuses "bad".
  // With no selection, the selection message comes first. "METAN" and "metan" are refused as
  // duplicates of "Metan" whatever the letter case, on Replace too, since Metan is an entry other
  // than the selected Vann. Language 44 expects the English messages, 47 the Norwegian ones.
  for (const auto& c : cases) {
    LanguageCode = c.language;
    ListChangedFlag = 0;
    StringListModel list = Start(editor, content, c.selected);
    // All three storing operations give the same outcome and message, so the checks run before the
    // operation matters.
    for (const Op op : {Op::Before, Op::After, Op::Replace}) {
      const ListEditResult result = editor.Apply(op, c.fields, list);
      EXPECT_EQ(result.outcome, c.outcome);
      EXPECT_EQ(result.message, c.message);
    }
    EXPECT_EQ(list.Entries(), (Lines{"Vann", "Metan"}));
    EXPECT_EQ(dir_.Read(kListPath), content);
    // A refused edit does not set the flag.
    EXPECT_EQ(ListChangedFlag, 0);
  }
  StringListModel list = Start(editor, content, 0);
  // keyFieldText holds the key after the backslash rule, " x", even though the check refused this
  // edit.
  EXPECT_EQ(editor.Apply(Op::After, RecordFields("\\x", "bad"), list).keyFieldText, " x");
}

// Delete on an empty list does nothing; with entries but none selected it says a selection is missing.
TEST_F(RecordListEditorTest, DeleteWithoutEntryOrSelectionOnlySetsTheFlag) {
  const RecordListEditor editor(LineListConfig(), dir_.path());
  for (const auto& [content, selected] : {std::pair<std::string, int>{"", -1}, {"a\nb\n", -1}}) {
    StringListModel list = Start(editor, content, selected);
    ListChangedFlag = 0;
    const ListEditResult result = editor.Apply(Op::Delete, {}, list);
    // An empty list makes Delete a silent Done; entries without a selection give SelectionMissing.
    EXPECT_EQ(result.outcome, content.empty() ? ListEditOutcome::Done : ListEditOutcome::SelectionMissing);
    EXPECT_EQ(result.message, content.empty() ? ""
                                              : "LISTETILF\xD8RINGSFEIL\n\nEtt listeelement m\xE5 v\xE6re merket\n"
                                                "ved listetilf\xF8yning!");
    // Both set the flag, although neither wrote to the file.
    EXPECT_EQ(ListChangedFlag, 1);
    EXPECT_EQ(dir_.Read(kListPath), content);
    EXPECT_EQ(list.Count(), content.empty() ? 0 : 2);
  }
  RecordListEditorConfig quiet = LineListConfig();
  // With setsListChangedFlag false, a successful Delete leaves the flag untouched.
  quiet.setsListChangedFlag = false;
  StringListModel list = Start(RecordListEditor(quiet, dir_.path()), "a\n", 0);
  ListChangedFlag = 0;
  RecordListEditor(quiet, dir_.path()).Apply(Op::Delete, {}, list);
  EXPECT_EQ(ListChangedFlag, 0);
}

// The write hook below is a captureless lambda, so the errno it reports is read from this global,
// which is set for each reason.
int failingWriteReason = 0;

TEST_F(RecordListEditorTest, FailedRewriteKeepsTheOldFileReloadsTheListAndSaysWhy) {
  RecordListEditorConfig failing = LineListConfig();
  // Every write fails with -1 and the chosen errno, so each rewrite fails before it can change the
  // file.
  failing.write = [](int, const void*, std::size_t) -> ssize_t {
    errno = failingWriteReason;
    return -1;
  };
  const RecordListEditor editor(failing, dir_.path());
  const struct {
    int reason;
    const char* english;
    const char* norwegian;
  } reasons[] = {
      {ENOSPC, "The disk is full.", "Disken er full."},
      {EACCES, "Permission denied.", "Ingen tilgang."},
      {EROFS, "The file system is read-only.", "Filsystemet er skrivebeskyttet."},
  };
  for (const auto& reason : reasons) {
    failingWriteReason = reason.reason;
    for (const Op op : {Op::Before, Op::Delete}) {
      for (const int language : {47, 44}) {
        LanguageCode = language;
        StringListModel list = Start(editor, "a\nb\n", 1);
        const ListEditResult result = editor.Apply(op, {"x"}, list);
        EXPECT_EQ(result.outcome, ListEditOutcome::WriteFailed);
        // The message names the slash path and ends with the text for the errno in the current
        // language: ENOSPC, EACCES and EROFS each have their own.
        EXPECT_EQ(result.message, language == 44 ? "WRITE ERROR\n\nThe file could not be updated:\n"
                                                   "dats/datfiles/atomdata/balequ.dat\n\nThe old file is kept.\n\n" +
                                                       std::string(reason.english)
                                                 : "SKRIVEFEIL\n\nFilen kunne ikke oppdateres:\n"
                                                   "dats/datfiles/atomdata/balequ.dat\n\nDen gamle filen er beholdt.\n\n" +
                                                       std::string(reason.norwegian));
        // The old file keeps its bytes, and the list is read back from it, so no added or deleted
        // entry remains in it.
        EXPECT_EQ(dir_.Read(kListPath), "a\nb\n");
        EXPECT_EQ(list.Entries(), (Lines{"a", "b"}));
        EXPECT_EQ(list.SelectedIndex(), 1);  // the entry chosen: the next press changes it
      }
    }
  }
  // Exactly one entry in the folder after every failure: no failed rewrite leaves another file
  // beside the list.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path() / "dats/datfiles/atomdata"), fs::directory_iterator()),
            1);
}

// Lines the edit did not touch keep their bytes, whether they are long lines read in pieces, lines
// ended by a lone CR, CR LF or nothing, or the text after the last separator. New lines end like
// the file's lines (CR LF in a CR LF file). An open last line gets a line end before anything is
// added after it, and a record file without a closing separator gains one.
TEST_F(RecordListEditorTest, EntriesTheEditDidNotChangeKeepTheirBytes) {
  const std::string l253(253, 'q');
  const std::string l300(300, 'r');
  const std::string vann = "\\ first\r\n\r\nVann\r\n\r\n\r\n\r\nH2O\r\n";
  const struct {
    const char* what;
    bool records;
    std::string before;
    Op op;
    int selected;
    std::string added;
    std::string after;
  } cases[] = {
      {"253-character line", false, l253 + "\nb\n", Op::After, 1, "c", l253 + "\nb\nc\n"},
      {"300-character line", false, l300 + "\nb\n", Op::Before, 1, "c", l300 + "\nc\nb\n"},
      {"line after a long line replaced", false, l300 + "\nb\n", Op::Replace, 1, "k", l300 + "\nk\n"},
      {"253-character last line without a line end", false, "a\n" + l253, Op::After, 1, "c",
       "a\n" + l253 + "\nc\n"},
      {"lone CR ends the file", false, "a\nb\r", Op::Before, 0, "x", "x\na\nb\r"},
      {"lone CR ends the file, line added after it", false, "a\nb\r", Op::After, 1, "c", "a\nb\r\r\nc\n"},
      {"line cut after a CR kept whole", false, std::string(252, 's') + "\rX\n\n", Op::Delete, 1, "",
       std::string(252, 's') + "\rX\n"},
      {"unterminated last line", false, "a\nb", Op::After, 1, "c", "a\nb\nc\n"},
      {"CR LF file", false, "a\r\nb\r\n", Op::Delete, 0, "", "b\r\n"},
      {"CR LF file, new line", false, "a\r\nb\r\n", Op::After, 1, "c", "a\r\nb\r\nc\r\n"},
      {"record file, CR LF, no closing separator", true, vann + "\\\n\nMetan\n\n\n\nCH4\n", Op::Delete, 1, "",
       vann + "\\\r\n"},
      {"record with a long line", true, "\\\n\n" + l300 + "\n\\\n\nB\n\\ end\n", Op::Delete, 1, "",
       "\\\n\n" + l300 + "\n\\ end\n"},
      {"record added after an open last line", true, "\\\n\nA", Op::After, 0, "B",
       "\\\n\nA\n\\\n\nB\n\n\n\nB\n\n\n\n\\\n"},
      {"lines after the last separator stay last", true, "\\\n\nA\n\\\nleft over\n", Op::After, 0, "B",
       "\\\n\nA\n\\\n\nB\n\n\n\nB\n\n\n\n\\\nleft over\n"},
      {"lines after the last separator, the record before them replaced", true, "\\\n\nA\n\\\nleft over",
       Op::Replace, 0, "B", "\\\n\nB\n\n\n\nB\n\n\n\n\\\nleft over"},
  };
  for (const auto& c : cases) {
    const RecordListEditor editor(c.records ? NamedFormulaConfig() : LineListConfig(), dir_.path());
    StringListModel list = Start(editor, c.before, c.selected);
    const Lines fields = c.records ? RecordFields(c.added, c.added) : Lines{c.added};
    EXPECT_EQ(editor.Apply(c.op, fields, list).outcome, ListEditOutcome::Done) << c.what;
    EXPECT_EQ(dir_.Read(kListPath), c.after) << c.what;
    StringListModel reloaded;
    editor.Load(reloaded);
    // After every edit, the list equals what a fresh Load of the new file shows.
    EXPECT_EQ(reloaded.Entries(), list.Entries()) << c.what;
  }
}

TEST_F(RecordListEditorTest, FolderInTheFilesPlaceIsNeverReplaced) {
  const RecordListEditor editor(LineListConfig(), dir_.path());
  fs::create_directories(editor.FilePath());  // a folder in the file's place
  StringListModel list;
  editor.Load(list);
  // A folder at the file's path is reported as a failed write, never removed, and the list stays
  // empty.
  EXPECT_EQ(editor.Apply(Op::Before, {"H2+O2>H2O"}, list).outcome, ListEditOutcome::WriteFailed);
  EXPECT_TRUE(fs::is_directory(editor.FilePath()));
  EXPECT_EQ(list.Count(), 0);
}

// A FIFO, which a plain open for reading would wait on, a link to a device, and a file one byte
// over kDataFileByteLimit all load as an empty list. The save is refused with a reason at the end
// of the message, and the entry at the path keeps its kind.
TEST_F(RecordListEditorTest, HostileEntriesInTheFilesPlaceAreNeitherWaitedForNorReplaced) {
  const RecordListEditor editor(LineListConfig(), dir_.path());
  const fs::path path = editor.FilePath();
  const struct {
    const char* what;
    std::function<void()> make;
    const char* reason;
    fs::file_type kind;
  } cases[] = {
      {"FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }, "Det er ikke en vanlig fil.", fs::file_type::fifo},
      {"link to a device", [&] { fs::create_symlink("/dev/zero", path); }, "Det er ikke en vanlig fil.",
       fs::file_type::symlink},
      {"huge file", [&] { fs::resize_file(dir_.Write(kListPath, "a\n"), kDataFileByteLimit + 1); },
       "Filen er for stor.", fs::file_type::regular},
  };
  for (const auto& c : cases) {
    c.make();
    StringListModel list;
    editor.Load(list);
    EXPECT_EQ(list.Count(), 0) << c.what;
    const ListEditResult result = editor.Apply(Op::Before, {"H2+O2>H2O"}, list);
    EXPECT_EQ(result.outcome, ListEditOutcome::WriteFailed) << c.what;
    EXPECT_TRUE(result.message.ends_with(c.reason)) << c.what << ": " << result.message;
    // symlink_status looks at the link itself, so the link case checks that the link was not
    // replaced, not what it points to.
    EXPECT_EQ(fs::symlink_status(path).type(), c.kind) << c.what;
    // Cleared so the next case can make its own entry at the same path.
    fs::remove(path);
  }
}

// Read-only data shows its entries; only the save is refused, with its reason.
TEST_F(RecordListEditorTest, WriteProtectedFileIsNeverReplaced) {
  const RecordListEditor editor(LineListConfig(), dir_.path());
  dir_.Write(kListPath, "a\nb\n");
  fs::permissions(editor.FilePath(), fs::perms::owner_read);
  // The lambda runs where file permissions take effect; its return codes tell which step failed.
  const int code = RunWithoutPermissionOverride([&] {
    StringListModel list;
    editor.Load(list);
    const ListEditResult result = editor.Apply(Op::Before, {"H2+O2>H2O"}, list);
    // The file can be read but not written, so the save fails with the same Norwegian reason a
    // write failing with EACCES gives.
    if (result.outcome != ListEditOutcome::WriteFailed || !result.message.ends_with("\n\nIngen tilgang.")) return 1;
    return list.Entries() == Lines{"a", "b"} ? 0 : 2;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(dir_.Read(kListPath), "a\nb\n");
}

// A line the reader takes in pieces is one entry, listed by its first piece: never replaced in part, deleted whole.
TEST_F(RecordListEditorTest, OverLongLinesAreOneEntry) {
  // The 300-character line reaches the list as its first piece of 253 characters, the most one
  // piece holds with the reader's buffer of 254.
  const RecordListEditor editor(LineListConfig(), dir_.path());
  const std::string content = "a\n" + std::string(300, 'q') + "\nb\n";
  StringListModel list = Start(editor, content, 1);
  EXPECT_EQ(list.Entries(), (Lines{"a", std::string(253, 'q'), "b"}));
  const ListEditResult replaced = editor.Apply(Op::Replace, {"k"}, list);
  EXPECT_EQ(replaced.outcome, ListEditOutcome::CheckFailed);
  EXPECT_EQ(replaced.message, editor.CutLineMessage(1));
  EXPECT_TRUE(replaced.message.starts_with("FOR LANG LINJE\n\nLinje 2 i")) << replaced.message;
  EXPECT_EQ(dir_.Read(kListPath), content);
  // Delete removes the whole line, all 300 characters and its line end, not just the listed piece.
  ASSERT_EQ(editor.Apply(Op::Delete, {}, list).outcome, ListEditOutcome::Done);
  EXPECT_EQ(dir_.Read(kListPath), "a\nb\n");
  EXPECT_EQ(list.Entries(), (Lines{"a", "b"}));
}

// shown and edited are two lists of one file. Reloading does nothing while the flag is 0 and keeps
// the selection. After the Replace in edited, it reads "a, c", selects 0 and clears the flag.
TEST_F(RecordListEditorTest, ShowingDialogReloadsOnlyAfterAChange) {
  const RecordListEditor editor(LineListConfig(), dir_.path());
  StringListModel shown = Start(editor, "a\nb\n", 1);
  StringListModel edited = Start(editor, "a\nb\n", 1);
  ListChangedFlag = 0;
  EXPECT_FALSE(ReloadIfListChanged(editor, shown));
  EXPECT_EQ(shown.SelectedIndex(), 1);
  editor.Apply(Op::Replace, {"c"}, edited);
  EXPECT_TRUE(ReloadIfListChanged(editor, shown));
  EXPECT_EQ(shown.Entries(), (Lines{"a", "c"}));
  EXPECT_EQ(shown.SelectedIndex(), 0);
  EXPECT_EQ(ListChangedFlag, 0);
}

// Two editors on one file, as two programs on one data folder: A's list was filled before B changed the file.
// A's edit changes the entry A chose, found by its bytes, or nothing when it is gone.
TEST_F(RecordListEditorTest, AnEditAfterAnotherProgramsSaveChangesTheChosenEntryOrNothing) {
  // Example: A selects b (1); B adds x in front, giving x a b c; A's Delete finds b by its bytes
  // at index 2, writes x a c and selects 2. When A's entry was deleted or replaced, even an
  // insertion next to it writes nothing: the list is reloaded with no selection and the
  // ChangedElsewhere message.
  const struct {
    const char* what;
    int aSelects;
    Op bDoes;
    int bSelects;
    Op aDoes;
    Lines file;  // after both
    ListEditOutcome outcome;
    int aSelectedAfter;
  } cases[] = {
      {"B adds in front, A deletes", 1, Op::Before, 0, Op::Delete, {"x", "a", "c"}, ListEditOutcome::Done, 2},
      {"B adds in front, A replaces", 1, Op::Before, 0, Op::Replace, {"x", "a", "k", "c"}, ListEditOutcome::Done, 2},
      {"B adds in front, A adds after", 1, Op::Before, 0, Op::After, {"x", "a", "b", "k", "c"},
       ListEditOutcome::Done, 3},
      {"both add at one place", 0, Op::After, 0, Op::After, {"a", "k", "x", "b", "c"}, ListEditOutcome::Done, 1},
      {"B deletes in front, A deletes", 2, Op::Delete, 0, Op::Delete, {"b"}, ListEditOutcome::Done, 0},
      {"B deletes A's entry, A deletes", 1, Op::Delete, 1, Op::Delete, {"a", "c"},
       ListEditOutcome::ChangedElsewhere,-1},
      {"B deletes A's entry, A replaces", 1, Op::Delete, 1, Op::Replace, {"a", "c"},
       ListEditOutcome::ChangedElsewhere,-1},
      {"B replaces A's entry, A adds before", 1, Op::Replace, 1, Op::Before, {"a", "x", "c"},
       ListEditOutcome::ChangedElsewhere,-1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Two editors on one folder, each with its own list, so B's save happens after A's list was
    // filled.
    const RecordListEditor a(LineListConfig(), dir_.path()), b(LineListConfig(), dir_.path());
    StringListModel aList = Start(a, "a\nb\nc\n", c.aSelects);
    StringListModel bList;
    b.Load(bList);
    bList.Select(c.bSelects);
    ASSERT_EQ(b.Apply(c.bDoes, {"x"}, bList).outcome, ListEditOutcome::Done);
    const ListEditResult result = a.Apply(c.aDoes, {"k"}, aList);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(LoadListFile(a.FilePath()), c.file);
    EXPECT_EQ(aList.Entries(), c.file);  // A's list shows the file as it is now
    EXPECT_EQ(aList.SelectedIndex(), c.aSelectedAfter);
    if (c.outcome == ListEditOutcome::ChangedElsewhere) {
      EXPECT_EQ(result.message,
                "FILEN ER ENDRET\n\nFilen ble endret et annet sted:\ndats/datfiles/atomdata/balequ.dat\n\n"
                "Oppf\xF8ringen finnes ikke lenger. Ingenting ble skrevet;\nlisten er lest p\xE5 nytt.");
    }
  }
}

// The same on a record file, entries found by their whole record: equal keys with other lines are other records.
TEST_F(RecordListEditorTest, RecordsAreFoundByTheirBytesNotTheirKeys) {
  // B changes only Metan's formula to CH3, so A's Delete of Metan finds the key but not A's bytes:
  // EntryChanged, nothing deleted, and the selection stays on that record. A's later Replace of
  // Vann still finds Vann by its bytes, after B inserted Is in front of Metan.
  const RecordListEditor a(NamedFormulaConfig(), dir_.path()), b(NamedFormulaConfig(), dir_.path());
  const std::string vann = "\\" + Record("Vann", "H2O"), metan = "\\" + Record("Metan", "CH4");
  StringListModel aList = Start(a, vann + metan + "\\\n", 1);
  StringListModel bList;
  b.Load(bList);
  bList.Select(1);
  ASSERT_EQ(b.Apply(Op::Replace, RecordFields("Metan", "CH3"), bList).outcome, ListEditOutcome::Done);
  EXPECT_EQ(a.Apply(Op::Delete, {}, aList).outcome, ListEditOutcome::EntryChanged);
  EXPECT_EQ(aList.SelectedIndex(), 1);  // the changed record, shown afresh by the dialog
  EXPECT_EQ(dir_.Read(kListPath), vann + "\\" + Record("Metan", "CH3") + "\\\n");
  aList.Select(0);
  ASSERT_EQ(b.Apply(Op::Before, RecordFields("Is", "H2O"), bList).outcome, ListEditOutcome::Done);
  ASSERT_EQ(a.Apply(Op::Replace, RecordFields("Tungtvann", "D2O"), aList).outcome, ListEditOutcome::Done);
  EXPECT_EQ(LoadRecordKeys(a.FilePath(), 2), (Lines{"Tungtvann", "Is", "Metan"}));
  EXPECT_EQ(aList.Entries(), (Lines{"Tungtvann", "Is", "Metan"}));
  EXPECT_EQ(aList.SelectedIndex(), 0);
}

// An over-large file is refused by its size: not a byte of it is read (17 MB took seconds per action).
TEST_F(RecordListEditorTest, AnOverLargeFileIsRefusedBeforeItIsRead) {
  const RecordListEditor editor(LineListConfig(), dir_.path());
  dir_.Write(kListPath, std::string(kDataFileByteLimit + (1 << 20), 'a'));
  // Reads the rchar count from /proc/self/io, the bytes this process has read so far, or -1 where
  // that file is missing or has no such field.
  const auto bytesRead = [] {
    std::ifstream io("/proc/self/io");
    std::string field;
    long long value = -1;
    while (io >> field >> value)
      if (field == "rchar:") return value;
    return -1LL;
  };
  if (bytesRead() < 0) GTEST_SKIP() << "no /proc/self/io";
  const long long before = bytesRead();
  StringListModel list;
  editor.Load(list);
  const ListEditResult result = editor.Apply(Op::Before, {"x"}, list);
  // The file is 1 MiB over the limit, yet Load and Apply together read less than 1 MiB, so the
  // size is checked before any reading.
  EXPECT_LT(bytesRead() - before, 1 << 20);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_TRUE(result.message.ends_with("Filen er for stor.")) << result.message;
}

// A file of more lines than a list may hold (a file of line feeds) is not listed and never rewritten; a file of
// as many is listed whole.
TEST_F(RecordListEditorTest, AFileOfMoreLinesThanAListMayHoldIsRefusedByItsCount) {
  const RecordListEditor editor(LineListConfig(), dir_.path());
  // Each line feed ends one empty line, so this file has one line more than a list may hold.
  const std::string tooMany(kListFilePieceLimit + 1, '\n');
  dir_.Write(kListPath, tooMany);
  StringListModel list;
  // Load reports the limit through its return value and lists nothing; the Apply that follows
  // refuses to write and says why.
  EXPECT_EQ(editor.Load(list), kTooManyPiecesError);
  EXPECT_EQ(list.Count(), 0);
  const ListEditResult result = editor.Apply(Op::Before, {"H2+O2>H2O"}, list);
  EXPECT_EQ(result.outcome, ListEditOutcome::WriteFailed);
  EXPECT_TRUE(result.message.ends_with("Filen har for mange linjer.")) << result.message;
  EXPECT_TRUE(dir_.Read(kListPath) == tooMany);  // no diff of 100,001 lines

  // One line feed fewer plus a last line with no line end gives exactly kListFilePieceLimit lines,
  // which are listed whole, the last line included.
  dir_.Write(kListPath, std::string(kListFilePieceLimit - 1, '\n') + "H2+O2>H2O");
  EXPECT_EQ(editor.Load(list), 0);
  EXPECT_EQ(static_cast<std::size_t>(list.Count()), kListFilePieceLimit);
  EXPECT_EQ(list.Text(list.Count() - 1), "H2+O2>H2O");
}

// A file that opens with a UTF-8 byte-order mark lists its first entry without it, and every edit writes what
// it writes to the file without the mark, the mark in front: when the first entry goes or another comes before
// it too.
TEST_F(RecordListEditorTest, AByteOrderMarkStaysAtTheStartWhateverAnEditMoves) {
  const std::string mark = "\xEF\xBB\xBF";
  const std::string records = "\\" + Record("Vann", "H2O") + "\\" + Record("Metan", "CH4") + "\\\n";
  const struct {
    const char* what;
    bool records;
    std::string before;
    Op op;
    int selected;
  } cases[] = {
      {"before the first", false, "a\nb\n", Op::Before, 0},
      {"after the first", false, "a\nb\n", Op::After, 0},
      {"first replaced", false, "a\nb\n", Op::Replace, 0},
      {"first deleted", false, "a\nb\n", Op::Delete, 0},
      {"only deleted", false, "a\n", Op::Delete, 0},
      {"CR LF, first deleted", false, "a\r\nb\r\n", Op::Delete, 0},
      {"unterminated only line replaced", false, "a", Op::Replace, 0},
      {"into a file of the mark alone", false, "", Op::Before, -1},
      {"record before the first", true, records, Op::Before, 0},
      {"record after the first", true, records, Op::After, 0},
      {"first record replaced", true, records, Op::Replace, 0},
      {"first record deleted", true, records, Op::Delete, 0},
      {"only record deleted", true, "\\" + Record("Vann", "H2O") + "\\\n", Op::Delete, 0},
      {"record into a file of the mark alone", true, "", Op::After, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const RecordListEditor editor(c.records ? NamedFormulaConfig() : LineListConfig(), dir_.path());
    const Lines fields = c.records ? RecordFields("Is", "H2O") : Lines{"x"};
    // Each case runs twice: first without the mark, keeping the bytes written, then with the mark
    // in front. The file must be the mark followed by those same bytes, and the list and selection
    // must match. Selection -1 covers a file holding only the mark, where the first entry needs no
    // selection.
    StringListModel plain = Start(editor, c.before, c.selected);
    ASSERT_EQ(editor.Apply(c.op, fields, plain).outcome, ListEditOutcome::Done);
    const std::string written = dir_.Read(kListPath);

    StringListModel marked = Start(editor, mark + c.before, c.selected);
    ASSERT_EQ(editor.Apply(c.op, fields, marked).outcome, ListEditOutcome::Done);
    EXPECT_EQ(dir_.Read(kListPath), mark + written);
    EXPECT_EQ(marked.Entries(), plain.Entries());
    EXPECT_EQ(marked.SelectedIndex(), plain.SelectedIndex());
  }
}
