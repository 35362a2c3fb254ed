// The equilibrium of a weak acid HA + H2O = A- + H3O+ (or a weak base B + H2O = BH+ + OH-) completed from the
// values given: one of seventeen combinations.
#pragma once

#include <string>

// Texts with blanks removed; empty means not given. Results are written into the same texts with "%G".
struct WeakAcidBaseTexts {
  std::string h;   // [H3O+] (a base: [OH-]) at equilibrium
  std::string a;   // conjugate ion at equilibrium
  std::string c;   // acid or base: before dissociation on input, undissociated at equilibrium on output
  std::string k;   // Ka or Kb
  std::string ph;  // pH
  std::string q;   // H3O+ (OH-) added from outside
  std::string r;   // conjugate ion added from outside
  std::string pk = {};  // output only: -log10 of K's value (not of its text), empty when not finite
};

enum class WeakAcidBaseCode {
  kSolved = 0,
  kUnknownCombination = 1,  // nothing written
  kDivisionByZero = 2,      // K, A or the computed C is 0
  kOutOfRange = 3,          // a computed concentration is zero or negative, or a result is not finite
};

// Acids: pH(x) = -log10 x; bases: pH(x) = -log10(1E-14 / x). Every case solves the same charge balance with
// water's ion product, h + R = Kw/h + Q + (C + R) K / (K + h), so each direction gives back what another
// computed: a dilute acid tends to pH 7 from below and a dilute base from above (acetic acid 1E-8 M: pH
// 6.97842), and at pH 7 there is no acid (A and C are 0). Cases 12-14 write a sum text: the ion the solution
// gives itself, " + ", and what must be added from outside to reach the given values ("0 + 0.175").
WeakAcidBaseCode SolveWeakAcidBase(WeakAcidBaseTexts& texts, bool base);
