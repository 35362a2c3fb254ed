/*
 * Evaluates the calculator's expression. Each MCALC(formula) is first replaced by the mass
 * ParseFormula gives. The text is then evaluated at x equal to the X start. An expression in x
 * with a nonzero step also gets a table of up to kCalcTableRows rows. Failures become an error
 * word in the result text, except unusable X fields, which give only a message.
 */
#include "calculators/calculator_logic.h"

#include <cmath>
#include <optional>

#include "base/cp1252.h"
#include "base/numbers.h"
#include "calculators/calculator_keys_logic.h"
#include "chemcore/expression_error_words.h"
#include "chemcore/expression_evaluator.h"
#include "chemcore/field_text.h"
#include "chemcore/formula_parser.h"
#include "chemcore/language.h"
#include "chemcore/text_exponent.h"

namespace {

constexpr std::string_view kMcalc = "MCALC(";
constexpr std::size_t kMcalcFormulaLength = 79;
constexpr std::size_t kXFieldLength = 39;
constexpr std::size_t kTableTextLimit = 5970;
constexpr std::size_t kXColumnWidth = 10;
constexpr int kUnspecifiedCode = 11;
constexpr int kBracketCode = 2;

enum class State { Ok, EvaluatorWord, FormulaError, CommaInFormula };

bool IsDigitOrPoint(char c) { return (c >= '0' && c <= '9') || c == '.'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string Tidy(std::string text) {
  TidyExponent(text);
  return text;
}

// An X field's number: a blank field is 0, otherwise the whole text must be a number ("1,5" and "abc" are
// not); nothing when it is not.
std::optional<double> XFieldNumber(std::string_view text) {
  const std::string field = ReadField(text, kXFieldLength);
  if (field.find_first_not_of(' ') == std::string::npos) return 0.0;
  return ParseNumberField(field);
}

int EvaluateAt(std::string text, double x, int angleMode, double& value) {
  value = 0.0;
  return EvaluateExpression(0, angleMode, text, value, x, 0.0);
}

// Replaces every MCALC(formula) by the formula's value; returns the state and the evaluator code it sets.
State SubstituteFormulaMasses(std::string& text, int& code) {
  // Each pass removes one MCALC( found case-insensitively and inserts the mass in its place, so
  // the loop ends once none remains. Example: "2*MCALC(H2O)+1" gives start 2 and close 11. The
  // text becomes "2*+1", and the mass formatted with %G is inserted at 2.
  for (;;) {
    const std::size_t start = ToUpper1252(text).find(kMcalc);
    if (start == std::string::npos) return State::Ok;
    // A digit or point right before MCALC( is an evaluator error. Code is still 0 here, so it is
    // reported as kUnspecifiedCode.
    if (start > 0 && IsDigitOrPoint(text[start - 1])) return State::EvaluatorWord;
    std::string formula;
    std::size_t close = start + kMcalc.size();
    // Inner brackets are kept in the formula, so "MCALC(Ca(OH)2)" yields "Ca(OH)2". A formula
    // reaching kMcalcFormulaLength characters is treated like a missing closing bracket.
    for (int depth = 1; close < text.size(); ++close) {
      const char c = text[close];
      if (c == ')' && depth == 1) break;
      if (formula.size() == kMcalcFormulaLength) {
        close = text.size();
        break;
      }
      depth += c == '(' ? 1 : c == ')' ? -1 : 0;
      formula += c;
    }
    if (close == text.size()) {
      code = kBracketCode;
      return State::EvaluatorWord;
    }
    State state = close + 1 < text.size() && IsDigitOrPoint(text[close + 1]) ? State::EvaluatorWord : State::Ok;
    text.erase(start, close + 1 - start);
    if (formula.find(',') != std::string::npos) state = State::CommaInFormula;
    if (state != State::Ok) return state;
    FormulaCounts counts{};
    IsotopeFlags flags{};
    FormulaResultKind kind = 0;
    float charge = 0.0f, value = 0.0f;
    const float mass = ParseFormula(counts, kParseNormal, formula, flags, 0, 3, kind, charge, value);
    // Written as a negated comparison so that a NaN mass also counts as an error.
    if (!(mass > -1.0f)) return State::FormulaError;
    text.insert(start, FormatPrintf("%G", mass));
  }
}

// Rows of x and f(x) from x = start in steps of `step`.
std::string XTable(const std::string& expression, double start, double step, int angleMode) {
  std::string table;
  // Rows stop at kCalcTableRows, once the text reaches kTableTextLimit, or at the first x that is
  // not finite. Start 1 and step 0.5 give x = 1, 1.5, 2, and so on. Each x is padded to
  // kXColumnWidth characters, and a row whose evaluation fails shows the error word.
  for (int row = 0; row < kCalcTableRows && table.size() < kTableTextLimit; ++row) {
    const double x = start + row * step;
    if (!std::isfinite(x)) break;
    double value = 0.0;
    const int code = EvaluateAt(expression, x, angleMode, value);
    std::string xText = Tidy(FormatPrintf("%G", x));
    if (xText.size() < kXColumnWidth) xText.resize(kXColumnWidth, ' ');
    table += xText + ' ' +
             (code == 0 ? Tidy(FormatPrintf("%G", value)) : GetEvaluatorErrorText(code, LanguageCode)) + "\r\n";
  }
  return table;
}

}  // namespace

bool UsesX(std::string_view expression) {
  for (std::size_t i = 0; i < expression.size(); ++i)
    if ((expression[i] == 'x' || expression[i] == 'X') &&
        (i + 1 == expression.size() || !IsLetter(expression[i + 1])))
      return true;
  return false;
}

CalculatorResult CalculateExpression(std::string_view expression, std::string_view xStartText,
                                     std::string_view xStepText, int angleMode) {
  std::string text = RemoveBlanksAndControls(ReadField(expression, kCalcExpressionLength));
  int code = 0;
  State state = SubstituteFormulaMasses(text, code);
  CalculatorResult result;
  if (state == State::Ok) {
    const std::optional<double> startField = XFieldNumber(xStartText);
    const std::optional<double> stepField = XFieldNumber(xStepText);
    // Blank X fields count as 0. If the expression uses x and an X field is not a number, only the
    // message is returned, with no result text.
    if (UsesX(text) && (!startField || !stepField)) {
      result.message = LanguageCode == kLanguageEnglish ? "NUMBER ERROR\n\n" : "TALLFEIL\n\n";
      return result;
    }
    const double start = startField.value_or(0.0);
    const double step = stepField.value_or(0.0);
    double value = 0.0;
    code = EvaluateAt(text, start, angleMode, value);
    if (code != 0) {
      state = State::EvaluatorWord;
    } else {
      result.resultText = Tidy(FormatPrintf("%g", value));
      if (UsesX(text) && step != 0) {
        // When the start is 0, whether blank or typed, the X start field is set to the
        // one-character text "0".
        if (start == 0) result.xStartText.emplace(1, '0');
        result.tableText = XTable(text, start, step, angleMode);
      }
    }
  }
  switch (state) {
    case State::Ok:
      break;
    case State::EvaluatorWord:
      result.resultText = GetEvaluatorErrorText(code == 0 ? kUnspecifiedCode : code, LanguageCode);
      break;
    case State::FormulaError:
      result.resultText = "MCALC Error";
      break;
    case State::CommaInFormula:
      result.resultText = "',' MCALC Error";
      break;
  }
  return result;
}
