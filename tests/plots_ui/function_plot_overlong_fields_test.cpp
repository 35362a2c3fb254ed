// A data set whose texts are longer than its file lines store (a hand-edited file shows them whole): Before,
// After and Replace refuse it with a message naming what the fields take, and the file stays as it was; a
// text as long as its line stores is kept whole. A data line longer than the reader takes whole is said at the
// pick and refused with that box. (The range fields show the drawn axes, never a loaded text.)
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chemcore/language.h"
#include "tests/plots_ui/function_plot_fixture.h"

namespace {

using namespace funcplot_test;

// One record of a data set between separators, with `changed` over its lines (1 = name).
std::string DataSetFile(const std::vector<std::pair<int, std::string>>& changed) {
  std::vector<std::string> lines = {"Sett", "", "Tittel", "x", "y", "0", "10", "0", "5", "0110000000",
                                    "",     "1", "1 2\a3 4", "", "", "x^2", "x+y", "", ""};
  for (const auto& [line, text] : changed) lines[static_cast<std::size_t>(line) - 1] = text;
  std::string file = "\\\n";
  for (const std::string& line : lines) file += line + "\n";
  return file + "\\\n";
}

std::string English(const std::string& what) { return "TEXT TOO LONG\n\nAt most " + what + "!"; }
std::string Norwegian(const std::string& what) { return "FOR LANG TEKST\n\nH\xF8yst " + what + "!"; }
const std::string kDataLineCut =
    "FOR LANG LINJE\n\nLinje 13 i \"Sett\" er lengre i filen\nenn de 7675 tegnene som leses hele.\nDet som "
    "f\xF8lger, vises i feil felt,\ns\xE5 posten kan ikke lagres; den kan slettes.";

TEST_F(FunctionPlotDialog, OverLongTextsAreRefusedWithWhatTheFieldsTakeNotCut) {
  const struct {
    const char* what;
    std::vector<std::pair<int, std::string>> changed;
    int language;
    int button;
    std::optional<std::string> message;
    bool dataWarning = false;  // the drawing's warning about a data text of 7675 characters or more
    bool manipulationFails = false;  // then the drawing tells why it shows no fit
    std::optional<std::string> pickMessage = std::nullopt;  // what the pick says before the drawing
  } cases[] = {
      {"a name of 252 characters", {{1, std::string(252, 'n')}}, kLanguageEnglish, kReplace,
       English("251 characters in the name")},
      {"a title of 252 characters", {{3, std::string(252, 't')}}, kLanguageNorwegian, kReplace,
       Norwegian("251 tegn i tittelen")},
      {"a Y-axis text of 252 characters", {{5, std::string(252, 'y')}}, kLanguageNorwegian, kReplace,
       Norwegian("251 tegn i teksten til Y-aksen")},
      {"an f(x) of 124 characters", {{16, "x" + std::string(122, '+') + "1"}}, kLanguageNorwegian, kReplace,
       Norwegian("123 tegn i f(x)")},
      {"an f(x,y) of 124 characters, After", {{17, std::string(124, 'y')}}, kLanguageEnglish, kAfter,
       English("123 characters in f(x,y)"), false, true},
      {"data of 7676 characters, read in pieces, Before", {{13, "1 2\a3 4" + std::string(7669, ' ')}},
       kLanguageNorwegian, kBefore, kDataLineCut, true, false, kDataLineCut},
      {"every text as long as its line stores",
       {{1, std::string(251, 'n')},
        {3, std::string(251, 't')},
        {4, std::string(251, 'x')},
        {13, "1 2\a3 4" + std::string(7668, ' ')},  // shown with CR LF in 7676 characters
        {16, std::string(123, 'x')},
        {17, std::string(123, 'y')}},
       kLanguageEnglish,
       kReplace,
       std::nullopt,
       true,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = DataSetFile(c.changed);
    const char* name = c.language == kLanguageEnglish ? "dats/datfiles/atomdata/enplot.dat"
                                                      : "dats/datfiles/atomdata/noplot.dat";
    WriteData(name, file);
    SetLanguage(c.language);
    OpenPlot();
    DoubleClickListItem(kNames, 0);
    if (c.pickMessage) {
      EXPECT_EQ(TakeMessageBox(), c.pickMessage);
    }
    if (c.dataWarning) {
      EXPECT_EQ(TakeMessageBox(), c.language == kLanguageEnglish ? "TO MANY CHARACTERS IN DATA: (X Y) EDIT FIELD"
                                                                 : "FOR MANGE TEGN I EDITERINGSFELTET DATA: (X Y)");
    }
    if (c.manipulationFails) {
      EXPECT_NE(TakeMessageBox(), std::nullopt);
    }
    Click(c.button);
    EXPECT_EQ(TakeMessageBox(), c.message);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    EXPECT_EQ(ReadData(name), file);
    EXPECT_TRUE(Driver().PressKey("Escape"));
  }
}

}  // namespace
