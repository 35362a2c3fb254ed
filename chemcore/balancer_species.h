// The species of an equation being balanced: parsed formulas with their amounts and element counts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chemcore/balancer_status.h"
#include "chemcore/equation_splitter.h"
#include "chemcore/formula_counts.h"

struct ElementCount {
  int column;
  float count;
};

struct BalanceSpecies {
  std::string parseText;    // as split, with its amount prefix
  std::string displayText;  // without the amount prefix
  std::string phaseTag;
  bool firstSide = false;   // on the first side in computation order
  bool reactant = false;    // on the left as written
  FormulaResultKind kind = kKindPlain;  // 0 plain or amount in mol, 1 mass given, 2 element-specific
  float electrons = 0.0f;   // electron count, negated on the second side
  float molarQuantity = 0.0f;
  float amount = 0.0f;      // mol given, or the largest float when the species has none and others have
  float massValue = 0.0f;
  std::vector<ElementCount> elements;  // atoms per formula unit of the elements present, in element order
  long long coefficient = 0;
};

struct EquationSpecies {
  std::vector<BalanceSpecies> species;  // in computation order
  bool reversed = false;      // computation order is the written order reversed
  int reference = 0;          // the species with the smallest given amount
  std::vector<int> elementList;  // every element met, in the order met
  bool amountMarker = false;  // some species was written with an amount

  const BalanceSpecies& Written(std::size_t i) const {
    return species[reversed ? species.size() - 1 - i : i];
  }
};

// Takes the species texts of a split equation, parses them and checks that every element occurs on both sides.
// Reports the first failure through FormatErrorText (every element is checked; the last report stands).
BalanceStatus PrepareSpecies(const std::string& equation, const EquationSplit& split, std::uint8_t mode,
                             EquationSpecies& prepared);
