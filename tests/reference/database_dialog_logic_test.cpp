// The query the database dialog builds from its search fields, and its options brought into range.
#include <gtest/gtest.h>

#include "reference/database_dialog_logic.h"

namespace {

TEST(DatabaseSearchQuery, FieldsWithTextBecomeTermsInFieldOrder) {
  struct Case {
    SearchTexts texts;
    bool whole;
    int formulaMode;
    SearchQueryStatus status;
    const char* query;
  };
  const Case cases[] = {
      {{"etanol", "", "", "", "-114", ""}, false, 0, SearchQueryStatus::kOk, "s na\\etanol|fm\\-114  "},
      {{"", "64-17-5", "x", "C2H6O", "", "1"}, true, 2, SearchQueryStatus::kOk,
       "sk cas\\64-17-5|181\\x|qu\\C2H6O|mp\\1  "},
      {{"", "", "", "CH4", "", ""}, false, 1, SearchQueryStatus::kOk, "s sf\\CH4  "},
      {{"  ", "", "", "", "", ""}, false, 0, SearchQueryStatus::kNoSearchData, "s   "},
      {{"a|b", "", "", "", "", ""}, false, 0, SearchQueryStatus::kReservedCharacters, nullptr},
      {{"", "a\\b", "", "", "", ""}, false, 0, SearchQueryStatus::kReservedCharacters, nullptr},
      {{std::string(49, 'a'), "", "", "", "", ""}, false, 0, SearchQueryStatus::kTooLong, nullptr},
      {{std::string(48, 'a'), "", "", "", "", ""}, false, 0, SearchQueryStatus::kOk, nullptr},
  };
  for (const Case& c : cases) {
    const SearchQuery query = BuildSearchQuery(c.texts, c.whole, c.formulaMode, 1, 2);
    EXPECT_EQ(query.status, c.status) << c.texts[0] << c.texts[1];
    if (c.query) {
      EXPECT_EQ(query.text, c.query);
    }
  }
}

TEST(DatabaseDialogOptions, OutOfRangeSettingsTakeTheirDefaults) {
  const DatabaseDialogOptions odd = NormaliseDatabaseDialogOptions({7, 5, 9, -1, 3, 0, 0});
  EXPECT_EQ(odd.formulaSearchMode, 0);
  EXPECT_EQ(odd.noDeleteWarning, 0);
  EXPECT_EQ(odd.saveAfterRecord, 1);
  EXPECT_EQ(odd.wholeWordSearch, 0);
  EXPECT_EQ(odd.autoFormulaMass, 1);
  EXPECT_EQ(odd.property1, 1);
  EXPECT_EQ(odd.property2, 2);
  const DatabaseDialogOptions kept = NormaliseDatabaseDialogOptions({2, 1, 0, 1, 0, 8, 3});
  EXPECT_EQ(kept.formulaSearchMode, 2);
  EXPECT_EQ(kept.property1, 8);
  EXPECT_EQ(kept.property2, 3);
  EXPECT_EQ(NormaliseDatabaseDialogOptions({0, 0, 1, 0, 1, 4, 4}).property2, 2);
}

}  // namespace
