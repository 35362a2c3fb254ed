#include "settings/settings_lines.h"

#include <algorithm>
#include <cstdint>

#include "settings/settings.h"

// Every setting with its built-in value: what it holds when the file is absent or does not set it.
std::uint8_t DbFormulaParseType = 3;
std::uint8_t DbFormulaParseFlag = 0;
std::uint8_t DbSearchListMode = 0;
std::int32_t DbSearchKeyLine = 8;
std::int32_t BalanceLimitMin = 1;
std::int32_t BalanceLimitMid = 10;
std::int32_t BalanceLimitMax = 20;
double DbSearchTolerance = 1.1;
std::int32_t StartupFeature = 0;
std::int32_t DbFormulaSearchMode = 0;
std::int32_t DbNoDeleteWarning = 0;
std::uint8_t DbSaveAfterRecord = 1;
std::int32_t DbWholeWordSearch = 0;
std::uint8_t DbAutoFormulaMass = 1;
std::int32_t QuickEditCategory = 0;
std::int32_t DbNumericSearchProperty1 = 0;
std::int32_t DbNumericSearchProperty2 = 0;
std::int32_t PropertiesPaneMode = 0;
std::int32_t PeriodicTableProperty = 0;
std::int32_t PeriodicGraphProperty = 0;
std::int32_t PeriodicGraphMainGroups = 0;
std::int32_t ReservedSetting44 = 0;
std::int32_t HalfCellReverseFlags = 0;
std::int32_t RedoxBalanceFlags = 0;
std::int32_t SpectrumNoIteration = 0;
std::int32_t SpectrumShowIsotopes = 0;
std::int32_t SpectrumHitPercent = 0;
std::array<std::int32_t, 3> SpectrumMatchLimits = {0, 0, 0};
std::int32_t SpectrumMassTolerance = 0;
std::string SpectrumFormulaText;
std::int32_t PlotFitModel = 0;
std::int32_t PlotHidePoints = 0;
std::int32_t PlotShowGrid = 0;
std::int32_t PlotShowFrame = 0;
std::int32_t PrintPointsX = 0;
std::int32_t PlotDerivativeMode = 0;
std::int32_t PlotRadians = 0;
std::int32_t MolViewRotateAsPoint = 0;
std::int32_t MolViewInfoMode = 0;
TernaryPlotOptionValues TernaryPlotOptions = {0, 0, 0, 1, 1, 0, 0};  // symbols and labels shown
std::int32_t AngleMode = 0;

namespace {

// The balancer's search grows as the eighth power of its limits: up to 20 it ends within minutes at worst,
// and a lower limit below 1 only lets it find zero coefficients (no solution) after a search without end.
constexpr SettingRange kBalanceLowRange{1, 20, 1};
constexpr SettingRange kBalanceMidRange{1, 20, 10};
// The upper limit only counts when negative: the search top is then derived from it and, with the other two
// limits in range, leaves no coefficient to try, so every equation fails.
constexpr SettingRange kBalanceHighRange{0, INT32_MAX, 20};

// The key texts' first letter names the type of the next line's value: i int32, c byte, d a real number.
const SettingsLine kLines[] = {
    {1, "XXXXXXXXXX"},
    {2, "iLANGTREBIN="},
    {3, &LanguageCode},
    {4, "cMMMODTREBIN="},
    {5, &DbFormulaParseType},
    {6, "cMMSTRTREBIN="},
    {7, &DbFormulaParseFlag},
    {8, "cSKMULTITREBIN="},
    {9, &DbSearchListMode},
    {10, "iSKDEFTREBIN="},
    {11, &DbSearchKeyLine},
    {12, "iBALMINTREBIN="},
    {13, &BalanceLimitMin, kBalanceLowRange},
    {14, "iBALMIDTREBIN="},
    {15, &BalanceLimitMid, kBalanceMidRange},
    {16, "iBALMAXTREBIN="},
    {17, &BalanceLimitMax, kBalanceHighRange},
    {18, "dSKDEVTREBIN="},
    {19, &DbSearchTolerance},
    {30, &StartupFeature},
    {32, &DbFormulaSearchMode},
    {33, &DbNoDeleteWarning},
    {34, &DbSaveAfterRecord},
    {35, &DbWholeWordSearch},
    {36, &DbAutoFormulaMass},
    {37, &QuickEditCategory},
    {38, &DbNumericSearchProperty1},
    {39, &DbNumericSearchProperty2},
    {40, &PropertiesPaneMode},
    {41, &PeriodicTableProperty},
    {42, &PeriodicGraphProperty},
    {43, &PeriodicGraphMainGroups},
    {44, &ReservedSetting44},
    {46, &ThermoPropertyIndex},
    {50, &HalfCellReverseFlags},
    {51, &RedoxBalanceFlags},
    {55, &SpectrumNoIteration},
    {56, &SpectrumShowIsotopes},
    {57, &SpectrumHitPercent},
    {58, &SpectrumMatchLimits[0]},
    {59, &SpectrumMatchLimits[1]},
    {60, &SpectrumMatchLimits[2]},
    {61, &SpectrumMassTolerance},
    {62, &SpectrumFormulaText},
    {65, &PlotFitModel},
    {66, &PlotHidePoints},
    {68, &PlotShowGrid},
    {69, &PlotShowFrame},
    {70, &PrintPointsX},
    {71, &PlotDerivativeMode},
    {72, &PlotRadians},
    {75, &MolViewRotateAsPoint},
    {76, &MolViewInfoMode},
    {85, &TernaryPlotOptions.GridMode},
    {86, &TernaryPlotOptions.CurrentDataSet},
    {87, &TernaryPlotOptions.PercentNumbers},
    {88, &TernaryPlotOptions.ShowSymbols},
    {89, &TernaryPlotOptions.ShowLabels},
    {90, &TernaryPlotOptions.ConnectDefault},
    {91, &TernaryPlotOptions.ShowNumbers},
    {95, &AngleMode},
};

}  // namespace

std::span<const SettingsLine> SettingsLines() { return kLines; }

const SettingsLine* FindSettingsLine(int number) {
  const auto* found = std::find_if(std::begin(kLines), std::end(kLines),
                                   [number](const SettingsLine& line) { return line.number == number; });
  return found == std::end(kLines) ? nullptr : found;
}
