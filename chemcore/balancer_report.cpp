#include "chemcore/balancer_report.h"

#include <cmath>
#include <optional>

#include "base/numbers.h"
#include "chemcore/thermo_data.h"

namespace {

constexpr std::size_t kTabWidth = 8;
constexpr std::size_t kNameColumnLimit = 40;
constexpr std::size_t kNameColumnTabs = 5;

// Amount and mass of each species for the reference species' amount, and the factor that scales them to what
// the limiting species allows.
struct TableScale {
  std::vector<double> amount;
  std::vector<double> mass;
  double factor = 1.0;
};

TableScale ComputeScale(const EquationSpecies& prepared) {
  const std::vector<BalanceSpecies>& species = prepared.species;
  const BalanceSpecies& reference = species[prepared.reference];
  const double referenceAmount = reference.amount;
  const double referenceCoefficient = static_cast<double>(reference.coefficient);
  TableScale scale;
  for (std::size_t s = 0; s < species.size(); ++s) {
    const BalanceSpecies& each = species[s];
    const double coefficient = static_cast<double>(each.coefficient);
    const bool isReference = static_cast<int>(s) == prepared.reference;
    const double amount = isReference ? referenceAmount : coefficient * (referenceAmount / referenceCoefficient);
    double mass;
    if (each.kind == kKindMassGiven) {
      mass = isReference ? each.massValue * referenceAmount
                         : coefficient * (each.massValue * referenceAmount / referenceCoefficient);
    } else {
      mass = isReference ? each.massValue : each.molarQuantity * amount;
    }
    scale.amount.push_back(amount);
    scale.mass.push_back(mass);
  }

  double limit = 1.0;
  double multiplier = 0.0;
  for (std::size_t w = 0; w < species.size(); ++w) {
    const std::size_t s = prepared.reversed ? species.size() - 1 - w : w;
    const double given = species[s].amount;
    if (scale.amount[s] >= given && given / scale.amount[s] <= limit) {
      limit = given / scale.amount[s];
      multiplier = static_cast<double>(species[s].coefficient);
    }
  }
  if (prepared.amountMarker || multiplier == 0.0) multiplier = 1.0;
  scale.factor = limit * multiplier;
  return scale;
}

void AppendName(std::string& row, const BalanceSpecies& species) {
  const std::string name = species.displayText + species.phaseTag;
  row += name;
  if (name.size() < kNameColumnLimit) row.append(kNameColumnTabs - name.size() / kTabWidth, '\t');
}

void AppendRow(std::string& table, const BalanceSpecies& species, const std::string& second, std::size_t secondWidth,
               const std::string& third) {
  AppendName(table, species);
  table += second;
  table += secondWidth < kTabWidth ? "\t\t" : "\t";
  table += third;
  table += " \n";
}

std::string ThermoColumn(const std::optional<ThermoDataRecord>& record, double amount, double mass) {
  switch (ThermoPropertyIndex) {
    case 0:
      return FormatG(amount);
    case 1:
      return FormatG(mass);
    case 2:
    case 3:
    case 4: {
      const std::optional<double> value = record ? record->Value(ThermoPropertyIndex + 5) : std::nullopt;
      return value ? FormatG(*value * amount) : "?";
    }
    default:
      return "?";
  }
}

}  // namespace

std::string BalancedEquationText(const EquationSpecies& prepared, bool spaced) {
  std::string text;
  bool productsStarted = false;
  for (std::size_t w = 0; w < prepared.species.size(); ++w) {
    const BalanceSpecies& species = prepared.Written(w);
    if (w > 0) {
      const bool firstProduct = !species.reactant && !productsStarted;
      text += firstProduct ? (spaced ? " = " : "=") : (spaced ? " + " : "+");
    }
    if (!species.reactant) productsStarted = true;
    if (species.coefficient != 1) text += FormatPrintf("%lld", species.coefficient);
    text += species.displayText + species.phaseTag;
  }
  return text;
}

std::string SpeciesTable(const EquationSpecies& prepared, bool thermo, ThermoTotals& totals) {
  const TableScale scale = ComputeScale(prepared);
  std::string table;
  for (std::size_t w = 0; w < prepared.species.size(); ++w) {
    const std::size_t s = prepared.reversed ? prepared.species.size() - 1 - w : w;
    const BalanceSpecies& species = prepared.species[s];
    const double amount = scale.amount[s] * scale.factor;
    const double mass = scale.mass[s] * scale.factor;
    if (!thermo) {
      const std::string amountText = FormatG(amount);
      AppendRow(table, species, amountText, amountText.size(), FormatG(mass));
      continue;
    }
    const std::optional<ThermoDataRecord> record =
        FindThermoDataRecord(species.displayText + species.phaseTag);
    const std::optional<double> enthalpy = record ? record->Value(ThermoDataRecord::kEnthalpyLine) : std::nullopt;
    const std::optional<double> entropy = record ? record->Value(ThermoDataRecord::kEntropyLine) : std::nullopt;
    const double enthalpyTerm = enthalpy ? *enthalpy * amount : 0.0;
    const double entropyTerm = entropy ? *entropy * amount : 0.0;
    if (!enthalpy) totals.enthalpyMissing = true;
    if (!entropy) totals.entropyMissing = true;
    const double sign = species.reactant ? 1.0 : -1.0;
    totals.enthalpySum += sign * enthalpyTerm;
    totals.entropySum -= sign * entropyTerm;
    const std::string enthalpyText = FormatG(enthalpyTerm);
    AppendRow(table, species, enthalpy ? enthalpyText : "?", enthalpyText.size(), ThermoColumn(record, amount, mass));
  }
  return table;
}

std::string HeatTerm(const ThermoTotals& totals) {
  std::string term = totals.enthalpySum < 0.0 ? " - " : " + ";
  term += totals.enthalpyMissing ? "?" : FormatG(std::fabs(totals.enthalpySum));
  term += "kJ";
  return term;
}
