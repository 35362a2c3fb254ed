// The three reference editors through the driver: their checks, the records they write, and showing a record.
#include "base/cp1252_literal.h"
#include "chemcore/language.h"
#include "reference/spectroscopy_run_functions.h"
#include "tests/support/dialog_fixture.h"

namespace {

// 115 and 116 are the IR editor's lower and upper wave number fields, and 162 is the NMR shift
// field.
constexpr int kAssignment = 10167, kComment = 10321, kKeys = 10120, kBefore = 10173, kAfter = 10174,
              kReplace = 10179, kDelete = 10144;
constexpr int kFormula = 10165, kMass = 10375, kTolerance = 10344;
constexpr char kIrFile[] = "dats/datfiles/atomdata/noirdata.dat";
constexpr char kMsFile[] = "dats/datfiles/atomdata/nomsfrag.dat";
constexpr char kCarbonFile[] = "dats/datfiles/atomdata/nocnmr.dat";

// OpenNmr sets SpectrumKind before the NMR editor opens, and the kind picks its file: 4 writes
// nocnmr.dat. TearDown zeroes it for the next test.
class SpectrumEditors : public ToolDialogTest {
 protected:
  void TearDown() override {
    Driver().Call([] { SpectrumKind = 0; });
    ToolDialogTest::TearDown();
  }
  void OpenNmr(int kind) {
    Driver().Call([kind] { SpectrumKind = kind; });
    Open(&RunNmrDataDialog);
  }
};

TEST_F(SpectrumEditors, IrPairsAreCheckedThenPutInOrder) {
  Open(&RunIrDataDialog);
  struct Case {
    const char* lower;
    const char* upper;
    const char* message;
  };
  // None of these pairs may create the IR file. 1e400 is too large for a double and is refused as
  // a number error.
  const Case refused[] = {
      {"5", "", "MANGLENDE BØLGETALL\n\n"_cp},
      {"-5", "10", "FOR LAV TALLVERDI\n\n"},
      {"1x", "10", "TALLFEIL\n\n"},
      {"10", "1e400", "TALLFEIL\n\n"},
  };
  Type(kAssignment, "Keton");
  for (const Case& c : refused) {
    SCOPED_TRACE(c.lower);
    Type(115, c.lower);
    Type(116, c.upper);
    Click(kAfter);
    EXPECT_EQ(TakeMessageBox(), c.message);
    EXPECT_FALSE(DataExists(kIrFile));
  }
  // The bands are typed high then low; they are stored and shown as 1700 then 1750.
  Type(115, "1750");
  Type(116, "1700");
  Type(kComment, "sterk");
  Click(kAfter);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  EXPECT_EQ(Text(115), "1700");
  EXPECT_EQ(Text(116), "1750");
  EXPECT_EQ(ReadData(kIrFile), "\\\nKeton\n\nsterk\n1700\n1750\n" + std::string(14, '\n') + "\\\n");
  EXPECT_EQ(ListItems(kKeys), std::vector<std::string>{"Keton"});

  // The duplicate check ignores case. The button with id 10335 (English "Erase text") empties the
  // fields, and a double click loads the record back.
  Type(kAssignment, "keton");
  Click(kBefore);
  EXPECT_EQ(TakeMessageBox().value_or("").rfind("DUPLIKASJONSADVARSEL\n\nForsøk på å tilføre listen et element"_cp, 0),
            0u);
  Click(10335);
  EXPECT_EQ(Text(kAssignment), "");
  EXPECT_EQ(Text(115), "");
  DoubleClickListItem(kKeys, 0);
  EXPECT_EQ(Text(kAssignment), "Keton");
  EXPECT_EQ(Text(116), "1750");
  Click(kDelete);
  EXPECT_EQ(ReadData(kIrFile), "\\\n");
}

TEST_F(SpectrumEditors, NmrShowsTheLastFailingCheck) {
  OpenNmr(4);
  Type(kAssignment, "C=O");
  struct Case {
    const char* tolerance;
    const char* shift;
    const char* message;  // null: stored
  };
  // The checks run in order and the last failing one is shown. A tolerance of x with a shift of
  // 2000 shows the range message rather than the number error, and only the last case is stored.
  const Case cases[] = {
      {"1", "1000.1", "FOR HØY/LAV TALLVERDI\n\n"_cp},
      {"-0.5", "100", "+/- FELTET SKAL INNEHOLDE ET POSITIVT TALL\n\n"},
      {"x", "2000", "FOR HØY/LAV TALLVERDI\n\n"_cp},
      {"x", "100", "TALLFEIL\n\n"},
      {"5", "-1000", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shift);
    Type(kTolerance, c.tolerance);
    Type(162, c.shift);
    Click(kAfter);
    EXPECT_EQ(TakeMessageBox(), c.message ? std::optional<std::string>(c.message) : std::nullopt);
  }
  // The record is the key, an empty line, the tolerance, 44 empty lines, the shift, an empty line
  // and the separator. Kind 4 writes no proton file.
  std::string record = "\\\nC=O\n\n5\n" + std::string(44, '\n') + "-1000\n\n\\\n";
  EXPECT_EQ(ReadData(kCarbonFile), record);
  EXPECT_FALSE(DataExists("dats/datfiles/atomdata/nohnmr.dat"));
}

TEST_F(SpectrumEditors, MsStoresTheCalculatedMassAndRefusesUnknownSymbols) {
  Open(&RunMsDataDialog);
  Type(kFormula, "Xq");
  Click(kAfter);
  EXPECT_EQ(TakeMessageBox(), "FORMELFEIL\n\n");
  Type(kFormula, "C[13]H4");  // 13.003355 + 4 x 1.00794
  Type(kAssignment, "Metan-13C");
  Click(kAfter);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  // 13.003355 + 4 × 1.00794 = 13.003355 + 4.03176 = 17.035115, stored with six decimals.
  EXPECT_EQ(Text(kMass), "17.035115");
  EXPECT_EQ(ReadData(kMsFile), "\\\nC[13]H4\n17.035115\n\nMetan-13C\n\n\n\n\n\n\\\n");
  // Lowercase symbols are not known, so Replace refuses the formula.
  Type(kFormula, "c[13]h4");
  Click(kReplace);
  EXPECT_EQ(TakeMessageBox(), "FORMELFEIL\n\n");
  // A key that differs from the file's line 1 only in letter case shows nothing.
  WriteData(kMsFile, "\\\nCH3\n15.023475\n\nMetyl\n\n\n\n\n\n\\\n");
  Click(2);
  Open(&RunMsDataDialog);
  // Clicks control 10337 before the double click shows Metyl from the rewritten file.
  Click(10337);
  DoubleClickListItem(kKeys, 0);
  EXPECT_EQ(Text(kAssignment), "Metyl");
}

TEST_F(SpectrumEditors, EnglishTextsAndMessages) {
  SetLanguage(kLanguageEnglish);
  Open(&RunIrDataDialog);
  EXPECT_EQ(Text(10335), "Erase text");
  Type(kAssignment, "Ketone");
  Type(115, "5");
  Click(kAfter);
  EXPECT_EQ(TakeMessageBox(), "MISSING WAVE NUMBER(S)\n\n");
  Type(116, "8");
  Click(kAfter);
  Click(kAfter);
  EXPECT_EQ(TakeMessageBox(),
            "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box element!\n\n");
  // English writes to the enirdata.dat file rather than the Norwegian one, and the second After
  // with the same key is refused as a duplicate.
  EXPECT_EQ(ReadData("dats/datfiles/atomdata/enirdata.dat").substr(0, 9), "\\\nKetone\n");
}

}  // namespace
