// The checks and rewrites that turn a formula into its working text: the formula in brackets, with
// brackets as parentheses, hydrate parts as groups and isotope marks taken out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chemcore/formula_errors.h"

// Checks of the formula as typed: a leading or trailing '*', '*' after an amount prefix, a small letter after
// a closing bracket, two opening brackets before a number. True when it holds a '?'.
bool CheckTypedFormula(std::string_view formula, FormulaErrors& errors);

// A small 'e' between a digit (or point) and a number becomes the exponent letter 'E'.
void MarkExponentLetters(std::string& work);

// Takes a final charge (a run of one sign, or a sign and a number) off the working text and returns it;
// 0 when there is none. Mixed forms stay in the text.
float TakeCharge(std::string& work, FormulaErrors& errors);

// Point checks and "**"; square brackets become parentheses; every '?' is removed.
void NormaliseCharacters(std::string& work, FormulaErrors& errors);

// A leading number followed by '*'; a formula that begins with ')' or ends with '('.
void CheckFormulaEnds(const std::string& work, FormulaErrors& errors);

// Hydrate parts: "A*nB" becomes "(A(B)n)", a leading number multiplies the first part.
void ExpandHydrateParts(std::string& work, FormulaErrors& errors);

// An isotope mark taken out of the working text: the mass number attached to the symbol at `symbolStart`.
struct IsotopeMark {
  std::size_t symbolStart;
  long massNumber;
};

// Removes the isotope marks "(A)" and returns those that follow a symbol directly (A = 0 attaches nothing).
std::vector<IsotopeMark> TakeIsotopeMarks(std::string& work, FormulaErrors& errors);

// Unmatched brackets.
void CheckBracketPairs(const std::string& work, FormulaErrors& errors);
