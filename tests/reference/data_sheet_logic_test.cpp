// The data sheet's sections joined and split, symbol-list codes, and the quick-edit phrases and lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp1252_literal.h"
#include "reference/data_sheet_logic.h"
#include "reference/quick_edit_logic.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(DataSheetSections, StoreJoinsTenSectionsAndReplacesBars) {
  DataSheetSections sections = DataSheetTemplate();
  StoredDataSheet stored = StoreDataSheet(sections);
  EXPECT_EQ(stored.buffer, "|||GENERELT> ØYE> SVELGING> INNÅNDING> HUDKONTAKT>||ØYE> SVELGING> INNÅNDING> "
                           "HUDKONTAKT>|||AVFALLSGRUPPE> SPILL/SØL>||"_cp);
  EXPECT_EQ(stored.flags, 0);
  sections = {};
  sections[1] = "a|b";
  stored = StoreDataSheet(sections);
  EXPECT_EQ(stored.buffer, "|a#b|||||||||");
  EXPECT_EQ(stored.flags, kSheetBarReplaced);
}

// The store keeps the user's text whole and notes what does not fit; the fit for the save empties it and
// keeps the later sections that still fit. Empty sections past the count leave nothing out.
TEST(DataSheetSections, TextThatWouldOverflowIsNotedAndLeftOutOnlyByTheFit) {
  DataSheetSections sections;
  sections[0] = std::string(2000, 'a');
  sections[1] = std::string(1000, 'b') + "\r\n" + std::string(985, 'b');  // reaches 3990 only by its LF
  sections[2] = "kept";
  const StoredDataSheet stored = StoreDataSheet(sections);
  EXPECT_EQ(stored.flags, kSheetSectionDropped);
  EXPECT_EQ(stored.dropped, std::vector<int>{1});
  EXPECT_TRUE(stored.buffer == sections[0] + "|" + sections[1] + "|kept||||||||");
  const StoredDataSheet fitted = FitDataSheet(stored.buffer);
  EXPECT_EQ(fitted.flags, kSheetSectionDropped);
  EXPECT_TRUE(fitted.buffer == sections[0] + "||kept||||||||");
  EXPECT_TRUE(DataSheetToStore(stored.buffer, kSheetSectionDropped) == fitted.buffer);
  EXPECT_TRUE(DataSheetToStore(stored.buffer, kSheetBarReplaced) == stored.buffer);

  sections = {};
  sections[0] = std::string(2000, 'a');
  sections[1] = std::string(1980, 'b');  // the tenth '|' brings the count to 3990
  for (const StoredDataSheet& sheet : {StoreDataSheet(sections), FitDataSheet(StoreDataSheet(sections).buffer)}) {
    EXPECT_EQ(sheet.flags, 0);
    EXPECT_TRUE(sheet.dropped.empty());
    EXPECT_TRUE(sheet.buffer == sections[0] + "|" + sections[1] + "|||||||||");
  }
}

TEST(DataSheetSections, LoadSplitsAtBarsAndEmptiesWhatIsMissing) {
  struct Case {
    const char* buffer;
    int section;
    const char* text;
  };
  const Case cases[] = {
      {"a|b\r\nc|", 1, "b\r\nc"}, {"a|b", 1, "b"}, {"a|b", 5, ""}, {"   ", 0, ""}, {"", 9, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(LoadDataSheet(c.buffer)[c.section], c.text) << c.buffer;
}

TEST(SymbolLists, CodesStandBeforeADashInTheSecondOrThirdPlace) {
  struct Case {
    const char* entry;
    const char* code;
    const char* stored;
  };
  const Case cases[] = {
      {"T+-Meget giftig", "T+", "Tx"}, {"T-Giftig", "T", "T"}, {"Xn-Helseskadelig", "Xn", "Xn"},
      {"F+-Ekstremt brannfarlig", "F+", "Fx"}, {"Giftig", "", ""}, {"ABC-x", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SymbolCode(c.entry), c.code) << c.entry;
    EXPECT_EQ(StoredHazardCode(SymbolCode(c.entry), true), c.stored) << c.entry;
  }
  EXPECT_EQ(StoredHazardCode("T+", false), "T+");
}

TEST(QuickEdit, SelectedPhrasesJoinInListOrderWithinTheLimit) {
  EXPECT_EQ(ComposePhrases({"R1. ", "R3. "}).text, "R1. R3. ");
  const ComposedPhrases long_ = ComposePhrases({std::string(3000, 'a'), std::string(1000, 'b'), "c"});
  EXPECT_TRUE(long_.overflow);
  EXPECT_EQ(long_.text, std::string(3000, 'a') + "c");
  std::string section(3990, 'x');
  EXPECT_TRUE(AppendToSection(section, "12345"));
  EXPECT_FALSE(AppendToSection(section, "1"));
}

TEST(QuickEdit, PhraseListsAreReadAndEditedByLine) {
  TempDir home;
  home.Write("dats/datfiles/fastedit/rsetn.dat", "R1 a. \r\nR2 b. \n");
  PhraseListFile list(home.path(), "rsetn.dat");
  EXPECT_EQ(list.Load(), (std::vector<std::string>{"R1 a. ", "R2 b. "}));
  EXPECT_EQ(list.Delete({0}).phrases, (std::vector<std::string>{"R2 b. "}));
  EXPECT_EQ(list.Add({0}, true, "R3 c. ").phrases, (std::vector<std::string>{"R2 b. ", "R3 c. "}));
  EXPECT_EQ(home.Read("dats/datfiles/fastedit/rsetn.dat"), "R2 b. \nR3 c. \n");  // the line end of the file
  EXPECT_TRUE(PhraseListFile(home.path(), "absent.dat").Load().empty());
}

}  // namespace
