#include "shell/client_features.h"

namespace {

constexpr ClientFeature kFeatures[] = {
    {105, "PSYS", {{{10157, "   Periodic Table"}}}, RunPeriodicTableDialog},
    {108, "KALKSYMB", {{{10162, "Molecular Calculator"}}}, RunMolecularCalculatorDialog},
    {107, "BALSYMB", {{{10161, "       Balance"}}}, RunBalanceDialog},
    {109, "TERMSYMB", {{{10160, "  Thermochemistry"}}}, RunThermochemistryDialog},
    {110, "SOLPROD", {{{10239, "  Solubility Product"}}}, RunSolubilityProductDialog},
    {106, "DBSYMB", {{{10159, nullptr}}}, RunChemicalDatabaseDialog},
    {111, "PHSYMB", {{{112, " Weak acid/base"}}}, RunWeakAcidBaseDialog},
    {113, "ORDLISTE", {{{10278, "    Dictionary"}}}, RunDictionaryDialog},
    {10281, "REOXSYMB", {{{10282, "Electrochemistry"}}}, RunElectrochemistryDialog},
    {114, "MSSYMB", {{{115, "Spectroscopy"}}}, RunSpectroscopyDialog},
    {116, "PLOTSYMB", {{{117, "      Curve Fit"}, {128, "&& Function Plot"}}}, RunFuncPlotDialog},
    {118, "MOLVIEW", {{{119, "Molecular 3-D Viewer"}}}, RunMolViewDialog},
    {120, "CONVSYMB", {{{121, "  Conversions"}}}, RunConvertDialog},
    {122, "GASEQ1", {{{123, "Gas Equations"}}}, RunGasEquationsDialog},
    {124, "TRISYMB", {{{125, "Ternary Plot"}}}, RunTernaryPlotDialog},
    {126, "CALCU", {{{127, "    Calculator"}}}, RunCalculatorDialog},
    {129, "UORGAN", {{{130, " Inorganic Analyse"}}}, RunQualitativeAnalysisDialog},
};

struct StartupFeaturePress {
  std::int32_t feature;
  int button;
};

constexpr StartupFeaturePress kStartupButtons[] = {
    {1, 105}, {2, 106}, {3, 107}, {4, 108}, {10, 109}, {11, 110}, {12, 111}, {13, 113},
};

}  // namespace

std::span<const ClientFeature> ClientFeatures() { return kFeatures; }

const ClientFeature* FindClientFeature(int button) {
  for (const ClientFeature& feature : kFeatures) {
    if (feature.button == button) return &feature;
  }
  return nullptr;
}

std::optional<int> StartupFeatureButton(std::int32_t feature) {
  for (const StartupFeaturePress& press : kStartupButtons) {
    if (press.feature == feature) return press.button;
  }
  return std::nullopt;
}
