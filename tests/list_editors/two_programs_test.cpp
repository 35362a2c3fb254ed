// Two programs on one data folder: a list or record editor whose list was filled before the other program
// saved changes the entry the user chose, or nothing, in every editor; the redox data example through two
// real program instances, this test's and a trebin-script process.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "chemcore/record_list_editor.h"
#include "solution/electrochemistry_run_functions.h"
#include "solution/redox_data_logic.h"
#include "tests/list_editors/every_list_editor.h"
#include "tests/support/dialog_fixture.h"
#include "tests/support/second_program.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using Op = ListEditorOperation;

namespace {

// Entries "k0".."k4" (or `keys`) in the editor's layout, each record with its key on the key line.
std::string FiveEntries(const RecordListEditorConfig& config, const Lines& keys = {"k0", "k1", "k2", "k3", "k4"}) {
  std::string text;
  if (config.layout == ListFileLayout::RecordFile) text = "\\\n";
  for (const std::string& key : keys) {
    if (config.layout == ListFileLayout::LineList) {
      text += key + "\n";
      continue;
    }
    for (int line = 1; line <= config.recordLines; ++line) text += (line == config.keyLine ? key : "x") + "\n";
    text += "\\\n";
  }
  return text;
}

// Fields for the editor with `key` on its key line and "1" on every other.
Lines FieldsWithKey(const RecordListEditorConfig& config, const std::string& key) {
  const bool lineList = config.layout == ListFileLayout::LineList;
  Lines lines(lineList ? 1 : static_cast<std::size_t>(config.recordLines), "1");
  lines[lineList ? 0 : static_cast<std::size_t>(config.keyLine) - 1] = key;
  return lines;
}

// The keys of the editor's file, in file order.
Lines StoredKeys(const RecordListEditor& editor, const RecordListEditorConfig& config) {
  if (config.layout == ListFileLayout::LineList) return LoadListFile(editor.FilePath());
  return LoadRecordKeys(editor.FilePath(), config.keyLine, config.bufferSize);
}

class ListEditorsTwoPrograms : public ::testing::Test {
 protected:
  // Five entries in the file and in `mine`'s list, k2 chosen there; then another program deletes entry `index`.
  void OtherDeletesWhileMineChoosesK2(const RecordListEditorConfig& config, const RecordListEditor& mine,
                                      StringListModel& myList, int index) {
    const RecordListEditor other(config, home_.path());
    fs::create_directories(mine.FilePath().parent_path());
    std::ofstream(mine.FilePath(), std::ios::binary | std::ios::trunc) << FiveEntries(config);
    StringListModel otherList;
    mine.Load(myList);
    myList.Select(2);
    other.Load(otherList);
    otherList.Select(index);
    ASSERT_EQ(other.Apply(Op::Delete, {}, otherList).outcome, ListEditOutcome::Done);
  }

  TempDir home_;
};

TEST_F(ListEditorsTwoPrograms, EveryEditorDeletesTheChosenEntryOrNothing) {
  const struct {
    const char* what;
    int otherDeletes;  // the entry the other program deletes while A's list shows k2 selected
    Lines keys;        // the file after A's Delete
    ListEditOutcome outcome;
  } cases[] = {
      {"the other deletes in front", 0, {"k1", "k3", "k4"}, ListEditOutcome::Done},
      {"the other deletes the chosen one", 2, {"k0", "k1", "k3", "k4"}, ListEditOutcome::ChangedElsewhere},
  };
  for (const NamedListEditor& editor : EveryListEditor()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(editor.name) + ": " + c.what);
      const RecordListEditor mine(editor.config, home_.path());
      StringListModel myList;
      ASSERT_NO_FATAL_FAILURE(OtherDeletesWhileMineChoosesK2(editor.config, mine, myList, c.otherDeletes));
      EXPECT_EQ(mine.Apply(Op::Delete, {}, myList).outcome, c.outcome);
      EXPECT_EQ(StoredKeys(mine, editor.config), c.keys);
      EXPECT_EQ(myList.Entries(), c.keys);
    }
  }
}

// Of two entries with the same bytes, the one chosen is the one deleted or replaced after the other program
// stored an entry in front of both.
TEST_F(ListEditorsTwoPrograms, EveryEditorChangesTheChosenOneOfTwoEqualEntries) {
  for (NamedListEditor editor : EveryListEditor()) {
    for (const Op op : {Op::Delete, Op::Replace}) {
      SCOPED_TRACE(std::string(editor.name) + (op == Op::Delete ? ": delete" : ": replace"));
      editor.config.check = nullptr;
      const RecordListEditor mine(editor.config, home_.path()), other(editor.config, home_.path());
      fs::create_directories(mine.FilePath().parent_path());
      std::ofstream(mine.FilePath(), std::ios::binary | std::ios::trunc)
          << FiveEntries(editor.config, {"k0", "k1", "k0", "k3", "k4"});
      StringListModel myList, otherList;
      mine.Load(myList);
      myList.Select(2);
      other.Load(otherList);
      otherList.Select(0);
      ASSERT_EQ(other.Apply(Op::Before, FieldsWithKey(editor.config, "nytt"), otherList).outcome,
                ListEditOutcome::Done);
      EXPECT_EQ(mine.Apply(op, FieldsWithKey(editor.config, "k2"), myList).outcome, ListEditOutcome::Done);
      const Lines expected = op == Op::Delete ? Lines{"nytt", "k0", "k1", "k3", "k4"}
                                              : Lines{"nytt", "k0", "k1", "k2", "k3", "k4"};
      EXPECT_EQ(StoredKeys(mine, editor.config), expected);
    }
  }
}

// Replace keeps the lines without a field from the record chosen, after the other program stored an entry in
// front of it: record i holds "held i-N" on each such line N.
TEST_F(ListEditorsTwoPrograms, ReplaceKeepsTheChosenRecordsLinesWithoutFieldAfterEntriesMoved) {
  for (NamedListEditor editor : EveryListEditor()) {
    const auto& lengths = editor.config.storedLengths;
    if (editor.config.layout != ListFileLayout::RecordFile || std::ranges::count(lengths, 0u) == 0) continue;
    SCOPED_TRACE(editor.name);
    editor.config.check = nullptr;
    const RecordListEditor mine(editor.config, home_.path()), other(editor.config, home_.path());
    const auto held = [&](int record, std::size_t line) {
      return line < lengths.size() && lengths[line] == 0 ? "held " + std::to_string(record) + "-" + std::to_string(line)
                                                         : std::string();
    };
    std::string file = "\\\n";
    for (int i = 0; i < 5; ++i) {
      for (std::size_t line = 0; line < static_cast<std::size_t>(editor.config.recordLines); ++line) {
        const bool key = static_cast<int>(line) + 1 == editor.config.keyLine;
        file += (key ? "k" + std::to_string(i) : held(i, line).empty() ? "x" : held(i, line)) + "\n";
      }
      file += "\\\n";
    }
    fs::create_directories(mine.FilePath().parent_path());
    std::ofstream(mine.FilePath(), std::ios::binary | std::ios::trunc) << file;
    StringListModel myList, otherList;
    mine.Load(myList);
    myList.Select(2);
    other.Load(otherList);
    otherList.Select(0);
    ASSERT_EQ(other.Apply(Op::Before, FieldsWithKey(editor.config, "nytt"), otherList).outcome,
              ListEditOutcome::Done);
    ASSERT_EQ(mine.Apply(Op::Replace, FieldsWithKey(editor.config, "k9"), myList).outcome, ListEditOutcome::Done);
    const auto replaced = mine.FindRecord("k9", editor.config.recordLines);
    ASSERT_TRUE(replaced);
    for (std::size_t line = 0; line < lengths.size(); ++line) {
      if (lengths[line] == 0) {
        EXPECT_EQ((*replaced)[line + 1], held(2, line)) << line + 1;
      }
    }
  }
}

// Both programs' lists were read before either stored "nytt"; the one that stores it second is refused, whatever
// its list shows. The editors' own field checks are left out: the fields are placeholders.
TEST_F(ListEditorsTwoPrograms, EveryEditorRefusesAKeyTheOtherProgramStoredMeanwhile) {
  for (NamedListEditor editor : EveryListEditor()) {
    SCOPED_TRACE(editor.name);
    editor.config.check = nullptr;
    const RecordListEditor mine(editor.config, home_.path()), other(editor.config, home_.path());
    fs::create_directories(mine.FilePath().parent_path());
    std::ofstream(mine.FilePath(), std::ios::binary | std::ios::trunc) << FiveEntries(editor.config);
    StringListModel myList, otherList;
    mine.Load(myList);
    myList.Select(2);
    other.Load(otherList);
    otherList.Select(0);
    ASSERT_EQ(other.Apply(Op::After, FieldsWithKey(editor.config, "nytt"), otherList).outcome,
              ListEditOutcome::Done);
    EXPECT_EQ(mine.Apply(Op::Before, FieldsWithKey(editor.config, "NYTT"), myList).outcome,
              ListEditOutcome::Duplicate);
    const Lines keys = StoredKeys(mine, editor.config);
    EXPECT_EQ(keys, (Lines{"k0", "nytt", "k1", "k2", "k3", "k4"}));
    EXPECT_EQ(myList.Entries(), keys);
    EXPECT_EQ(myList.SelectedIndex(), 3);  // k2, the entry chosen, not the other program's
  }
}

// A's user picks k2 after the other program deleted an entry: the record when it is still there, else a message,
// and the list shows the file with the entry the fields show selected, or none when the file has no such entry.
TEST_F(ListEditorsTwoPrograms, EveryEditorReportsAPickedEntryTheOtherProgramDeleted) {
  const struct {
    const char* what;
    int otherDeletes;
    std::string shownKey;  // the key the dialog's fields show
    bool found;
    Lines entries;  // A's list after the pick
    int selected;
  } cases[] = {
      {"the other deletes another entry", 0, "k3", true, {"k0", "k1", "k2", "k3", "k4"}, 2},
      {"the other deletes the picked one", 2, "k3", false, {"k0", "k1", "k3", "k4"}, 2},
      {"the fields show the picked one", 2, "k2", false, {"k0", "k1", "k3", "k4"}, -1},
  };
  for (const NamedListEditor& editor : EveryListEditor()) {
    if (editor.config.layout != ListFileLayout::RecordFile) continue;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(editor.name) + ": " + c.what);
      const RecordListEditor mine(editor.config, home_.path());
      StringListModel myList;
      ASSERT_NO_FATAL_FAILURE(OtherDeletesWhileMineChoosesK2(editor.config, mine, myList, c.otherDeletes));
      const RecordListEditor::Picked picked = mine.Pick(myList, editor.config.recordLines, c.shownKey);
      ASSERT_EQ(picked.lines.has_value(), c.found);
      if (c.found) {
        EXPECT_EQ((*picked.lines)[static_cast<std::size_t>(editor.config.keyLine)], "k2");
      }
      EXPECT_EQ(picked.message.empty(), c.found);
      EXPECT_EQ(myList.Entries(), c.entries);
      EXPECT_EQ(myList.SelectedIndex(), c.selected);
    }
  }
}

// The redox data example: A selects "Ce+4 + e- > Ce+3", B adds an entry before entry 0, A deletes. Once
// "H2O2 + 2H+ + 2e- > 2H2O" was gone instead.
class RedoxDataTwoPrograms : public ToolDialogTest {
 protected:
  static constexpr int kList = 10120, kDelete = 10144;
  static constexpr char kFile[] = "dats/datfiles/atomdata/redox.dat";

  void RunOtherProgram(const std::string& script) {
    const SecondProgramRun run = RunSecondProgram(Home().path(), script);
    ASSERT_EQ(run.status, 0) << run.output;
  }
  static std::string OpenRedoxData() {
    return "expect-window \"TREBIN\"\nmenu 4006\nexpect-window REDOKS\nclick 10293\nexpect-window REDOXDAT\n";
  }
  std::vector<std::string> Keys() { return LoadRecordKeys(Home().path() / kFile, 1); }
  static std::string ReadShipped() {
    std::ifstream in(SourceDir() / kFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(RedoxDataTwoPrograms, DeleteAfterTheOtherProgramSavedChangesTheChosenHalfCellOrNothing) {
  const std::string shipped = ReadShipped();
  const struct {
    const char* what;
    std::string otherScript;
    std::optional<std::string> message;
  } cases[] = {
      {"the other adds in front",
       "select 10120 0\ntype 10165 \"Zn+2 + 2e- > Zn\"\ntype 10192 \"-0.76\"\ntype 10191 \"25\"\nclick 10173\n",
       std::nullopt},
      {"the other deletes the chosen one", "select 10120 5\nclick 10144\n",
       "FILEN ER ENDRET\n\nFilen ble endret et annet sted:\ndats/datfiles/atomdata/redox.dat\n\nOppf\xF8ringen finnes "
       "ikke lenger. Ingenting ble skrevet;\nlisten er lest p\xE5 nytt."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteData(kFile, shipped);
    Open(&RunRedoxDataDialog);
    ClickListItem(kList, 5);
    ASSERT_EQ(ListItems(kList)[5], "Ce+4 + e- > Ce+3");
    RunOtherProgram(OpenRedoxData() + c.otherScript + "quit\n");
    const std::vector<std::string> before = Keys();
    Click(kDelete);
    EXPECT_EQ(TakeMessageBox(), c.message);
    const std::vector<std::string> keys = Keys();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "Ce+4 + e- > Ce+3"), 0);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "H2O2 + 2H+ + 2e- > 2H2O"), 1);
    EXPECT_EQ(keys.size(), c.message ? before.size() : before.size() - 1);
    EXPECT_EQ(ListItems(kList), keys);
    EXPECT_TRUE(Driver().PressKey("Escape"));
  }
}

TEST_F(RedoxDataTwoPrograms, AHalfCellTheOtherProgramAddedMeanwhileIsRefusedAsADuplicate) {
  WriteData(kFile, ReadShipped());
  Open(&RunRedoxDataDialog);
  ClickListItem(kList, 5);
  RunOtherProgram(OpenRedoxData() +
                  "select 10120 0\ntype 10165 \"Tc+2 + 2e- > Tc\"\ntype 10192 \"0.40\"\ntype 10191 \"25\"\n"
                  "click 10173\nquit\n");
  Type(10165, "Tc+2 + 2e- > Tc");
  Type(10192, "0.40");
  Type(10191, "25");
  Click(10173);
  EXPECT_EQ(TakeMessageBox(), "DUPLIKASJONSADVARSEL\n\nFors\xF8k p\xE5 \xE5 tilf\xF8re listen en ligning\nsom fra f\xF8r "
                              "befinner seg i listen!\n\n");
  const std::vector<std::string> keys = Keys();
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "Tc+2 + 2e- > Tc"), 1);
  EXPECT_EQ(ListItems(kList), keys);
}

}  // namespace
