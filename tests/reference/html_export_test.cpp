// The HTML data sheet and technical page of a record, with hostile texts and page names.
#include <gtest/gtest.h>

#include "base/write_path.h"
#include "reference/html_export_logic.h"
#include "tests/support/planted_link.h"
#include "tests/support/temp_dir.h"

namespace {

ChemRecord Etanol() {
  ChemRecord record;
  record.slots[chem_slot::kName] = "ETANOL";
  record.slots[chem_slot::kFormula] = "CuSO4*5H2O";
  record.slots[chem_slot::kHealthHazard] = "T+";
  record.slots[chem_slot::kFireHazard] = "F";
  record.slots[54] = "-114";
  record.slots[191] = "24.5";
  return record;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(HtmlExport, FormulasGetSubscriptsAfterLettersAndBrackets) {
  struct Case {
    const char* formula;
    const char* html;
  };
  const Case cases[] = {
      {"Ca(OH)2", "Ca(OH)</BIG><SUB>2</SUB><BIG>"},
      {"H2SO4", "H</BIG><SUB>2</SUB><BIG>SO</BIG><SUB>4</SUB><BIG>"},
      {"2H2O", "2H</BIG><SUB>2</SUB><BIG>O"},
      {"Fe0.95O", "Fe</BIG><SUB>0.95</SUB><BIG>O"},
      {"A<b>", "A&lt;b&gt;"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormulaWithSubscripts(c.formula), c.html) << c.formula;
}

TEST(HtmlExport, PagesLinkEachOtherAndShowTheRecord) {
  TempDir home;
  ChemRecord record = Etanol();
  const std::string sheet = "|<script>||\xF8|||||||";
  EXPECT_TRUE(WriteHtmlDataSheet(record, sheet, "etanol", home.path()).empty());
  const std::string page = home.Read("dats/htmfiles/etanol.htm");
  const std::string technical = home.Read("dats/htmfiles/etanol1.htm");
  EXPECT_TRUE(Contains(page, "<A HREF=\"etanol1.htm\">Tekniske data</A>"));
  EXPECT_TRUE(Contains(technical, "<A HREF=\"etanol.htm\">Tilbake</A>"));
  EXPECT_TRUE(Contains(page, "CuSO</BIG><SUB>4</SUB><BIG>*5H</BIG><SUB>2</SUB><BIG>O"));
  EXPECT_TRUE(Contains(page, "<TD><IMG WIDTH=\"64\" HEIGHT=\"75\" SRC=\"htmutil/Tx.GIF\">"
                             "<IMG WIDTH=\"64\" HEIGHT=\"75\" SRC=\"htmutil/F.GIF\"></TD></TR><TR><TD><BIG>R.-setninger"));
  EXPECT_EQ(record.slots[chem_slot::kHealthHazard], "Tx");
  EXPECT_TRUE(Contains(page, "R.-setninger</BIG></TD><TD>&lt;script&gt;</TD>"));
  EXPECT_TRUE(Contains(page, "Helsefare</BIG></TD><TD>&#248;</TD>"));
  EXPECT_TRUE(Contains(technical, "<BIG>Smeltepunkt</BIG></TD><TD> -114 <sup>o</sup>C</TD>"));
  EXPECT_TRUE(Contains(technical, "<BIG>Relativ permittivitet</BIG></TD><TD></TD></TR>"));
  EXPECT_TRUE(Contains(technical, "<BIG>L&oslash;selighet (vann)</BIG></TD><TD></TD>"));
}

// A "dats" link another user planted in a shared data folder: no page and no folder is made where it leads.
TEST(HtmlExport, MakesNoFolderThroughAnotherUsersLink) {
  TempDir home, elsewhere;
  ASSERT_TRUE(PlantLink(elsewhere.path(), home.path() / "dats"));
  ChemRecord record = Etanol();
  const std::vector<HtmlPageFailure> failed = WriteHtmlDataSheet(record, "", "etanol", home.path());
  ASSERT_EQ(failed.size(), 2u);
  EXPECT_EQ(failed[0].reason, kForeignLinkError);
  EXPECT_FALSE(std::filesystem::exists(elsewhere.path() / "htmfiles"));
}

TEST(HtmlExport, HostileCodesAndShortSheetsPrintNothingWrong) {
  ChemRecord record = Etanol();
  record.slots[chem_slot::kHealthHazard] = "\"><x";
  record.slots[chem_slot::kEnvironmentHazard] = "N";
  record.slots[184] = "1 g/l";
  const std::string page = DataSheetPage(record, "only one section", "p");
  EXPECT_FALSE(Contains(page, "<x"));
  EXPECT_TRUE(Contains(page, "htmutil/N.GIF"));
  EXPECT_TRUE(Contains(page, "helsepersonell</BIG></TD><TD>only one section</TD>"));
  EXPECT_TRUE(Contains(page, "Annet</BIG></TD><TD></TD>"));
  EXPECT_TRUE(Contains(TechnicalPage(record, "p"), "1 g/l ved  <sup>o</sup>C"));
}

TEST(HtmlExport, OnlyShortPlainPageNamesAreAccepted) {
  struct Case {
    const char* name;
    bool valid;
  };
  const Case cases[] = {{"etanol", true}, {"a-b_C9", true}, {"abcdefg", true}, {"abcdefgh", false},
                        {"", false},      {"../../x", false}, {"a b", false},   {"a\"><x", false},
                        {"\xF8l", false}};
  for (const Case& c : cases) EXPECT_EQ(IsValidPageName(c.name), c.valid) << c.name;
}

}  // namespace
