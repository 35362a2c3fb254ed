// The data editors and a field longer than its file line stores (a hand-edited file shows it whole): Replace
// refuses it with a message naming what the fields take, and the file stays as it was; nothing is cut.
#include <string>
#include <vector>

#include "chemcore/language.h"
#include "solution/electrochemistry_run_functions.h"
#include "solution/equilibria_run_functions.h"
#include "solution/thermochemistry_run_functions.h"
#include "tests/support/dialog_fixture.h"

namespace {

// Control ids used by all three editors. They share the same list, Replace and close (id 2)
// controls, so one loop can drive every editor.
constexpr int kList = 10120, kReplace = 10179, kClose = 2;

// Each line gets a trailing newline and the record ends with a backslash line: {"a", "b"} gives
// "a\nb\n\\\n". A data file is a leading "\\\n" followed by such records.
std::string Record(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text + "\\\n";
}

// The expected refusal for each editor and language. The limits they name (93, 251, 35, 118) are
// the ones the cases below exceed.
const std::string kRedoxMessageEnglish =
    "TEXT TOO LONG\n\nAt most 93 characters in the equation,\n251 in a comment and 35 in a number field!";
const std::string kRedoxMessageNorwegian =
    "FOR LANG TEKST\n\nH\xF8yst 93 tegn i ligningen,\n251 i en kommentar og 35 i et tallfelt!";
const std::string kThermoMessageEnglish =
    "TEXT TOO LONG\n\nAt most 118 characters in the formula or a name\nand 35 in a number field!";
const std::string kThermoMessageNorwegian =
    "FOR LANG TEKST\n\nH\xF8yst 118 tegn i formelen eller et navn\nog 35 i et tallfelt!";
const std::string kEquilibriaMessageEnglish =
    "TEXT TOO LONG\n\nAt most 35 characters in a formula, ion or number field\nand 251 in a name!";
const std::string kEquilibriaMessageNorwegian =
    "FOR LANG TEKST\n\nH\xF8yst 35 tegn i et formel-, ion- eller tallfelt\nog 251 i et navn!";

std::string Redox(const std::string& equation, const std::string& comment) {
  return "\\\n" + Record({equation, comment, "Kommentar", "", "", "", "", "0.1", "25"});
}
// A one-record thermochemistry file: an empty first line, the key, the two names, then five number
// lines.
std::string Thermo(const std::string& key, const std::string& english, const std::string& norwegian) {
  return "\\\n" + Record({"", key, english, norwegian, "1", "-285.83", "-237.13", "69.95", "75.29"});
}
// Solubility and acid-base records share one layout: formula, two names, two empty lines, cation,
// anion, constant and temperature.
std::string Solubility(const std::string& formula, const std::string& english) {
  return "\\\n" + Record({formula, english, "S\xF8lvklorid", "", "", "Ag+", "Cl-", "1.77E-10", "25"});
}
std::string AcidBase(const std::string& english) {
  return "\\\n" + Record({"CH3COOH", english, "Eddiksyre", "", "", "H3O+", "CH3COO-", "1.75E-05", "25"});
}

class OverlongRecordFields : public ToolDialogTest {};

TEST_F(OverlongRecordFields, AreRefusedWithWhatTheFieldsTakeNotCut) {
  struct Case {
    const char* what;
    RunFunction run;
    const char* file;
    std::string content;
    int language;
    std::string message;
  };
  // Each case oversteps one field by at least one character. The equation is 45 + 3 + 46 = 94
  // against 93, comments and names are 252 against 251 or 130 and 119 against 118, and the formula
  // is "AgCl" plus 32 spaces = 36 against 35, so trailing spaces count toward the length. The
  // languages alternate so that both texts of each message are checked.
  const Case cases[] = {
      {"a redox equation of 94 characters", &RunRedoxDataDialog, "dats/datfiles/atomdata/redox.dat",
       Redox(std::string(45, 'A') + " > " + std::string(46, 'B'), "Comment"), kLanguageEnglish,
       kRedoxMessageEnglish},
      {"a redox comment of 252 characters", &RunRedoxDataDialog, "dats/datfiles/atomdata/redox.dat",
       Redox("Zn+2 + 2e- > Zn", std::string(252, 'c')), kLanguageNorwegian, kRedoxMessageNorwegian},
      {"an English name of 130 characters", &RunThermoDataDialog, "dats/datfiles/atomdata/thermody.dat",
       Thermo("H2O(l)", std::string(130, 'w'), "Vann"), kLanguageEnglish, kThermoMessageEnglish},
      {"a Norwegian name of 119 characters", &RunThermoDataDialog, "dats/datfiles/atomdata/thermody.dat",
       Thermo("H2O(l)", "Water", std::string(119, 'v')), kLanguageNorwegian, kThermoMessageNorwegian},
      {"a salt's name of 252 characters", &RunSolubilityDataDialog, "dats/datfiles/atomdata/solprod.dat",
       Solubility("AgCl", std::string(252, 's')), kLanguageEnglish, kEquilibriaMessageEnglish},
      {"a salt's formula padded to 36 characters", &RunSolubilityDataDialog, "dats/datfiles/atomdata/solprod.dat",
       Solubility("AgCl" + std::string(32, ' '), "Silver chloride"), kLanguageNorwegian,
       kEquilibriaMessageNorwegian},
      {"an acid's name of 252 characters", &RunAcidBaseDataDialog, "dats/datfiles/atomdata/acconst.dat",
       AcidBase(std::string(252, 'a')), kLanguageEnglish, kEquilibriaMessageEnglish},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The file is written before Open because the dialog loads its list when it opens.
    WriteData(c.file, c.content);
    SetLanguage(c.language);
    Open(c.run);
    // Double-clicking the only entry loads its fields whole into the edit controls, which is how
    // the overlong text reaches Replace.
    DoubleClickListItem(kList, 0);
    Click(kReplace);
    EXPECT_EQ(TakeMessageBox(), c.message);
    // Exactly one box: a second take must find none.
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    // The file must be byte for byte what was written, with no record shortened to fit.
    EXPECT_EQ(ReadData(c.file), c.content);
    // Closing lets the next case reopen the dialog with its own file and language.
    Click(kClose);
  }
}

}  // namespace
