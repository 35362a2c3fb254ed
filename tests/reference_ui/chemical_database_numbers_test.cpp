// The numbers of the chemical database dialog through the driver: the formula mass it computes, shown and
// stored in the record, and the search tolerance, held and shown so that it reads back as typed.
#include <filesystem>

#include "reference/chemical_database_run.h"
#include "reference/database_engine_logic.h"
#include "settings/settings.h"
#include "tests/reference/appended_record.h"
#include "tests/support/dialog_fixture.h"

namespace {

constexpr int kName = 10017, kFormula = 10034, kFormulaMass = 10020, kTolerance = 10012, kSave = 10046;
constexpr char kFile[] = "dats/db/a.dat";

class ChemicalDatabaseNumbers : public ToolDialogTest {
 protected:
  void SetUp() override {
    ToolDialogTest::SetUp();
    WriteData("dats/opendats.dat", "* test index\ndats\\db\\a.dat\navslutt.dat\n*\n");
    WriteData("avslutt.dat", "");
    std::filesystem::create_directories(Home().path() / "dats/db");
    ChemDbContext context;
    context.folder = Home().path();
    ASSERT_TRUE(AppendChemRecord(context, 1, {{3, "METAN"}, {8, "CH4"}}));
    SetTolerance(1.1);
  }
  void TearDown() override {
    SetTolerance(1.1);
    ToolDialogTest::TearDown();
  }
  void SetTolerance(double tolerance) {
    Driver().Call([tolerance] { return DbSearchTolerance = tolerance; });
  }
};

// Each atom at the program's own atomic weight, the sum in double: C60 was 720.659973, C6H12O6 180.157684 and
// the protein 65322.382812 in float.
TEST_F(ChemicalDatabaseNumbers, TheFormulaMassIsSummedInDoubleShownAndStored) {
  const struct {
    const char* formula;
    const char* mass;
  } cases[] = {{"C60", "720.659981"}, {"C6H12O6", "180.157680"}, {"C2952H4664N812O832S8Fe4", "65322.384970"}};
  Open(&RunChemicalDatabaseDialog);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    Type(kName, c.formula);
    Type(kFormula, c.formula);
    Click(kName);
    EXPECT_EQ(Text(kFormulaMass), c.mass);
    Click(kSave);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    EXPECT_NE(ReadData(kFile).find(std::string("\n") + c.formula + "\n\n" + c.mass + "\n"),
              std::string::npos)
        << ReadData(kFile);
    EXPECT_EQ(Text(kFormulaMass), c.mass);
  }
}

// The tolerance field shows what was typed; the next opening, and a refused text, show the value held, in
// "%f" where that reads back as it, else with the digits it needs.
TEST_F(ChemicalDatabaseNumbers, TheSearchToleranceReadsBackAsTyped) {
  const struct {
    const char* typed;
    double held;
    const char* shown;
  } cases[] = {{"4E-7", 4e-7, "4E-07"}, {"123456789", 123456789, "123456789.000000"}, {"0.25", 0.25, "0.250000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Open(&RunChemicalDatabaseDialog);
    Type(kTolerance, c.typed);
    Click(kName);
    EXPECT_EQ(Text(kTolerance), c.typed);
    EXPECT_EQ(Driver().Call([] { return DbSearchTolerance; }), c.held);
    ASSERT_TRUE(Driver().PressKey("Escape"));
    Open(&RunChemicalDatabaseDialog);
    EXPECT_EQ(Text(kTolerance), c.shown);
    Type(kTolerance, "x");
    Click(kName);
    EXPECT_EQ(TakeMessageBox(), "TALLFEIL\n\nTREBIN har registrert feilaktig bruk av tallfelt!");
    EXPECT_EQ(Text(kTolerance), c.shown);
    ASSERT_TRUE(Driver().PressKey("Escape"));
  }
}

}  // namespace
