// The program's persistent settings: program-wide values that the tools read and change during a run, kept in the
// positional text file "dats\trebpar.dat" (one value per line). The file is read once at start-up and written
// only by Setup's "Save settings". `LanguageCode` (chemcore/language.h) is line 3 of the same file.
#pragma once

#include "chemcore/thermo_data.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/atomic_file.h"
#include "chemcore/language.h"

inline constexpr char kSettingsFileName[] = "dats\\trebpar.dat";

// Chemical database
extern std::uint8_t DbFormulaParseType;
extern std::uint8_t DbFormulaParseFlag;
extern std::uint8_t DbSearchListMode;
extern std::int32_t DbSearchKeyLine;
extern double DbSearchTolerance;
extern std::int32_t DbFormulaSearchMode;
extern std::int32_t DbNoDeleteWarning;
extern std::uint8_t DbSaveAfterRecord;
extern std::int32_t DbWholeWordSearch;
extern std::uint8_t DbAutoFormulaMass;
extern std::int32_t QuickEditCategory;
extern std::int32_t DbNumericSearchProperty1;
extern std::int32_t DbNumericSearchProperty2;

// Search limits passed to the equation balancer
extern std::int32_t BalanceLimitMin;
extern std::int32_t BalanceLimitMid;
extern std::int32_t BalanceLimitMax;

// Client form: the feature opened once at start (0 none)
extern std::int32_t StartupFeature;

// Periodic table, element properties and property graph
extern std::int32_t PropertiesPaneMode;
extern std::int32_t PeriodicTableProperty;
extern std::int32_t PeriodicGraphProperty;
extern std::int32_t PeriodicGraphMainGroups;

// Kept only so that it is written back as it was read
extern std::int32_t ReservedSetting44;

// Thermochemistry and electrochemistry
// ThermoPropertyIndex: chemcore/thermo_data.h
extern std::int32_t HalfCellReverseFlags;
extern std::int32_t RedoxBalanceFlags;

// Spectroscopy
inline constexpr std::size_t kSpectrumFormulaTextMax = 73;
extern std::int32_t SpectrumNoIteration;
extern std::int32_t SpectrumShowIsotopes;
extern std::int32_t SpectrumHitPercent;
extern std::array<std::int32_t, 3> SpectrumMatchLimits;  // infrared, proton, carbon-13
extern std::int32_t SpectrumMassTolerance;
extern std::string SpectrumFormulaText;  // at most kSpectrumFormulaTextMax characters

// Curve fit, function plot and its print options
extern std::int32_t PlotFitModel;
extern std::int32_t PlotHidePoints;
extern std::int32_t PlotShowGrid;
extern std::int32_t PlotShowFrame;
extern std::int32_t PrintPointsX;
extern std::int32_t PlotDerivativeMode;
extern std::int32_t PlotRadians;

// 3-D molecule viewer
extern std::int32_t MolViewRotateAsPoint;
extern std::int32_t MolViewInfoMode;

// Ternary plot
struct TernaryPlotOptionValues {
  std::int32_t GridMode;
  std::int32_t CurrentDataSet;
  std::int32_t PercentNumbers;
  std::int32_t ShowSymbols;
  std::int32_t ShowLabels;
  std::int32_t ConnectDefault;
  std::int32_t ShowNumbers;
};
extern TernaryPlotOptionValues TernaryPlotOptions;

// Calculator
extern std::int32_t AngleMode;

// Reads the settings file of `folder` (the working folder when empty). A file that is absent or cannot be opened
// for update changes nothing; lines the file lacks keep their settings as they are. Settings that drive loops
// or sizes are kept within their bounds (settings_lines.h).
void ReadSettings(const std::filesystem::path& folder = {});

// What ReadSettings does with line `number` (1 the first line, its line end removed): its text ends at a NUL,
// and an empty text changes nothing.
void ApplySettingText(int number, std::string_view line);

// Replaces the settings file with the current value of every setting, in one atomic step. False when that
// failed; the old file is then kept. `write` is a seam for tests.
bool WriteSettings(const std::filesystem::path& folder = {}, WriteFunction write = nullptr);
// The same, with the errno value that says why it failed (0 when it did not).
int SaveSettingsFile(const std::filesystem::path& folder = {}, WriteFunction write = nullptr);

// The 100 lines WriteSettings stores, each ended by a line feed.
std::string SettingsFileText();

// The message-box text for a failed WriteSettings (caption "TREBIN"), in the program's language; it says that
// the old file is kept only when there is one.
std::string SettingsWriteErrorMessage(const std::filesystem::path& folder = {});
// The same with the reason (an errno value) under the text.
std::string SettingsWriteErrorMessage(const std::filesystem::path& folder, int reason);
