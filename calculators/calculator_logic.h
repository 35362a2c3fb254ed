// The calculator's Calculate: chemical formulas written as MCALC(formula) become their formula mass, the
// expression is evaluated, and an expression in x also gives a table of x and f(x) stepped from the X start.
#pragma once

#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t kCalcVisibleCheckLength = 253;  // Calculate needs a visible character among these
inline constexpr int kCalcTableRows = 200;

struct CalculatorResult {
  std::string resultText;                 // the result, or the error word
  std::string tableText;                  // rows "x, blanks, f(x)" ending in CR LF; empty when there is none
  std::optional<std::string> xStartText;  // new text for the X start field
  std::string message;                    // number-error message box text (then nothing else), or empty
};

// Evaluates the expression field's text with the X start and X step fields; angleMode 0 degrees, else radians.
// Words and texts follow LanguageCode. An expression in x needs X fields that are blank or whole numbers.
CalculatorResult CalculateExpression(std::string_view expression, std::string_view xStartText,
                                     std::string_view xStepText, int angleMode);

// True when the normalised expression uses x: an "x" or "X" not followed by a letter.
bool UsesX(std::string_view expression);
