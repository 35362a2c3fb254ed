#include "ptable/periodic_graph_logic.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "base/numbers.h"
#include "chemcore/element_tables.h"

namespace {

struct GraphProperty {
  float ElementRecord::*value;  // null: the number of stable isotopes
  int xStep;
};

constexpr GraphProperty kGraphProperties[] = {
    {&ElementRecord::atomicWeight, 3},
    {&ElementRecord::meltingPoint, 4},
    {&ElementRecord::boilingPoint, 5},
    {&ElementRecord::density, 3},
    {&ElementRecord::covalentRadius, 3},
    {&ElementRecord::atomicRadius, 3},
    {&ElementRecord::atomicVolume, 3},
    {&ElementRecord::ionisationPotential, 3},
    {&ElementRecord::specificHeat, 3},
    {&ElementRecord::electricalConductivity, 4},
    {&ElementRecord::thermalConductivity, 3},
    {&ElementRecord::electronegativity, 3},
    {&ElementRecord::heatOfFusion, 5},
    {&ElementRecord::heatOfVaporisation, 6},
    {nullptr, 5},
};

constexpr int kGroup1[] = {1, 3, 11, 19, 37, 55, 87};
constexpr int kGroup2[] = {4, 12, 20, 38, 56, 88};
constexpr int kGroup13[] = {5, 13, 31, 49, 81};
constexpr int kGroup14[] = {6, 14, 32, 50, 82};
constexpr int kGroup15[] = {7, 15, 33, 51, 83};
constexpr int kGroup16[] = {8, 16, 34, 52, 84};
constexpr int kGroup17[] = {9, 17, 35, 53, 85};
constexpr int kGroup18[] = {2, 10, 18, 36, 54, 86};

constexpr MainGroupColumn kColumns[] = {
    {"1/IA", 12, 56, 0, kGroup1},         {"2/IIA", 110, 140, 115, kGroup2},     {"13/IIIA", 195, 215, 200, kGroup13},
    {"14/IVA", 260, 282, 270, kGroup14},  {"15/VA", 325, 350, 336, kGroup15},    {"16/VIA", 390, 413, 401, kGroup16},
    {"17/VIIA", 455, 476, 466, kGroup17}, {"18/VIIIA", 520, 545, 531, kGroup18},
};

constexpr double kGraphHeight = 250.0;
constexpr int kSymbolBaseline = 393;
constexpr int kFirstSymbolX = 20;
constexpr int kSymbolsRightEdge = 620;
constexpr int kNearHeight = 8;  // symbols closer in height than this stand side by side
constexpr int kColumnAdvance = 13;
constexpr int kSecondRunElement = 55;  // the atomic-mass staircase starts again at caesium

const GraphProperty& PropertyOf(int property) {
  return kGraphProperties[ValidGraphProperty(property) - kFirstGraphProperty];
}

// The main-group column of element Z, if it has one.
std::optional<std::size_t> ColumnOf(int atomicNumber) {
  for (std::size_t c = 0; c < std::size(kColumns); ++c) {
    for (int z : kColumns[c].elements) {
      if (z == atomicNumber) return c;
    }
  }
  return std::nullopt;
}

int SymbolWidth(int atomicNumber) { return std::strlen(ElementTable[atomicNumber - 1].symbol) == 1 ? 7 : 12; }

}  // namespace

int ValidGraphProperty(int stored) {
  return stored >= kFirstGraphProperty && stored <= kLastGraphProperty ? stored : kFirstGraphProperty;
}

int ToggledMainGroups(int stored) { return stored == 1 ? 0 : 1; }

float PeriodicGraphValue(int property, int atomicNumber) {
  const GraphProperty& row = PropertyOf(property);
  if (row.value == nullptr) return static_cast<float>(IsotopeTable[atomicNumber - 1].count);
  return ElementTable[atomicNumber - 1].*row.value;
}

bool IsMissingGraphValue(float value) { return value == kNoValue || value == kNoTemperature; }

std::span<const MainGroupColumn> MainGroupColumns() { return kColumns; }

PeriodicGraphLayout LayoutPeriodicGraph(int property, bool mainGroups, const GraphValueSource& values) {
  std::vector<float> value(kElementCount + 1);
  std::vector<bool> shown(kElementCount + 1);
  float min = 0.0f;
  float max = 0.0f;
  for (int z = 1; z <= kElementCount; ++z) {
    value[z] = values(property, z);
    shown[z] = !IsMissingGraphValue(value[z]);
    if (!shown[z] || (mainGroups && !ColumnOf(z))) continue;
    if (value[z] > max) max = value[z];
    if (value[z] < min) min = value[z];
  }
  // An empty range (every value considered is 0) draws everything on the zero line.
  const double range = static_cast<double>(max) - static_cast<double>(min);
  const double scale = range > 0.0 ? kGraphHeight / range : 0.0;
  const auto height = [scale](float v) { return static_cast<int>(std::trunc(static_cast<double>(v) * scale)); };

  PeriodicGraphLayout layout;
  layout.maxHeight = height(max);
  layout.maxLabel = FormatG(static_cast<double>(max));
  const int xStep = PropertyOf(property).xStep;
  int columnX[std::size(kColumns)];
  for (std::size_t c = 0; c < std::size(kColumns); ++c) columnX[c] = kColumns[c].baseX;
  int x = kFirstSymbolX;
  int yPrevious = 0;
  for (int z = 1; z <= kElementCount; ++z) {
    if (!shown[z]) continue;
    const int y = kSymbolBaseline - height(value[z]);
    if (z > 1) x += std::abs(y - yPrevious) >= kNearHeight ? xStep : SymbolWidth(z - 1);
    const char* symbol = ElementTable[z - 1].symbol;
    if (!mainGroups) {
      if (property == kFirstGraphProperty && z == kSecondRunElement) x = kFirstSymbolX;
      if (x < kSymbolsRightEdge) layout.symbols.push_back({x, y, symbol});
    } else if (const auto column = ColumnOf(z)) {
      columnX[*column] += kColumnAdvance;
      layout.symbols.push_back({columnX[*column], y, symbol});
    }
    yPrevious = y;
  }
  return layout;
}
