// The editors' set-ups on the list-editor mechanism: a failed rewrite keeps the file, and the texts they store.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "chemcore/language.h"
#include "chemcore/record_files.h"
#include "chemcore/record_list_editor.h"
#include "reference/dictionary_entries_logic.h"
#include "reference/spectral_experiments_logic.h"
#include "reference/spectrum_reference_editors_logic.h"
#include "tests/support/temp_dir.h"

namespace {

ssize_t FailingWrite(int, const void*, std::size_t) {
  errno = ENOSPC;
  return -1;
}

TEST(SpectroscopyEditors, AFailedRewriteKeepsTheFileAndReloadsTheList) {
  struct Case {
    RecordListEditorConfig config;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {SpectralExperimentEditorConfig(), SpectralExperimentFields({"Ny", "CH4", "1", "16", "", "", ""})},
      {IrBandEditorConfig(kLanguageNorwegian), IrBandRecordFields("Ny", "", IrRanges{"1700", "1750"})},
      {MsFragmentEditorConfig(kLanguageEnglish), MsFragmentRecordFields("CH4", "16.0", "Ny")},
      {NmrShiftEditorConfig(kLanguageEnglish, 4), NmrShiftRecordFields("Ny", "", "1", {"20"})},
      {DictionaryEditorConfig(kLanguageNorwegian), DictionaryEntryFields("Ny", "tekst")},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.config.fileName);
    TempDir dir;
    const std::string original = "\\\nGammel\n\n\n\\\n";
    std::string relative = c.config.fileName;
    for (char& ch : relative) ch = ch == '\\' ? '/' : ch;
    dir.Write(relative, original);
    c.config.write = &FailingWrite;
    const RecordListEditor editor(c.config, dir.path());
    StringListModel list;
    editor.Load(list);
    for (const ListEditorOperation operation : {ListEditorOperation::After, ListEditorOperation::Delete}) {
      const ListEditResult result = editor.Apply(operation, c.fields, list);
      EXPECT_EQ(result.outcome, ListEditOutcome::WriteFailed);
      EXPECT_EQ(result.message.rfind("SKRIVEFEIL", 0) == 0 || result.message.rfind("WRITE ERROR", 0) == 0, true);
      EXPECT_EQ(dir.Read(relative), original);
      EXPECT_EQ(list.Entries(), std::vector<std::string>{"Gammel"});
    }
  }
}

TEST(SpectroscopyEditors, DictionaryTextsAreStoredOnOneLine) {
  struct Case {
    std::string typed;
    std::string stored;
  };
  const Case cases[] = {
      {"L1\r\nL2\r\nL3", "L1\aL2\aL3"},
      {"a\tb\x01" "c", "a\tbc"},
      {"\\x", " \\x"},
      {"\xE6\xF8\xE5", "\xE6\xF8\xE5"},
      {std::string(4000, 'x'), std::string(3996, 'x')},
  };
  for (const Case& c : cases) EXPECT_EQ(DictionaryStoredText(c.typed), c.stored) << c.typed.substr(0, 20);
  EXPECT_EQ(DictionaryShownText("a\ab"), "a\r\nb");
  // Past the limit, line breaks come back as bare line feeds.
  const std::string many(3990, '\a');
  const std::string shown = DictionaryShownText(many);
  EXPECT_EQ(shown.substr(0, 4), "\r\n\r\n");
  EXPECT_EQ(shown.substr(shown.size() - 2), "\n\n");
}

TEST(SpectroscopyEditors, FragmentMassesAreSummedInDouble) {
  EXPECT_EQ(CheckMsFormula("H[1]2O[16]+", kLanguageNorwegian).massText, "18.010016");  // 18.0100164
  // The shipped masses were summed from the isotope masses as written; the table holds them as floats, so a
  // sum differs from them by up to two in the last place.
  for (const char* file : {"nomsfrag.dat", "enmsfrag.dat"}) {
    const auto lines = ReadListFileLines(SourceDir() / "dats/datfiles/atomdata" / file);
    ASSERT_TRUE(lines) << file;
    const RecordFileContent content = SplitRecords(*lines);
    ASSERT_EQ(content.records.size(), 50u) << file;
    for (const FileRecord& record : content.records) {
      SCOPED_TRACE(RecordLine(record, 1));
      const MsFormulaCheck check = CheckMsFormula(RecordLine(record, 1), kLanguageNorwegian);
      ASSERT_EQ(check.message, "");
      EXPECT_NEAR(std::stod(check.massText), std::stod(RecordLine(record, 2)), 2.5e-6);
    }
  }
}

}  // namespace
