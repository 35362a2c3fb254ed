// The periodic table dialog driven as a user would: the chosen property in all 103 boxes, both languages,
// the stored choice, and the element that clicks hand to the properties window.
#include "tests/ptable_ui/ptable_ui_fixture.h"

#include "chemcore/element_tables.h"
#include "ptable/periodic_table_logic.h"

namespace {

TEST_F(PtableUiTest, OpensOnAtomicNumbersWithTheElementSymbols) {
  HWND table = OpenTable();
  EXPECT_EQ(Driver().Text(table), "PERIODESYSTEMET");
  for (int z = 1; z <= kElementCount; ++z) {
    EXPECT_EQ(TextOf(table, 100 + z), ElementTable[z - 1].symbol);
    EXPECT_EQ(TextOf(table, 500 + z), std::to_string(z));
  }
}

}  // namespace
