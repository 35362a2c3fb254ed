// The rows and headings of the properties window's panes, from the shipped data files and from small files
// written for one case, bad ones included.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/cp1252_literal.h"
#include "chemcore/element_tables.h"
#include "chemcore/language.h"
#include "ptable/element_data_files.h"
#include "ptable/element_properties_logic.h"
#include "tests/support/temp_dir.h"

namespace {

const std::string kAtomdef = "dats/datfiles/atomdef/";

class Language {
 public:
  explicit Language(int code) : saved_(LanguageCode) { LanguageCode = code; }
  ~Language() { LanguageCode = saved_; }

 private:
  int saved_;
};

std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text.append(line).append("\n");
  return text;
}

// Line n (from 1) of a shipped file, without its line end.
std::string ShippedLine(const std::string& file, int n) {
  std::ifstream in(SourceDir() / kAtomdef / file, std::ios::binary);
  std::string line;
  for (int i = 0; i < n && std::getline(in, line); ++i) {
  }
  return line;
}

TEST(StableIsotopePane, RowsJoinTheTableWithTheIsotopeFile) {
  TempDir dir;
  dir.Write(kAtomdef + "isotope.dat",
            Lines({"\\", "H[1]", "1/2", "99.985", "26.7522128", "1.000", "4.83735", "", "100.000000", "", "\\"}));
  const std::vector<std::string> expected{
      "H[1]\t99.985\t1.007825   1/2\t100.000000\t1.000\t4.83735\t   \t26.7522128",
      "H[2]\t0.015\t2.014000      \t   \t   \t   \t   \t   ",
  };
  EXPECT_EQ(PaneRows(kStableIsotopesPane, 1, dir.path()), expected);
}

TEST(StableIsotopePane, SlotOrderAndElementsWithoutStableIsotopes) {
  TempDir dir;
  const auto oxygen = PaneRows(kStableIsotopesPane, 8, dir.path());
  ASSERT_EQ(oxygen.size(), 3u);
  EXPECT_EQ(oxygen[0].substr(0, 13), "O[16]\t99.757\t");
  EXPECT_EQ(oxygen[1].substr(0, 12), "O[18]\t0.205\t");
  EXPECT_EQ(oxygen[2].substr(0, 12), "O[17]\t0.038\t");
  EXPECT_TRUE(PaneRows(kStableIsotopesPane, 100, dir.path()).empty());
}

TEST(StableIsotopePane, AnOverlongRowIsCutAtTheDisplayWidth) {
  TempDir dir;
  const std::string wide(200, 'x');
  dir.Write(kAtomdef + "isotope.dat", Lines({"\\", "He[4]", wide.c_str(), "", wide.c_str(), "\\"}));
  const auto rows = PaneRows(kStableIsotopesPane, 2, dir.path());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].size(), kIsotopeRowLength);
  EXPECT_EQ(rows[0].substr(0, 6), "He[4]\t");
}

TEST(SusceptibilityPane, AlwaysSixRowsWithATabAfterEachField) {
  TempDir dir;
  const std::vector<std::string> empty(6, "\t\t");
  EXPECT_EQ(PaneRows(kSusceptibilityPane, 26, dir.path()), empty);
  std::string file;
  for (int z = 1; z < 26; ++z) file += "\\\n";
  file += Lines({"\\", "Fe2O3(s)", "293", "3.586", "FeO", "293", "72", "\\"});
  dir.Write(kAtomdef + "suscept.dat", file);
  const auto rows = PaneRows(kSusceptibilityPane, 26, dir.path());
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0], "Fe2O3(s)\t293\t3.586");
  EXPECT_EQ(rows[1], "FeO\t293\t72");
  EXPECT_EQ(rows[5], "\t\t");
}

TEST(HistoryPane, ShowsAtMostNinetyEightRows) {
  Language norwegian(kLanguageNorwegian);
  TempDir dir;
  std::string text;
  for (int row = 0; row < 120; ++row) text += "abcdefghij abcdefghij abcdefghij abcdefghij abcdefghij abcdefghij ";
  dir.Write(kAtomdef + "ngrstoff.dat", Lines({"1", "H", "Hydrogen", text.c_str()}));
  ASSERT_GT(ReadElementHistory(1, 77, dir.path()).size(), 98u);
  EXPECT_EQ(PaneRows(kHistoryPane, 1, dir.path()).size(), 98u);
}

TEST(HistoryPane, EveryElementHasItsTextInBothLanguages) {
  for (const auto& [code, file] :
       {std::pair{kLanguageNorwegian, "ngrstoff.dat"}, std::pair{kLanguageEnglish, "egrstoff.dat"}}) {
    Language language(code);
    for (int z = 1; z <= kElementCount; ++z) {
      const auto rows = PaneRows(kHistoryPane, z, SourceDir());
      ASSERT_FALSE(rows.empty()) << file << " Z " << z;
      std::string joined;
      for (const std::string& row : rows) {
        EXPECT_LE(row.size(), 76u) << file << " Z " << z;
        joined += (joined.empty() ? "" : " ") + row;
      }
      // Rows break at single blanks, so they join back into the paragraph.
      EXPECT_EQ(joined, ShippedLine(file, 4 * z)) << file << " Z " << z;
    }
  }
}

TEST(ScrambledPanes, UnstableIsotopesAndDecayRowsComeDescrambled) {
  for (int pane : {kUnstableIsotopesPane, kDecayPane}) {
    for (int z : {1, 26, 92, 103}) {
      const auto rows = PaneRows(pane, z, SourceDir());
      ASSERT_FALSE(rows.empty()) << "pane " << pane << " Z " << z;
      for (const std::string& row : rows) {
        EXPECT_EQ(row.find_first_of(std::string("\r\n\0", 3)), std::string::npos) << row;
      }
    }
  }
  const auto iron = PaneRows(kUnstableIsotopesPane, 26, SourceDir());
  EXPECT_EQ(iron.front().substr(0, 6), "Fe[55]");
}

TEST(Panes, MissingFilesGiveEmptyPanes) {
  Language english(kLanguageEnglish);
  TempDir dir;
  for (int pane : {kStableIsotopesPane, kHistoryPane, kUnstableIsotopesPane, kDecayPane}) {
    for (int z : {1, 26, 103}) {
      const auto rows = PaneRows(pane, z, dir.path());
      // Without isotope.dat the table's isotopes still give rows, with blanks for the file's values.
      if (pane == kStableIsotopesPane) {
        for (const std::string& row : rows) EXPECT_NE(row.find("\t   \t   \t   \t   \t   "), std::string::npos);
      } else {
        EXPECT_TRUE(rows.empty()) << "pane " << pane << " Z " << z;
      }
    }
  }
}

TEST(Panes, DamagedFilesGiveNoGarbageRows) {
  Language norwegian(kLanguageNorwegian);
  TempDir dir;
  std::string binary;
  for (int i = 0; i < 3000; ++i) binary += static_cast<char>((i * 37) % 256);
  const std::string longLine(9000, 'y');
  for (const char* file : {"isotope.dat", "suscept.dat", "uisotope.dat", "decay.dat", "ngrstoff.dat"}) {
    dir.Write(kAtomdef + file, binary + "\n" + longLine + "\n" + binary);
  }
  for (int pane = 0; pane < kPaneCount; ++pane) {
    for (int z : {1, 2, 50, 103}) {
      for (const std::string& row : PaneRows(pane, z, dir.path())) {
        EXPECT_LE(row.size(), 3 * 253u + 2) << "pane " << pane << " Z " << z;
      }
    }
  }
  EXPECT_TRUE(PaneRows(7, 26, dir.path()).empty());
  EXPECT_TRUE(PaneRows(-1, 26, dir.path()).empty());
}

TEST(PaneHeadings, HeadingsInTheLanguageOfTheProgram) {
  {
    Language norwegian(kLanguageNorwegian);
    const auto headings = PaneHeadings(kStableIsotopesPane);
    ASSERT_EQ(headings.size(), 18u);
    EXPECT_EQ(headings[3].id, 559);
    EXPECT_EQ(headings[3].text, "forekomst(%)");
    EXPECT_EQ(PaneHeadings(kHistoryPane).front().text, "Historikk");
    EXPECT_EQ(PaneHeadings(kSusceptibilityPane)[1].text, "Temperature");
    EXPECT_TRUE(PaneHeadings(kDecayPane).empty());
  }
  {
    Language english(kLanguageEnglish);
    EXPECT_EQ(PaneHeadings(kStableIsotopesPane)[14].text, "Quadropole");
    EXPECT_EQ(PaneHeadings(kHistoryPane).front().text, "History");
    EXPECT_EQ(PaneHeadings(kUnstableIsotopesPane)[0].text, "Isotopes");
  }
  Language other(45);
  EXPECT_TRUE(PaneHeadings(kHistoryPane).empty());
  EXPECT_EQ(PaneHeadings(kStableIsotopesPane)[0].text, "Stabile");
}

TEST(DecaySymbolsHelp, NorwegianOnlyForNorwegian) {
  {
    Language norwegian(kLanguageNorwegian);
    const std::string text = DecaySymbolsHelpText();
    EXPECT_EQ(text.substr(0, 48), "USTABILE ISOTOPER/NEDBRYTNING - TEGN & SYMBOLER:");
    EXPECT_NE(text.find("\nn = n\xF8ytronemisjon\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 47), "\n\nFor mer informasjon - benytt TREBIN ordlisten");
  }
  Language other(45);
  const std::string text = DecaySymbolsHelpText();
  EXPECT_EQ(text.substr(0, 48), "UNSTABLE ISOTOPES/DECAY MODES - SIGNS & SYMBOLS:");
  EXPECT_NE(text.find("\nSF = spontaneous fission \ngs = gr.state\n"), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 14);
}

}  // namespace
