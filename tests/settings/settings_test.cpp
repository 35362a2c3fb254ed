#include "settings/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/regular_file.h"
#include "settings/settings_startup.h"
#include "tests/support/temp_dir.h"
#include "tests/support/without_permission_override.h"

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

constexpr char kSettingsPath[] = "dats/trebpar.dat";

Lines With(Lines lines, const std::vector<std::pair<int, std::string>>& changes) {
  for (const auto& [number, text] : changes) lines[number - 1] = text;
  return lines;
}

// The file a start without a settings file saves.
Lines BuiltInLines() {
  return With(Lines(100, "0"), {{1, "XXXXXXXXXX"},
                                {2, "iLANGTREBIN="},
                                {3, "47"},
                                {4, "cMMMODTREBIN="},
                                {5, "3"},
                                {6, "cMMSTRTREBIN="},
                                {8, "cSKMULTITREBIN="},
                                {10, "iSKDEFTREBIN="},
                                {11, "8"},
                                {12, "iBALMINTREBIN="},
                                {13, "1"},
                                {14, "iBALMIDTREBIN="},
                                {15, "10"},
                                {16, "iBALMAXTREBIN="},
                                {17, "20"},
                                {18, "dSKDEVTREBIN="},
                                {19, "1.100000"},
                                {34, "1"},
                                {36, "1"},
                                {62, ""},
                                {88, "1"},
                                {89, "1"}});
}

std::string Join(const Lines& lines, const std::string& end = "\n") {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

// Lines 1..count, each holding its own number.
Lines NumberedLines(int count) {
  Lines lines;
  for (int number = 1; number <= count; ++number) lines.push_back(std::to_string(number));
  return lines;
}

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = SettingsFileText(); }
  void TearDown() override {
    SpectrumFormulaText.clear();  // an empty line leaves a setting as it is
    ReadFile(saved_);
  }

  void ReadFile(const std::string& content) {
    dir_.Write(kSettingsPath, content);
    ReadSettings(dir_.path());
  }
  void ReadLines(const Lines& lines) { ReadFile(Join(lines)); }

  TempDir dir_;
  std::string saved_;
};

using Getter = std::function<double()>;

// A settings line's text and the value it gives its setting.
struct LineCase {
  int line;
  const char* text;
  Getter setting;
  double expected;
};

TEST_F(SettingsTest, WithoutAFileTheBuiltInValuesAreSaved) {
  ReadSettings(dir_.path());
  EXPECT_EQ(LanguageCode, kLanguageNorwegian);
  EXPECT_EQ(DbFormulaParseType, 3);
  EXPECT_EQ(DbSearchTolerance, 1.1);
  EXPECT_EQ(BalanceLimitMax, 20);
  EXPECT_EQ(StartupFeature, 0);
  EXPECT_EQ(SpectrumFormulaText, "");
  fs::create_directories(dir_.path() / "dats");
  ASSERT_TRUE(WriteSettings(dir_.path()));
  EXPECT_EQ(dir_.Read(kSettingsPath), Join(BuiltInLines()));

  const std::string before = SettingsFileText();
  ReadSettings(dir_.path());
  EXPECT_EQ(SettingsFileText(), before);
}

TEST_F(SettingsTest, EachLineReachesItsSetting) {
  const LineCase cases[] = {
      {3, "44", [] { return LanguageCode; }, 44},
      {5, "7", [] { return DbFormulaParseType; }, 7},
      {7, "1", [] { return DbFormulaParseFlag; }, 1},
      {9, "2", [] { return DbSearchListMode; }, 2},
      {11, "2", [] { return DbSearchKeyLine; }, 2},
      {13, "2", [] { return BalanceLimitMin; }, 2},
      {15, "12", [] { return BalanceLimitMid; }, 12},
      {17, "30", [] { return BalanceLimitMax; }, 30},
      {19, "2.500000", [] { return DbSearchTolerance; }, 2.5},
      {30, "12", [] { return StartupFeature; }, 12},
      {34, "0", [] { return DbSaveAfterRecord; }, 0},
      {39, "8", [] { return DbNumericSearchProperty2; }, 8},
      {41, "5", [] { return PeriodicTableProperty; }, 5},
      {44, "123", [] { return ReservedSetting44; }, 123},
      {46, "4", [] { return ThermoPropertyIndex; }, 4},
      {50, "3", [] { return HalfCellReverseFlags; }, 3},
      {58, "2", [] { return SpectrumMatchLimits[0]; }, 2},
      {60, "4", [] { return SpectrumMatchLimits[2]; }, 4},
      {61, "9", [] { return SpectrumMassTolerance; }, 9},
      {66, "1", [] { return PlotHidePoints; }, 1},
      {72, "1", [] { return PlotRadians; }, 1},
      {76, "1", [] { return MolViewInfoMode; }, 1},
      {85, "3", [] { return TernaryPlotOptions.GridMode; }, 3},
      {91, "1", [] { return TernaryPlotOptions.ShowNumbers; }, 1},
      {95, "2", [] { return AngleMode; }, 2},
  };
  Lines lines = With(BuiltInLines(), {{62, "C6H6 benzene"}});
  for (const auto& c : cases) lines[c.line - 1] = c.text;
  ReadLines(lines);
  for (const auto& c : cases) EXPECT_EQ(c.setting(), c.expected) << "line " << c.line;
  EXPECT_EQ(SpectrumFormulaText, "C6H6 benzene");
  EXPECT_EQ(SettingsFileText(), Join(lines));
}

TEST_F(SettingsTest, LanguageComesFromLineThree) {
  const struct {
    std::optional<const char*> line3;
    int expected;
    const char* errorStart;
  } cases[] = {
      {"44", kLanguageEnglish, "WRITE ERROR"},
      {"47", kLanguageNorwegian, "SKRIVEFEIL"},
      {std::nullopt, kLanguageNorwegian, "SKRIVEFEIL"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    if (c.line3) dir.Write(kSettingsPath, Join(With(BuiltInLines(), {{3, *c.line3}})));
    LanguageCode = kLanguageNorwegian;
    ReadSettings(dir.path());
    EXPECT_EQ(LanguageCode, c.expected);
    EXPECT_EQ(SettingsWriteErrorMessage(dir.path()).rfind(c.errorStart, 0), 0u) << c.errorStart;
  }
}

TEST_F(SettingsTest, ValuesConvertLikeTheCLibraryWithoutOverflow) {
  const LineCase cases[] = {
      {5, "259", [] { return DbFormulaParseType; }, 3},
      {5, "-1", [] { return DbFormulaParseType; }, 255},
      {3, "99999999999", [] { return LanguageCode; }, INT32_MAX},
      {3, "-99999999999", [] { return LanguageCode; }, INT32_MIN},
      {30, "abc", [] { return StartupFeature; }, 0},
      {30, "  -12xyz", [] { return StartupFeature; }, -12},
      {19, "inf", [] { return DbSearchTolerance; }, 0},
      {19, "0x10", [] { return DbSearchTolerance; }, 0},
      {19, "1e999", [] { return DbSearchTolerance; }, 0},
      {19, "1.5abc", [] { return DbSearchTolerance; }, 1.5},
      {19, "-0.25", [] { return DbSearchTolerance; }, -0.25},
  };
  for (const auto& c : cases) {
    ReadLines(With(BuiltInLines(), {{c.line, "77"}}));
    ReadLines(With(BuiltInLines(), {{c.line, c.text}}));
    EXPECT_EQ(c.setting(), c.expected) << "line " << c.line << " \"" << c.text << "\"";
  }
}

TEST_F(SettingsTest, EmptyAndMissingLinesKeepCurrentValues) {
  StartupFeature = 9;
  PeriodicTableProperty = 6;
  AngleMode = 2;
  Lines lines = With(BuiltInLines(), {{30, ""}, {40, "3"}});
  lines.resize(40);
  ReadLines(lines);
  EXPECT_EQ(StartupFeature, 9);
  EXPECT_EQ(PropertiesPaneMode, 3);
  EXPECT_EQ(PeriodicTableProperty, 6);
  EXPECT_EQ(AngleMode, 2);
}

TEST_F(SettingsTest, LineEndsDoNotChangeWhatIsRead) {
  const Lines lines = NumberedLines(100);
  ReadLines(lines);
  const std::string expected = SettingsFileText();
  EXPECT_EQ(AngleMode, 95);

  const Lines first95(lines.begin(), lines.begin() + 95);
  std::string withoutLastBreak = Join(first95);
  withoutLastBreak.pop_back();
  for (const std::string& content : {Join(lines, "\r\n"), withoutLastBreak}) {
    ReadLines(BuiltInLines());
    ReadFile(content);
    EXPECT_EQ(SettingsFileText(), expected);
  }
}

TEST_F(SettingsTest, LongLineIsReadInPiecesThatShiftLaterLines) {
  const struct {
    std::size_t length;
    int shift;
  } cases[] = {{76, 0}, {77, 1}, {80, 1}, {160, 2}};
  for (const auto& c : cases) {
    std::string text;
    for (std::size_t i = 0; i < c.length; ++i) text += static_cast<char>('A' + i % 26);
    ReadLines(With(NumberedLines(100), {{62, text}}));
    EXPECT_EQ(SpectrumFormulaText, text.substr(0, 73)) << c.length;
    EXPECT_EQ(SpectrumMassTolerance, 61) << c.length;
    EXPECT_EQ(PlotFitModel, 65 - c.shift) << c.length;
    EXPECT_EQ(PlotHidePoints, 66 - c.shift) << c.length;
    EXPECT_EQ(TernaryPlotOptions.GridMode, 85 - c.shift) << c.length;
    EXPECT_EQ(AngleMode, 95 - c.shift) << c.length;
  }
}

// The database's search tolerance is written in "%f" where that reads back, else with the digits it needs.
TEST_F(SettingsTest, TheSearchToleranceReadsBackAsGiven) {
  const struct {
    double tolerance;
    const char* text;
  } cases[] = {{1.1, "1.100000"}, {4e-7, "4E-07"}, {123456789, "123456789.000000"}, {0.1234567, "0.1234567"}};
  ReadLines(BuiltInLines());
  fs::create_directories(dir_.path() / "dats");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    DbSearchTolerance = c.tolerance;
    ASSERT_TRUE(WriteSettings(dir_.path()));
    EXPECT_EQ(dir_.Read(kSettingsPath), Join(With(BuiltInLines(), {{19, c.text}})));
    DbSearchTolerance = 0;
    ReadSettings(dir_.path());
    EXPECT_EQ(DbSearchTolerance, c.tolerance);
  }
}

TEST_F(SettingsTest, SavedFileReadsBackUnchanged) {
  ReadLines(With(BuiltInLines(), {{20, "abc"}, {44, "123"}, {45, "9"}}));
  LanguageCode = kLanguageEnglish;
  DbFormulaParseType = 200;
  DbSearchTolerance = 0.123456;
  StartupFeature = INT32_MIN;
  TernaryPlotOptions.ConnectDefault = -7;
  SpectrumFormulaText = "CH3\r\nCOOH" + std::string(80, 'x');
  fs::create_directories(dir_.path() / "dats");
  ASSERT_TRUE(WriteSettings(dir_.path()));

  const std::string written = dir_.Read(kSettingsPath);
  EXPECT_EQ(written, SettingsFileText());
  const Lines expected = With(BuiltInLines(), {{3, "44"},
                                               {5, "200"},
                                               {19, "0.123456"},
                                               {30, "-2147483648"},
                                               {44, "123"},
                                               {62, "CH3  COOH" + std::string(64, 'x')},
                                               {90, "-7"}});
  EXPECT_EQ(written, Join(expected));

  ReadLines(BuiltInLines());
  SpectrumFormulaText.clear();
  ReadFile(written);
  EXPECT_EQ(SettingsFileText(), written);
}

// A NUL ends what a line holds: a save writes the number or text before it, never the NULs.
TEST_F(SettingsTest, NulBytesInTheLinesAreNotSaved) {
  using namespace std::string_literals;
  const struct {
    std::string line3;
    std::string line62;
    const char* savedLine3;
    const char* savedLine62;
  } cases[] = {
      {"44\0"s, std::string(5000, '\0'), "44", ""},
      {"47"s, "0\0"s, "47", "0"},
      {"\0"s "44", "CH3\0COOH"s, "47", "CH3"},
  };
  fs::create_directories(dir_.path() / "dats");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.savedLine62);
    ReadLines(BuiltInLines());
    ReadLines(With(BuiltInLines(), {{3, c.line3}, {62, c.line62}}));
    ASSERT_TRUE(WriteSettings(dir_.path()));
    const std::string written = dir_.Read(kSettingsPath);
    EXPECT_EQ(written.find('\0'), std::string::npos);
    EXPECT_EQ(written, Join(With(BuiltInLines(), {{3, c.savedLine3}, {62, c.savedLine62}})));
  }
}

// A settings file that opens with a UTF-8 byte-order mark, as editors of other systems save it, gives the
// settings the file without it gives, and a save keeps the mark in front; a file without one gets none.
TEST_F(SettingsTest, AByteOrderMarkIsReadAsNothingAndKeptBySaves) {
  const std::string mark = "\xEF\xBB\xBF";
  const std::string file = Join(With(BuiltInLines(), {{3, "44"}, {62, "C6H6 benzene"}}));
  fs::create_directories(dir_.path() / "dats");
  ReadFile(mark + file);
  EXPECT_EQ(LanguageCode, kLanguageEnglish);
  EXPECT_EQ(SettingsFileText(), file);
  ASSERT_TRUE(WriteSettings(dir_.path()));
  EXPECT_EQ(dir_.Read(kSettingsPath), mark + file);

  ReadFile(file);
  ASSERT_TRUE(WriteSettings(dir_.path()));
  EXPECT_EQ(dir_.Read(kSettingsPath), file);
}

TEST_F(SettingsTest, FailedWriteKeepsTheOldFile) {
  dir_.Write(kSettingsPath, "old\n");
  const WriteFunction failing = [](int, const void*, std::size_t) -> ssize_t {
    errno = ENOSPC;
    return -1;
  };
  EXPECT_FALSE(WriteSettings(dir_.path(), failing));
  const int reason = SaveSettingsFile(dir_.path(), failing);
  EXPECT_EQ(reason, ENOSPC);
  EXPECT_EQ(dir_.Read(kSettingsPath), "old\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path() / "dats"), fs::directory_iterator()), 1);
  EXPECT_EQ(SettingsWriteErrorMessage(dir_.path(), reason),
            "SKRIVEFEIL\n\nFilen kunne ikke oppdateres:\ndats/trebpar.dat\n\nDen gamle filen er beholdt.\n\n"
            "Disken er full.");
  fs::remove(dir_.path() / kSettingsPath);
  EXPECT_EQ(SaveSettingsFile(dir_.path(), failing), ENOSPC);
  EXPECT_FALSE(fs::exists(dir_.path() / kSettingsPath));
  EXPECT_EQ(SettingsWriteErrorMessage(dir_.path(), ENOSPC),
            "SKRIVEFEIL\n\nFilen kunne ikke skrives:\ndats/trebpar.dat\n\nDisken er full.");
}

// Read-only data is read; only the save is refused.
TEST_F(SettingsTest, WriteProtectedFileIsReadAndKept) {
  const std::string content = Join(With(BuiltInLines(), {{3, "44"}}));
  const fs::path file = dir_.Write(kSettingsPath, content);
  ASSERT_EQ(chmod(file.c_str(), 0444), 0);
  const int code = RunWithoutPermissionOverride([&] {
    ReadSettings(dir_.path());
    if (LanguageCode != kLanguageEnglish) return 1;
    return SaveSettingsFile(dir_.path()) == EACCES ? 0 : 2;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(dir_.Read(kSettingsPath), content);
}

TEST_F(SettingsTest, LimitsThatWouldMakeTheBalancerRunWithoutEndGiveTheBuiltInValues) {
  const LineCase cases[] = {
      {13, "-100000", [] { return BalanceLimitMin; }, 1},
      {13, "0", [] { return BalanceLimitMin; }, 1},
      {13, "21", [] { return BalanceLimitMin; }, 1},
      {13, "20", [] { return BalanceLimitMin; }, 20},
      {15, "99999999999", [] { return BalanceLimitMid; }, 10},
      {15, "-5", [] { return BalanceLimitMid; }, 10},
      {15, "20", [] { return BalanceLimitMid; }, 20},
      {15, "1", [] { return BalanceLimitMid; }, 1},
      {17, "-2147483648", [] { return BalanceLimitMax; }, 20},
      {17, "-5", [] { return BalanceLimitMax; }, 20},
      {17, "0", [] { return BalanceLimitMax; }, 0},
      {17, "2147483647", [] { return BalanceLimitMax; }, 2147483647},
  };
  for (const auto& c : cases) {
    ReadLines(With(BuiltInLines(), {{c.line, "7"}}));
    ReadLines(With(BuiltInLines(), {{c.line, c.text}}));
    EXPECT_EQ(c.setting(), c.expected) << "line " << c.line << " \"" << c.text << "\"";
  }
}

TEST_F(SettingsTest, HostileFilesNeitherBlockNorFillMemory) {
  const fs::path file = dir_.path() / kSettingsPath;
  fs::create_directories(file.parent_path());
  const struct {
    const char* what;
    std::function<void()> make;
    int angleMode;
  } cases[] = {
      {"FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, 7},
      {"link to a device", [&] { fs::create_symlink("/dev/zero", file); }, 7},
      {"huge file after the last setting", [&] {
         dir_.Write(kSettingsPath, Join(NumberedLines(95)));
         fs::resize_file(file, kDataFileByteLimit * 2);
       }, 95},
  };
  for (const auto& c : cases) {
    AngleMode = 7;
    c.make();
    ReadSettings(dir_.path());
    EXPECT_EQ(AngleMode, c.angleMode) << c.what;
    fs::remove(file);
  }
}

TEST(SetupStartupFeature, RadioShownAndValueSaved) {
  const struct {
    std::int32_t feature;
    std::optional<int> radio;
    std::int32_t saved;
  } cases[] = {
      {12, 112, 12},        {3, 103, 3}, {1, 101, 1},  {13, 113, 13},       {7, std::nullopt, 5},
      {6, std::nullopt, 5}, {0, 106, 0}, {-3, 106, 0}, {INT32_MIN, 106, 0}, {INT32_MAX, std::nullopt, 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StartupFeatureRadio(c.feature), c.radio) << c.feature;
    EXPECT_EQ(StartupFeatureFromRadios([&](int id) { return c.radio == id; }), c.saved) << c.feature;
  }
}

TEST(SetupStartupFeature, LaterRadioTestsOverrideEarlierOnes) {
  const struct {
    std::set<int> checked;
    std::int32_t saved;
  } cases[] = {
      {{101, 103}, 1}, {{104, 106}, 0}, {{106, 112}, 12}, {{111, 113}, 13}, {{102, 110}, 10},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StartupFeatureFromRadios([&](int id) { return c.checked.count(id) > 0; }), c.saved) << c.saved;
}

}  // namespace
