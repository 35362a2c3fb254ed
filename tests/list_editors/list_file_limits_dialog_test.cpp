// A list file past what a list may hold opens its dialog with an empty list and a box naming the file and the
// limit: more lines than a list may hold, or more bytes than a data file may hold. A file just under both
// limits is listed. A folder, a FIFO or a link to a device in place of the file is said the same way.
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "base/regular_file.h"
#include "calculators/run_functions.h"
#include "chemcore/language.h"
#include "chemcore/record_files.h"
#include "plots/function_plot_run.h"
#include "plots/ternary_run_function.h"
#include "reference/spectroscopy_run_functions.h"
#include "solution/electrochemistry_run_functions.h"
#include "solution/thermochemistry_run_functions.h"
#include "tests/list_editors/every_editor_dialog_fixture.h"

namespace {

constexpr int kList = 10120;

using ListFileLimits = EveryEditorDialogTest;

struct ListDialog {
  const char* what;
  RunFunction run;
  const char* file;
  const char* englishFile;  // the file it reads in English, when another
};

const ListDialog kDialogs[] = {
    {"redox data", &RunRedoxDataDialog, "dats/datfiles/atomdata/redox.dat", nullptr},
    {"balance", &RunBalanceDialog, "dats/datfiles/atomdata/balequ.dat", nullptr},
    {"thermochemistry", &RunThermochemistryDialog, "dats/datfiles/atomdata/thermequ.dat", nullptr},
    {"dictionary", &RunDictionaryDialog, "dats/datfiles/atomdata/nooliste.dat", "dats/datfiles/atomdata/enoliste.dat"},
    {"function plot", &RunFuncPlotDialog, "dats/datfiles/atomdata/noplot.dat", "dats/datfiles/atomdata/enplot.dat"},
    {"ternary plot", &RunTernaryPlotDialog, "dats/datfiles/atomdata/notrplot.dat",
     "dats/datfiles/atomdata/entrplot.dat"},
    {"electrochemistry", &RunElectrochemistryDialog, "dats/datfiles/atomdata/redox.dat", nullptr},
    {"molecular calculator", &RunMolecularCalculatorDialog, "dats/datfiles/atomdata/nomolclc.dat",
     "dats/datfiles/atomdata/enmolclc.dat"},
    {"spectroscopy", &RunSpectroscopyDialog, "dats/datfiles/atomdata/spectral.dat", nullptr},
    {"IR reference data", &RunIrDataDialog, "dats/datfiles/atomdata/noirdata.dat",
     "dats/datfiles/atomdata/enirdata.dat"},
};

TEST_F(ListFileLimits, AFilePastThemOpensAnEmptyListWithABoxNamingIt) {
  struct Content {
    const char* what;
    std::string bytes;
    int language;
    std::string message;  // the file's name follows it, then the limit
    std::string limit;
  };
  const Content contents[] = {
      {"one line feed more than a list may hold", std::string(kListFilePieceLimit + 1, '\n'), kLanguageNorwegian,
       "FOR MANGE LINJER\n\nFilen har for mange linjer til \xE5 bli lest:\n",
       "\n\nEn liste kan ha h\xF8yst 100 000 linjer."},
      {"one byte more than a data file may hold", std::string(kDataFileByteLimit + 1, 'x'), kLanguageEnglish,
       "FILE TOO LARGE\n\nThe file is too large to be read:\n",
       "\n\nA data file may hold at most 16 MB (16,777,216 bytes)."},
  };
  for (const ListDialog& dialog : kDialogs) {
    for (const Content& content : contents) {
      SCOPED_TRACE(std::string(dialog.what) + ", " + content.what);
      const bool english = content.language == kLanguageEnglish && dialog.englishFile;
      const std::string file = english ? dialog.englishFile : dialog.file;
      WriteData(file, content.bytes);
      SetLanguage(content.language);
      Open(dialog.run);
      EXPECT_EQ(TakeMessageBox(), content.message + file + content.limit);
      EXPECT_EQ(TakeMessageBox(), std::nullopt);
      EXPECT_TRUE(ListItems(kList).empty());
      EXPECT_TRUE(Driver().PressKey("Escape"));
    }
  }
}

TEST_F(ListFileLimits, NoRegularFileInItsPlaceOpensAnEmptyListWithABoxNamingIt) {
  namespace fs = std::filesystem;
  struct OddEntry {
    const char* what;
    void (*make)(const fs::path& at);
    int language;
    std::string box;  // the file's name follows it, then the reason
    std::string reason;
  };
  const OddEntry entries[] = {
      {"a folder", [](const fs::path& at) { fs::create_directory(at); }, kLanguageNorwegian,
       "LESEFEIL\n\nFilen kunne ikke leses:\n", "\n\nDet er en mappe."},
      {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }, kLanguageEnglish,
       "READ ERROR\n\nThe file could not be read:\n", "\n\nIt is not a regular file."},
      {"a link to a device", [](const fs::path& at) { fs::create_symlink("/dev/null", at); }, kLanguageNorwegian,
       "LESEFEIL\n\nFilen kunne ikke leses:\n", "\n\nDet er ikke en vanlig fil."},
  };
  for (const ListDialog& dialog : kDialogs) {
    for (const OddEntry& entry : entries) {
      SCOPED_TRACE(std::string(dialog.what) + ", " + entry.what);
      const bool english = entry.language == kLanguageEnglish && dialog.englishFile;
      const std::string file = english ? dialog.englishFile : dialog.file;
      WriteData(file, "");
      fs::remove(Home().path() / file);
      entry.make(Home().path() / file);
      SetLanguage(entry.language);
      Open(dialog.run);
      EXPECT_EQ(TakeMessageBox(), entry.box + file + entry.reason);
      EXPECT_EQ(TakeMessageBox(), std::nullopt);
      EXPECT_TRUE(ListItems(kList).empty());
      EXPECT_TRUE(Driver().PressKey("Escape"));
      fs::remove(Home().path() / file);
    }
  }
}

TEST_F(ListFileLimits, AListOfAsManyLinesAsAListMayHoldIsListed) {
  WriteData("dats/datfiles/atomdata/balequ.dat", std::string(kListFilePieceLimit - 1, '\n') + "H2+O2>H2O\n");
  Open(&RunBalanceDialog);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  const auto items = ListItems(kList);
  ASSERT_EQ(items.size(), kListFilePieceLimit);
  EXPECT_EQ(items.back(), "H2+O2>H2O");
  EXPECT_TRUE(Driver().PressKey("Escape"));
}

}  // namespace
