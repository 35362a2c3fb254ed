// The amount part in front of a formula: "2m" (mol), "2g" (grams) or an element-specific amount
// ("2gS,", "2mO2,", "S,": how much of one element or isotope the formula holds).
#pragma once

#include <string>

#include "chemcore/formula_errors.h"

struct FormulaAmount {
  bool prefix = false;           // an amount prefix was read
  bool elementSpecific = false;  // the formula holds a comma
  float amount = 1.0f;           // mol (of the formula, or of the named element's atoms)
  float givenMass = 0.0f;        // g, while not yet converted to an amount
  int column = -1;               // the named element, -1 when none was recognised
  int slot = -1;                 // its isotope slot, -1 for the plain element
};

// Reads and removes the amount prefix (and the element part) from the working text "(formula)".
FormulaAmount TakeFormulaAmount(std::string& work, FormulaErrors& errors);
