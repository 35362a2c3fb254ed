// The list and record editors outside the solution chemistry and a field longer than its file line stores (a
// hand-edited file shows it whole): Replace refuses it with a message naming what the fields take, and the file
// stays as it was; nothing is cut.
#include <string>
#include <vector>

#include "calculators/run_functions.h"
#include "chemcore/language.h"
#include "reference/spectroscopy_run_functions.h"
#include "tests/support/dialog_fixture.h"

namespace {

// Control ids the cases use; each case ends by clicking kClose rather than pressing Escape.
constexpr int kList = 10120, kReplace = 10179, kClose = 2;

// Pads `lines` with empty strings, or cuts it, to `count` lines and puts them between two
// separator lines; Record({"a", "b"}, 4) gives "\\\na\nb\n\n\n\\\n".
std::string Record(std::vector<std::string> lines, std::size_t count) {
  lines.resize(count);
  std::string text = "\\\n";
  for (const std::string& line : lines) text += line + "\n";
  return text + "\\\n";
}

class OverlongListFields : public ToolDialogTest {
 protected:
  // Sets SpectrumKind back to 0 on the driver's thread before the base teardown, undoing the 4 the
  // test sets.
  void TearDown() override {
    Driver().Call([] { SpectrumKind = 0; });
    ToolDialogTest::TearDown();
  }
};

TEST_F(OverlongListFields, AreRefusedWithWhatTheFieldsTakeNotCut) {
  enum class Show { Click, DoubleClick };
  struct Case {
    const char* what;
    RunFunction run;
    const char* file;
    std::string content;
    Show show;
    int language;
    std::string message;
  };
  // One character past the 251 that most of the expected messages allow.
  const std::string word252(252, 'w');
  // Each field is just past its limit: "1700", 31 spaces and "5" make 36 characters against 35,
  // and "205", 248 spaces and "1" make 252. The balance file's first line is a short equation, so
  // the long one is the second list entry.
  const Case cases[] = {
      {"a stored equation of 252 characters", &RunBalanceDialog, "dats/datfiles/atomdata/balequ.dat",
       "H2+O2>H2O\n" + std::string(250, 'H') + ">H\n", Show::Click, kLanguageNorwegian,
       "FOR LANG TEKST\n\nH\xF8yst 251 tegn i en lagret ligning!"},
      {"a formula name of 252 characters", &RunFormulaNamesDialog, "dats/datfiles/atomdata/enmolclc.dat",
       Record({"", word252, "", "", "", "H2O"}, 9), Show::DoubleClick, kLanguageEnglish,
       "TEXT TOO LONG\n\nAt most 251 characters in the name!"},
      {"an IR wave number padded to 36 characters", &RunIrDataDialog, "dats/datfiles/atomdata/noirdata.dat",
       Record({"Keton", "", "sterk", "1700" + std::string(31, ' ') + "5", "1750"}, 19), Show::DoubleClick,
       kLanguageNorwegian,
       "FOR LANG TEKST\n\nH\xF8yst 251 tegn i tilordningen eller kommentaren\nog 35 i et b\xF8lgetallfelt!"},
      {"an IR assignment of 252 characters", &RunIrDataDialog, "dats/datfiles/atomdata/enirdata.dat",
       Record({word252, "", "strong", "1700", "1750"}, 19), Show::DoubleClick, kLanguageEnglish,
       "TEXT TOO LONG\n\nAt most 251 characters in the assignment or the comment\nand 35 in a wave number field!"},
      {"an MS assignment of 252 characters", &RunMsDataDialog, "dats/datfiles/atomdata/enmsfrag.dat",
       Record({"CH3", "15.023475", "", word252}, 9), Show::DoubleClick, kLanguageEnglish,
       "TEXT TOO LONG\n\nAt most 78 characters in the isotope formula\nand 251 in the assignment!"},
      {"a 13C shift of 252 characters", &RunNmrDataDialog, "dats/datfiles/atomdata/nocnmr.dat",
       Record({"C=O", "keton", "5", "205" + std::string(248, ' ') + "1"}, 49), Show::DoubleClick, kLanguageNorwegian,
       "FOR LANG TEKST\n\nH\xF8yst 251 tegn i et felt!"},
      {"a dictionary word of 300 characters", &RunDictionaryDialog, "dats/datfiles/atomdata/enoliste.dat",
       Record({std::string(300, 'w'), "", "A long word"}, 9), Show::DoubleClick, kLanguageEnglish,
       "TEXT TOO LONG\n\nAt most 251 characters in the word\nand 3996 in the text!"},
      {"a dictionary text of 3990 characters shown in 3997", &RunDictionaryDialog,
       "dats/datfiles/atomdata/nooliste.dat",
       Record({"Ord", "", std::string(3979, 't') + std::string(10, '\a') + "z"}, 9), Show::DoubleClick,
       kLanguageNorwegian, "FOR LANG TEKST\n\nH\xF8yst 251 tegn i ordet\nog 3996 i teksten!"},
      {"an experiment name of 252 characters", &RunSpectroscopyDialog, "dats/datfiles/atomdata/spectral.dat",
       Record({word252, "CH4", "1", "", "16 15"}, 19), Show::DoubleClick, kLanguageEnglish,
       "TEXT TOO LONG\n\nAt most 251 characters in a field!"},
  };
  // Set once for every case and undone in TearDown.
  Driver().Call([] { SpectrumKind = 4; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteData(c.file, c.content);
    SetLanguage(c.language);
    Open(c.run);
    // The balance list is picked by a single click on its second entry (index 1); the record
    // editors load their one record by a double click on index 0.
    if (c.show == Show::Click) {
      ClickListItem(kList, 1);
    } else {
      DoubleClickListItem(kList, 0);
    }
    // Replace is pressed without typing, so the overlong field goes back exactly as the file had
    // it.
    Click(kReplace);
    EXPECT_EQ(TakeMessageBox(), c.message);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    // The file must match the written content byte for byte: the field was refused, not cut to
    // fit.
    EXPECT_EQ(ReadData(c.file), c.content);
    Click(kClose);
  }
}

}  // namespace
