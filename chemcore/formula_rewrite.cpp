/*
 * Checks and rewrites the working text, in ReadFormula's order: typed checks, exponent letters,
 * the charge, character normalisation, end checks, hydrate expansion, isotope marks and bracket
 * pairs. Index 0 and the last index of the working text hold its outer brackets, which these
 * functions skip or keep. Problems raise codes on the shared FormulaErrors, and later steps still
 * run on the text as it was left.
 */
#include "chemcore/formula_rewrite.h"

#include <algorithm>

#include "chemcore/formula_syntax.h"

bool CheckTypedFormula(std::string_view formula, FormulaErrors& errors) {
  if (CharAt(formula, 0) == '*') errors.Raise(kFormulaLeadingStar);
  // A last '*' followed only by digits and points, or by nothing: "CuSO4*" and "CuSO4*5" both
  // raise star misuse.
  const std::size_t lastStar = formula.rfind('*');
  if (lastStar != std::string_view::npos &&
      std::all_of(formula.begin() + lastStar + 1, formula.end(), IsDigitOrPointChar))
    errors.Raise(kFormulaStarMisuse);
  for (std::size_t i = 0; i < formula.size(); ++i) {
    const char c = formula[i];
    const char next = CharAt(formula, i + 1);
    const char next2 = CharAt(formula, i + 2);
    // E.g. "2m*H2O".
    if (IsDigitOrPointChar(c) && (next == 'm' || next == 'g') && next2 == '*') errors.Raise(kFormulaLeadingStar);
    if (IsCloseBracketChar(c) && IsSmallChar(next)) errors.Raise(kFormulaIllegalSymbol);
    // E.g. "((2".
    if (IsOpenBracketChar(c) && IsOpenBracketChar(next) && IsDigitOrPointChar(next2))
      errors.Raise(kFormulaIllegalSymbol);
  }
  return formula.find('?') != std::string_view::npos;
}

void MarkExponentLetters(std::string& work) {
  // Starts at 1 since index 0 is the outer bracket and the letter needs a character before it:
  // "1e5" and "2e-3" become "1E5" and "2E-3".
  for (std::size_t i = 1; i < work.size(); ++i) {
    const char next = CharAt(work, i + 1);
    if (work[i] == 'e' && IsDigitOrPointChar(work[i - 1]) &&
        (IsDigitChar(next) || (IsSignChar(next) && IsDigitOrPointChar(CharAt(work, i + 2)))))
      work[i] = 'E';
  }
}

float TakeCharge(std::string& work, FormulaErrors& errors) {
  if (work.size() < 2) return 0.0f;
  const std::size_t end = work.size() - 1;  // the closing bracket of the working text
  std::size_t sign = 1;
  while (sign < end && !(IsSignChar(work[sign]) && work[sign - 1] != 'E')) ++sign;
  if (sign >= end) return 0.0f;

  const char signChar = work[sign];
  const float direction = signChar == '-' ? -1.0f : 1.0f;
  const std::size_t runLength = end - sign;
  // A run of one sign up to the closing bracket gives its length: "SO4--" gives -2.
  if (std::all_of(work.begin() + sign, work.begin() + end, [signChar](char c) { return c == signChar; })) {
    work.erase(sign, runLength);
    return direction * static_cast<float>(runLength);
  }
  if (!IsDigitOrPointChar(work[sign + 1])) return 0.0f;  // a mixed form fails later as symbols

  std::size_t numberEnd = sign + 1;
  float number = 0.0f;
  const bool valid = ReadFormulaNumber(work, numberEnd, number);
  if (valid && numberEnd == end) {
    work.erase(sign, runLength);
    // "Fe+3" gives 3; a sign whose number reads as 0 counts as 1.
    return direction * (number == 0.0f ? 1.0f : number);
  }
  // A number followed by another sign stays in the text without a code; anything else after the
  // number is a character combination.
  if (!valid || !IsSignChar(work[numberEnd])) errors.Raise(kFormulaCharacterCombination);
  return 0.0f;
}

void NormaliseCharacters(std::string& work, FormulaErrors& errors) {
  std::string normalised;
  normalised.reserve(work.size());
  int pointsInRun = 0;
  for (std::size_t i = 0; i < work.size(); ++i) {
    const char c = work[i];
    const char prev = i > 0 ? work[i - 1] : '\0';
    const char next = CharAt(work, i + 1);
    if (c == '?') continue;
    if (!IsDigitOrPointChar(c)) pointsInRun = 0;
    if (c == '.') {
      // Counts points within one run of digits and points: "1.2.3" raises character combination.
      if (++pointsInRun > 1) errors.Raise(kFormulaCharacterCombination);
      // A point with no digit on either side is an illegal symbol.
      if (!IsDigitChar(prev) && !IsDigitChar(next)) errors.Raise(kFormulaIllegalSymbol);
    }
    if (c == '*' && next == '*') errors.Raise(kFormulaStarMisuse);
    normalised += c == '[' ? '(' : c == ']' ? ')' : c;
  }
  work = std::move(normalised);
}

void CheckFormulaEnds(const std::string& work, FormulaErrors& errors) {
  const std::size_t span = NumberSpan(work, 1);
  if (span > 0 && CharAt(work, 1 + span) == '*') errors.Raise(kFormulaLeadingStar);
  // The size test skips the empty formula "()".
  if (work.size() > 2 && (work[1] == ')' || work[work.size() - 2] == '(')) errors.Raise(kFormulaBrackets);
}

void ExpandHydrateParts(std::string& work, FormulaErrors& errors) {
  if (work.size() < 2) return;
  // A leading number gets a '*' before it, so "5H2O" ends as "((H2O)5)" with an empty first part.
  if (IsDigitOrPointChar(work[1])) work.insert(1, "*");

  std::vector<std::string_view> parts;
  const std::string_view content = std::string_view(work).substr(1, work.size() - 2);
  // content excludes the outer brackets, so depth 1 is the formula's own level.
  int depth = 1;
  std::size_t partStart = 0;
  for (std::size_t i = 0; i < content.size(); ++i) {
    const char c = content[i];
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c != '*') continue;
    if (depth > 1) {
      errors.Raise(kFormulaStarInBrackets);
      continue;
    }
    parts.push_back(content.substr(partStart, i - partStart));
    partStart = i + 1;
  }
  if (parts.empty()) return;
  parts.push_back(content.substr(partStart));

  // parts are views into work, so work is replaced only after the new text is built. E.g.
  // "(CuSO4*5H2O)" becomes "(CuSO4(H2O)5)".
  std::string expanded = "(";
  expanded += parts[0];
  for (std::size_t k = 1; k < parts.size(); ++k) {
    const std::size_t span = NumberSpan(parts[k], 0);
    expanded += '(';
    expanded += parts[k].substr(span);
    expanded += ')';
    expanded += parts[k].substr(0, span);
  }
  expanded += work.back();
  work = std::move(expanded);
}

std::vector<IsotopeMark> TakeIsotopeMarks(std::string& work, FormulaErrors& errors) {
  std::vector<IsotopeMark> marks;
  std::string unmarked;
  unmarked.reserve(work.size());
  for (std::size_t i = 0; i < work.size();) {
    // A '(' followed by a digit starts a mark.
    if (work[i] != '(' || !IsDigitChar(CharAt(work, i + 1))) {
      unmarked += work[i++];
      continue;
    }
    std::size_t j = i + 1;
    const long massNumber = ReadMassNumber(work, j);
    if (CharAt(work, j) != ')') {
      errors.Raise(kFormulaIllegalSymbol);
      return {};
    }
    i = j + 1;
    const std::size_t n = unmarked.size();
    std::size_t symbolStart = std::string::npos;
    // symbolStart indexes the text without marks, which the evaluator walks later: "(C(13)O2)"
    // gives mark {1, 13} and "(CO2)".
    if (n >= 1 && IsCapitalChar(unmarked[n - 1])) symbolStart = n - 1;
    if (n >= 2 && IsSmallChar(unmarked[n - 1]) && IsCapitalChar(unmarked[n - 2])) symbolStart = n - 2;
    // A zero mass number, or a mark not right after a symbol, is dropped with nothing attached.
    if (massNumber == 0 || symbolStart == std::string::npos) continue;
    // A second mark on the same symbol replaces the first one's mass number.
    if (!marks.empty() && marks.back().symbolStart == symbolStart) {
      marks.back().massNumber = massNumber;
    } else {
      marks.push_back({symbolStart, massNumber});
    }
  }
  work = std::move(unmarked);
  return marks;
}

void CheckBracketPairs(const std::string& work, FormulaErrors& errors) {
  if (errors.Has(kFormulaStarInBrackets)) return;
  int depth = 0;
  for (const char c : work) {
    if (c == '(') ++depth;
    // A ')' with no open bracket stops the scan at depth -1, so ")(" is unbalanced.
    if (c == ')' && --depth < 0) break;
  }
  if (depth != 0) errors.Raise(kFormulaBrackets);
}
