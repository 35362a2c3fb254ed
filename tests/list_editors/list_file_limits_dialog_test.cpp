// A list file past what a list may hold opens its dialog with an empty list and a box naming the file and the
// limit: more lines than a list may hold, or more bytes than a data file may hold. A file just under both
// limits is listed. A folder, a FIFO or a link to a device in place of the file is said the same way.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>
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



// A save that would take its file past what its reader takes is refused with a box saying so, the file as it
// was and the list still showing it; a save that takes it just to the limits is made.
class ListFileSaveLimits : public ListFileLimits {
 protected:
  // Lines of at most 200 characters, each with its line feed, `bytes` bytes in all.
  static std::string LinesOfBytes(std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) {
      const std::size_t length = std::min<std::size_t>(201, bytes - text.size());
      text += std::string(length - 1, 'x') + "\n";
    }
    return text;
  }
  // `leading` empty lines before the first separator, then `records` redox records.
  static std::string RedoxRecords(std::size_t leading, std::size_t records) {
    std::string text = std::string(leading, '\n') + "\\\n";
    for (std::size_t i = 0; i < records; ++i) text += "Cu+2 + 2e- > Cu " + std::to_string(i) + "\n\n\n\n\n\n\n0.34\n25\n\\\n";
    return text;
  }

  // Opens the dialog on `content`, types the equation (and the redox record's numbers) and presses After.
  void AddTo(RunFunction run, const char* file, const std::string& content, int afterButton) {
    WriteData(file, content);
    Open(run);
    ASSERT_EQ(TakeMessageBox(), std::nullopt);
    if (afterButton == kRedoxAfter) {
      Type(10165, "Zn+2 + 2e- > Zn");
      Type(10192, "-0.76");
      Type(10191, "25");
    } else {
      Type(10006, "N2+H2>NH3");
    }
    Click(afterButton);
  }

  void ExpectCases(bool byteLimit);

  static constexpr int kBalanceAfter = 10149, kRedoxAfter = 10174;
};

// The cases of the line limit, then those of the byte limit.
void ListFileSaveLimits::ExpectCases(bool byteLimit) {
  constexpr char kBalance[] = "dats/datfiles/atomdata/balequ.dat";
  constexpr char kRedox[] = "dats/datfiles/atomdata/redox.dat";
  const std::string tooManyLines = "FOR MANGE LINJER\n\nLagringen ville gi filen for mange linjer til \xE5 bli lest:\n";
  const std::string linesLimit = "\n\nEn liste kan ha h\xF8yst 100 000 linjer. Ingenting ble skrevet.";
  const std::string tooLarge = "FOR STOR FIL\n\nLagringen ville gj\xF8re filen for stor til \xE5 bli lest:\n";
  const std::string bytesLimit =
      "\n\nEn datafil kan v\xE6re p\xE5 h\xF8yst 16 MB (16 777 216 byte). Ingenting ble skrevet.";
  const std::string newLine = "N2+H2>NH3\n";
  const std::string newRecord = "Zn+2 + 2e- > Zn\n\n\n\n\n\n\n-0.76\n25\n\\\n";
  const struct {
    const char* what;
    RunFunction run;
    const char* file;
    int after;
    std::string content;
    std::optional<std::string> message;  // none: the save is made
    std::size_t entries;                 // the list afterwards
    bool byteLimit = false;              // a case of the byte limit, else of the line limit
  } cases[] = {
      {"balance, as many lines as a list holds", &RunBalanceDialog, kBalance, kBalanceAfter,
       std::string(kListFilePieceLimit, '\n'), tooManyLines + kBalance + linesLimit, kListFilePieceLimit},
      {"balance, one line less", &RunBalanceDialog, kBalance, kBalanceAfter,
       std::string(kListFilePieceLimit - 1, '\n'), std::nullopt, kListFilePieceLimit},
      {"balance, as many bytes as a data file holds", &RunBalanceDialog, kBalance, kBalanceAfter,
       LinesOfBytes(kDataFileByteLimit), tooLarge + kBalance + bytesLimit, (kDataFileByteLimit + 200) / 201, true},
      {"balance, the new line less", &RunBalanceDialog, kBalance, kBalanceAfter,
       LinesOfBytes(kDataFileByteLimit - newLine.size()), std::nullopt,
       (kDataFileByteLimit - newLine.size() + 200) / 201 + 1, true},
      {"redox data, as many lines as a list holds", &RunRedoxDataDialog, kRedox, kRedoxAfter,
       RedoxRecords(9, (kListFilePieceLimit - 10) / 10), tooManyLines + kRedox + linesLimit,
       (kListFilePieceLimit - 10) / 10},
      {"redox data, one record less", &RunRedoxDataDialog, kRedox, kRedoxAfter,
       RedoxRecords(9, (kListFilePieceLimit - 10) / 10 - 1), std::nullopt, (kListFilePieceLimit - 10) / 10},
      {"redox data, as many bytes as a data file holds", &RunRedoxDataDialog, kRedox, kRedoxAfter,
       LinesOfBytes(kDataFileByteLimit - RedoxRecords(0, 1).size()) + RedoxRecords(0, 1),
       tooLarge + kRedox + bytesLimit, 1, true},
      {"redox data, the new record less", &RunRedoxDataDialog, kRedox, kRedoxAfter,
       LinesOfBytes(kDataFileByteLimit - RedoxRecords(0, 1).size() - newRecord.size()) + RedoxRecords(0, 1),
       std::nullopt, 2, true},
  };
  for (const auto& c : cases) {
    if (c.byteLimit != byteLimit) continue;
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(AddTo(c.run, c.file, c.content, c.after));
    EXPECT_EQ(TakeMessageBox(), c.message);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    const std::string stored = ReadData(c.file);
    if (c.message) {
      EXPECT_TRUE(stored == c.content);
    } else {
      EXPECT_LE(stored.size(), kDataFileByteLimit);
      EXPECT_EQ(stored.size(), c.content.size() + (c.after == kRedoxAfter ? newRecord.size() : newLine.size()));
    }
    EXPECT_EQ(ListItems(kList).size(), c.entries);
    EXPECT_TRUE(Driver().PressKey("Escape"));
  }
}
TEST_F(ListFileSaveLimits, AnAddPastTheLineLimitIsRefusedAndOneToItIsMade) { ExpectCases(false); }

TEST_F(ListFileSaveLimits, AnAddPastTheByteLimitIsRefusedAndOneToItIsMade) { ExpectCases(true); }

}  // namespace
