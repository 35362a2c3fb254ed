#include "ptable/periodic_table_logic.h"

#include <algorithm>
#include <iterator>

#include "base/numbers.h"
#include "chemcore/element_tables.h"
#include "ptable/element_texts_logic.h"

namespace {

struct FloatProperty {
  int id;
  float ElementRecord::*value;
  MissingBound bound;
};

constexpr FloatProperty kFloatProperties[] = {
    {605, &ElementRecord::atomicWeight, MissingBound::kZero},
    {606, &ElementRecord::meltingPoint, MissingBound::kNoTemperature},
    {608, &ElementRecord::boilingPoint, MissingBound::kNoTemperature},
    {609, &ElementRecord::density, MissingBound::kZero},
    {610, &ElementRecord::covalentRadius, MissingBound::kZero},
    {611, &ElementRecord::atomicRadius, MissingBound::kZero},
    {696, &ElementRecord::atomicVolume, MissingBound::kZero},
    {613, &ElementRecord::ionisationPotential, MissingBound::kZero},
    {614, &ElementRecord::specificHeat, MissingBound::kZero},
    {617, &ElementRecord::electricalConductivity, MissingBound::kZero},
    {618, &ElementRecord::thermalConductivity, MissingBound::kZero},
    {612, &ElementRecord::electronegativity, MissingBound::kNoValue},
    {616, &ElementRecord::heatOfFusion, MissingBound::kZero},
    {615, &ElementRecord::heatOfVaporisation, MissingBound::kZero},
};

}  // namespace

bool IsPeriodicTableProperty(int id) {
  return id == kAtomicVolumeProperty || (id >= kAtomicNumberProperty && id <= kLastRowProperty && id != 624);
}

int ValidPeriodicTableProperty(int stored) { return IsPeriodicTableProperty(stored) ? stored : kAtomicNumberProperty; }

std::string PeriodicTableValueText(int property, int atomicNumber) {
  const ElementRecord& element = ElementTable[atomicNumber - 1];
  const auto found = std::ranges::find(kFloatProperties, property, &FloatProperty::id);
  if (found != std::end(kFloatProperties)) return FloatValueText(element.*found->value, "%f", found->bound);
  switch (property) {
    case 604:
      return FormatPrintf("%d", atomicNumber);
    case 607:
      return ElementNameText(atomicNumber);
    case 619:
      return AcidBaseText(element.acidBaseCode);
    case 620:
      return CrystalStructureText(element.crystalStructure);
    case 621:
      return ElectronConfigTable[atomicNumber - 1].configuration;
    case 622:
      return OxidationStatesText(element);
    case 623: {
      const int count = IsotopeTable[atomicNumber - 1].count;
      return count > 0 ? FormatPrintf("%d", count) : std::string();
    }
    case 625:
      return PhaseText(element.meltingPoint, element.boilingPoint);
    default:
      return {};
  }
}
