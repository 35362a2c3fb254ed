#include "ptable/element_data_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "base/cp1252_literal.h"
#include "base/numbers.h"
#include "base/paths.h"
#include "chemcore/element_tables.h"
#include "chemcore/language.h"
#include "chemcore/record_files.h"
#include "chemcore/text_descramble.h"
#include "tests/support/temp_dir.h"
#include "tests/support/without_permission_override.h"

namespace {

namespace fs = std::filesystem;

const std::string kHistoryPath = "dats/datfiles/atomdef/ngrstoff.dat";
const std::string kIsotopePath = "dats/datfiles/atomdef/isotope.dat";
const std::string kSusceptibilityPath = "dats/datfiles/atomdef/suscept.dat";
const std::string kScrambledPath = "dats/datfiles/atomdef/uisotope.dat";

class LanguageScope {
 public:
  explicit LanguageScope(int code) : saved_(LanguageCode) { LanguageCode = code; }
  ~LanguageScope() { LanguageCode = saved_; }

 private:
  int saved_;
};

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

std::vector<std::size_t> Sizes(const std::vector<std::string>& rows) {
  std::vector<std::size_t> sizes;
  for (const std::string& row : rows) sizes.push_back(row.size());
  return sizes;
}

// The stored form of a plain line, found through the descrambler itself: byte i is the one that
// descrambles to plain[i] at position i.
std::string Scramble(const std::string& plain, int parity) {
  std::string stored;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    for (int c = 1; c < 256; ++c) {
      std::string probe = stored + static_cast<char>(c);
      DescrambleDataLine(probe, parity);
      if (probe.size() == i + 1 && probe[i] == plain[i]) {
        stored += static_cast<char>(c);
        break;
      }
    }
  }
  return stored;
}

std::string ScrambledFile(const std::vector<std::string>& plainLines) {
  std::string text;
  int parity = 1;
  for (const std::string& line : plainLines) {
    text += Scramble(line, parity) + '\n';
    parity = 1 - parity;
  }
  return text;
}

// ---------------------------------------------------------------- history

TEST(WrapHistoryText, BreaksAtBlanksAndCutsLongWords) {
  std::string shortWords;
  for (int i = 0; i < 49; ++i) shortWords += "abc ";
  shortWords += "abcd";
  const struct {
    std::string text;
    std::vector<std::size_t> sizes;
  } cases[] = {
      {shortWords, {75, 75, 48}},
      {std::string(90, 'x'), {76, 14}},
      {"", {0}},
      {"abc def", {7}},
      {std::string(76, 'y') + " z", {76, 1}},
      {std::string(77, 'y') + " z", {76, 3}},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> rows = WrapHistoryText(c.text, 77);
    EXPECT_EQ(Sizes(rows), c.sizes) << c.text;
    for (const std::string& row : rows) EXPECT_TRUE(row.empty() || row.back() != ' ') << row;
  }
}

TEST(WrapHistoryText, KeepsAtMostOneHundredRows) {
  std::string text;
  for (int i = 0; i < 120; ++i) text += std::string(70, 'a' + i % 26) + ' ';
  const std::vector<std::string> rows = WrapHistoryText(text, 77);
  ASSERT_EQ(rows.size(), 100u);
  EXPECT_EQ(rows[99], std::string(70, 'a' + 99 % 26));
}

TEST(ReadElementHistory, TakesLineFourZOfTheLanguagesFile) {
  TempDir dir;
  std::vector<std::string> norwegian;
  std::vector<std::string> english;
  for (int n = 1; n <= 412; ++n) {
    norwegian.push_back("no " + std::to_string(n));
    english.push_back("en " + std::to_string(n));
  }
  dir.Write(kHistoryPath, Lines(norwegian));
  dir.Write("dats/datfiles/atomdef/egrstoff.dat", Lines(english));
  const struct {
    int language;
    int atomicNumber;
    std::vector<std::string> rows;
  } cases[] = {
      {kLanguageNorwegian, 1, {"no 4"}},   {kLanguageNorwegian, 103, {"no 412"}},
      {kLanguageEnglish, 2, {"en 8"}},     {kLanguageNorwegian, 104, {}},
      {45, 1, {}},                         {kLanguageEnglish, 0, {}},
  };
  for (const auto& c : cases) {
    LanguageScope language(c.language);
    EXPECT_EQ(ReadElementHistory(c.atomicNumber, 77, dir.path()), c.rows) << c.language << " " << c.atomicNumber;
  }
}

TEST(ReadElementHistory, ShortMissingOrSplitFiles) {
  LanguageScope language(kLanguageNorwegian);
  TempDir dir;
  EXPECT_TRUE(ReadElementHistory(1, 77, dir.path()).empty());

  dir.Write(kHistoryPath, "1\nH\nHydrogen\n");
  EXPECT_TRUE(ReadElementHistory(1, 77, dir.path()).empty());

  dir.Write(kHistoryPath, "1\nH\nHydrogen\n\n");
  EXPECT_EQ(ReadElementHistory(1, 77, dir.path()), std::vector<std::string>{""});

  dir.Write(kHistoryPath, "1\nH\nHydrogen\nabc def");
  EXPECT_EQ(ReadElementHistory(1, 77, dir.path()), std::vector<std::string>{"abc def"});

  // A line of more than 7897 characters is read as two lines and shifts the later ones.
  dir.Write(kHistoryPath, std::string(7900, 'x') + "\nH\nHydrogen\ntext\n");
  EXPECT_EQ(ReadElementHistory(1, 77, dir.path()), std::vector<std::string>{"Hydrogen"});
}

// ---------------------------------------------------------------- isotope.dat

TEST(ReadIsotopeNmrRecord, FindsTheFirstRecordWithTheExactKey) {
  TempDir dir;
  dir.Write(kIsotopePath,
            "H[2]\n1\n"
            "\\\nh[1]\nwrong case\n"
            "\\\nH[1]\n1/2\n99.985\n2.6752E8\n1.000\n2.79285\n\n100.000\n\nline 10\n"
            "\\\nH[1]\nsecond\n"
            "\\\nC[13]\n1/2\n1.1\n6.7283E7\n"
            "\\\nN[14]\n" + std::string(300, 's') + "\n"
            "\\\n");
  using Values = std::array<std::string, 8>;
  const struct {
    std::string key;
    Values values;
  } cases[] = {
      {"H[1]", {"1/2", "99.985", "2.6752E8", "1.000", "2.79285", "", "100.000", ""}},
      {"C[13]", {"1/2", "1.1", "6.7283E7", "", "", "", "", ""}},
      {"N[14]", {std::string(253, 's'), std::string(47, 's'), "", "", "", "", "", ""}},
      {"h[1]", {"wrong case", "", "", "", "", "", "", ""}},
      {"H[2]", {}},
      {"He[3]", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadIsotopeNmrRecord(c.key, dir.path()), c.values) << c.key;
}

// Read-only data is read.
TEST(ReadIsotopeNmrRecord, AbsentFileGivesEmptyValuesAWriteProtectedOneIsRead) {
  TempDir dir;
  EXPECT_EQ(ReadIsotopeNmrRecord("H[1]", dir.path()), (std::array<std::string, 8>{}));
  const fs::path file = dir.Write(kIsotopePath, "\\\nH[1]\n1/2\n\\\n");
  fs::permissions(file, fs::perms::owner_read, fs::perm_options::replace);
  EXPECT_EQ(RunWithoutPermissionOverride([&] { return ReadIsotopeNmrRecord("H[1]", dir.path())[0] == "1/2" ? 0 : 1; }),
            0);
}

// ---------------------------------------------------------------- suscept.dat

TEST(ReadSusceptibilityRecord, RecordNFollowsTheNthSeparator) {
  TempDir dir;
  std::string longRecord;
  for (int n = 1; n <= 22; ++n) longRecord += "v" + std::to_string(n) + "\n";
  dir.Write(kSusceptibilityPath, "before\n\\\nH2(g)\n298\n-0.0399\n\\\n\\\n" + longRecord + "\\\n");
  auto expected = [](std::vector<std::string> lines) {
    std::array<std::string, 20> all;
    std::copy(lines.begin(), lines.end(), all.begin());
    return all;
  };
  std::vector<std::string> twenty;
  for (int n = 1; n <= 20; ++n) twenty.push_back("v" + std::to_string(n));
  EXPECT_EQ(ReadSusceptibilityRecord(1, dir.path()), expected({"H2(g)", "298", "-0.0399"}));
  EXPECT_EQ(ReadSusceptibilityRecord(2, dir.path()), expected({}));
  EXPECT_EQ(ReadSusceptibilityRecord(3, dir.path()), expected(twenty));
  EXPECT_EQ(ReadSusceptibilityRecord(9, dir.path()), expected({}));
  EXPECT_EQ(ReadSusceptibilityRecord(0, dir.path()), expected({}));
  EXPECT_EQ(ReadSusceptibilityRecord(1, dir.path() / "nowhere"), expected({}));
}

// ---------------------------------------------------------------- scrambled files

TEST(ReadScrambledElementRecord, HandsOnTheDescrambledLinesOfRecordZ) {
  TempDir dir;
  dir.Write(kScrambledPath, ScrambledFile({"\\", "H[3]\t12.32 y", "\\", "\\", "Li[8]\t840 ms", "x \xE6\xF8\xE5", "\\"}));
  const struct {
    int atomicNumber;
    std::vector<std::string> lines;
  } cases[] = {
      {1, {"H[3]\t12.32 y"}},
      {2, {}},
      {3, {"Li[8]\t840 ms", "x \xE6\xF8\xE5"}},
      {4, {}},
      {0, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadScrambledElementRecord(kUnstableIsotopeFile, c.atomicNumber, dir.path()), c.lines)
        << c.atomicNumber;
  }
  EXPECT_TRUE(ReadScrambledElementRecord(kDecayFile, 1, dir.path()).empty());
}

TEST(ReadScrambledElementRecord, OverLongLineIsReadAsTwo) {
  TempDir dir;
  const std::string longLine(300, 'a');
  dir.Write(kScrambledPath, ScrambledFile({"\\", longLine, "\\"}));
  const std::vector<std::string> lines = ReadScrambledElementRecord(kUnstableIsotopeFile, 1, dir.path());
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(253, 'a'));
}

// ---------------------------------------------------------------- shipped data

fs::path Shipped(std::string_view name) { return SourceDir() / MapDataPath(name, SourceDir()); }

std::vector<std::string> ShippedPieces(std::string_view name, std::size_t bufferSize) {
  return ReadListFileLines(Shipped(name), bufferSize).value_or(std::vector<std::string>{});
}

std::string ShippedBytes(std::string_view name) {
  std::ifstream in(Shipped(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool IsPlainTextByte(unsigned char c, bool tabAllowed) {
  static const std::set<unsigned char> undefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
  if (c == '\n') return true;
  if (c == '\t') return tabAllowed;
  return c >= 0x20 && c != 0x7F && !undefined.contains(c);
}

// Windows-1252 text with LF ends, the last line included, no UTF-8 sequences, lines within the limit.
void ExpectCleanText(const std::string& text, std::size_t lineLimit, bool tabAllowed, const std::string& name) {
  ASSERT_FALSE(text.empty()) << name;
  EXPECT_EQ(text.back(), '\n') << name;
  std::size_t lineLength = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    EXPECT_TRUE(IsPlainTextByte(c, tabAllowed)) << name << " byte " << i;
    const bool utf8Lead = c == 0xC2 || c == 0xC3;
    if (utf8Lead && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      EXPECT_FALSE(next >= 0x80 && next <= 0xBF) << name << " UTF-8 at byte " << i;
    }
    lineLength = c == '\n' ? 0 : lineLength + 1;
    EXPECT_LE(lineLength, lineLimit) << name << " byte " << i;
  }
}

int Separators(const std::vector<std::string>& lines) {
  int count = 0;
  for (const std::string& line : lines) count += !line.empty() && line[0] == '\\';
  return count;
}

TEST(ShippedElementData, HistoriesCoverEveryElementInBothLanguages) {
  const struct {
    std::string_view file;
    int language;
  } files[] = {{kNorwegianHistoryFile, kLanguageNorwegian}, {kEnglishHistoryFile, kLanguageEnglish}};
  for (const auto& f : files) {
    const std::string name(f.file);
    ExpectCleanText(ShippedBytes(f.file), 7895, false, name);
    const std::vector<std::string> lines = ShippedPieces(f.file, 7898);
    ASSERT_EQ(lines.size(), 412u) << name;
    LanguageScope language(f.language);
    for (int z = 1; z <= kElementCount; ++z) {
      EXPECT_EQ(lines[4 * z - 4], std::to_string(z)) << name;
      EXPECT_EQ(lines[4 * z - 3], ElementTable[z - 1].symbol) << name;
      const std::string& text = lines[4 * z - 1];
      EXPECT_TRUE(text.size() >= 300 && text.size() <= 2500) << name << " Z " << z;
      EXPECT_NE(text.back(), ' ') << name << " Z " << z;
      const std::vector<std::string> rows = ReadElementHistory(z, 77, SourceDir());
      EXPECT_TRUE(!rows.empty() && rows.size() <= 98) << name << " Z " << z;
    }
  }
  const std::vector<std::string> norwegian = ShippedPieces(kNorwegianHistoryFile, 7898);
  ASSERT_EQ(norwegian.size(), 412u);
  EXPECT_NE(norwegian[4 * 47 - 1].find("Kongsberg Sølvverk"_cp), std::string::npos);
}

TEST(ShippedElementData, IsotopeRecordsMatchTheStableIsotopeTable) {
  ExpectCleanText(ShippedBytes(kIsotopeNmrFile), 251, false, "isotope.dat");
  const std::vector<std::string> lines = ShippedPieces(kIsotopeNmrFile, 254);
  const RecordFileContent content = SplitRecords(lines);
  EXPECT_TRUE(content.leadingLines.empty());
  std::vector<std::string> tableKeys;
  for (int z = 1; z <= kElementCount; ++z) {
    const IsotopeRecord& isotopes = IsotopeTable[z - 1];
    for (int slot = 0; slot < isotopes.count; ++slot) {
      tableKeys.push_back(std::string(ElementTable[z - 1].symbol) + "[" +
                          std::to_string(IsotopeMassNumber(isotopes, slot)) + "]");
    }
  }
  std::vector<std::string> fileKeys;
  for (const FileRecord& record : content.records) {
    fileKeys.push_back(RecordLine(record, 1));
    EXPECT_EQ(record.lines.size(), 9u) << fileKeys.back();
    const bool spinless = RecordLine(record, 2) == "0";
      for (int line = 3; line <= 8; ++line) {
      const std::string& value = RecordLine(record, line);
      if (line != 3) {
        EXPECT_LE(value.size(), 8u) << fileKeys.back();
      }
      if (!value.empty()) {
        EXPECT_TRUE(ParseDouble(value).has_value()) << fileKeys.back() << " " << value;
      }
      if (spinless && line != 3) {
        EXPECT_TRUE(value.empty()) << fileKeys.back();
      }
    }
  }
  std::sort(fileKeys.begin(), fileKeys.end());
  std::sort(tableKeys.begin(), tableKeys.end());
  EXPECT_EQ(std::adjacent_find(fileKeys.begin(), fileKeys.end()), fileKeys.end());
  EXPECT_EQ(fileKeys, tableKeys);
  EXPECT_EQ(ReadIsotopeNmrRecord("C[13]", SourceDir())[0], "1/2");
  EXPECT_EQ(ReadIsotopeNmrRecord("H[1]", SourceDir())[6], "100.000");
}

TEST(ShippedElementData, SusceptibilityRecordsHoldTriples) {
  ExpectCleanText(ShippedBytes(kSusceptibilityFile), 251, false, "suscept.dat");
  const std::vector<std::string> lines = ShippedPieces(kSusceptibilityFile, 254);
  EXPECT_EQ(Separators(lines), kElementCount + 1);
  const RecordFileContent content = SplitRecords(lines);
  ASSERT_EQ(content.records.size(), static_cast<std::size_t>(kElementCount));
  for (std::size_t z = 1; z <= content.records.size(); ++z) {
    const std::vector<std::string>& record = content.records[z - 1].lines;
    EXPECT_TRUE(record.size() % 3 == 0 && record.size() <= 18) << z;
    for (std::size_t i = 0; i + 2 < record.size(); i += 3) {
      EXPECT_TRUE(!record[i].empty() && record[i].size() <= 7) << z << " " << record[i];
      const auto kelvin = ParseDouble(record[i + 1]);
      EXPECT_TRUE(kelvin && *kelvin >= 1 && *kelvin <= 2000) << z << " " << record[i + 1];
      EXPECT_TRUE(ParseDouble(record[i + 2]).has_value()) << z << " " << record[i + 2];
    }
  }
  EXPECT_EQ(ReadSusceptibilityRecord(13, SourceDir())[2], "0.165");
}

std::size_t ExpandedWidth(const std::string& line) {
  std::size_t column = 0;
  for (char c : line) column = c == '\t' ? (column / 8 + 1) * 8 : column + 1;
  return column;
}

TEST(ShippedElementData, ScrambledFilesDescrambleIntoRecordsForEveryElement) {
  const struct {
    std::string_view file;
    std::size_t columns;  // tab-separated columns of every line, 0 when free
  } files[] = {{kUnstableIsotopeFile, 9}, {kDecayFile, 0}};
  for (const auto& f : files) {
    const std::string name(f.file);
    const std::string stored = ShippedBytes(f.file);
    ASSERT_FALSE(stored.empty()) << name;
    EXPECT_EQ(stored.back(), '\n') << name;
    for (char c : stored) EXPECT_TRUE(c != '\0' && c != '\r' && c != '\x1A') << name;
    std::vector<std::string> plain = ShippedPieces(f.file, 254);
    for (std::size_t i = 0; i < plain.size(); ++i) DescrambleDataLine(plain[i], i % 2 == 0 ? 1 : 0);
    EXPECT_EQ(Separators(plain), kElementCount + 1) << name;
    for (const std::string& line : plain) {
      if (line == "\\") continue;
      EXPECT_NE(line.front(), '\\') << name;
      EXPECT_LE(ExpandedWidth(line), 70u) << name << " " << line;
      for (char c : line) EXPECT_TRUE(IsPlainTextByte(static_cast<unsigned char>(c), true)) << name << " " << line;
    }
    for (int z = 1; z <= kElementCount; ++z) {
      const std::vector<std::string> record = ReadScrambledElementRecord(f.file, z, SourceDir());
      EXPECT_FALSE(record.empty()) << name << " Z " << z;
      if (f.columns == 0 || record.empty()) continue;
      const std::string prefix = std::string(ElementTable[z - 1].symbol) + "[";
      for (const std::string& line : record) {
        EXPECT_EQ(line.rfind(prefix, 0), 0u) << name << " " << line;
        EXPECT_EQ(static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t')) + 1, f.columns) << line;
      }
    }
  }
  const std::vector<std::string> carbon = ReadScrambledElementRecord(kUnstableIsotopeFile, 6, SourceDir());
  EXPECT_NE(std::find(carbon.begin(), carbon.end(), "C[14]\t14.0032\t5700 y\tb-\t0.1565\t0.156\t100\t0+\t-"),
            carbon.end());
}

}  // namespace
