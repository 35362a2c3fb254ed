/*
 * Evaluates an expression text. EvaluateExpression normalises and syntax-checks it;
 * EvaluateCheckedExpression builds a parser for the angle unit; ParseWithVariables binds x and y
 * before parsing.
 */
#include "chemcore/expression_evaluator.h"

#include <cmath>

#include "chemcore/expression_codes.h"
#include "chemcore/expression_functions.h"
#include "chemcore/expression_normalise.h"
#include "chemcore/expression_parser.h"
#include "chemcore/expression_syntax.h"

int EvaluateExpression(int varMode, int angleMode, std::string& text, double& result, double x, double y) {
  NormaliseExpressionText(text);
  const int syntaxCode = CheckExpressionSyntax(text, varMode == 1);
  if (syntaxCode != kEvalOk) return syntaxCode;
  return EvaluateCheckedExpression(varMode, angleMode, text, result, x, y);
}

int EvaluateCheckedExpression(int varMode, int angleMode, std::string_view text, double& result, double x,
                              double y) {
  ExpressionParser parser(AngleUnitFor(angleMode));
  const int code = ParseWithVariables(parser, varMode, text, x, y, result);
  // A parse that succeeds with an infinite or NaN result is reported as kEvalNumber.
  if (code == kEvalOk && !std::isfinite(result)) return kEvalNumber;
  return code;
}

int ParseWithVariables(ExpressionParser& parser, int varMode, std::string_view text, double x, double y,
                       double& result) {
  // A varMode below 0 binds no variable, 0 binds x, and 1 binds x and y. Adding x * 0 and y * 0
  // turns the result into NaN when x or y is infinite or NaN.
  double zero = 0;
  if (varMode >= 0) {
    parser.SetVariable("x", x);
    zero = x * 0;
  }
  if (varMode == 1) {
    parser.SetVariable("y", y);
    zero += y * 0;
  }
  const int code = parser.Parse(text, result);
  if (varMode >= 0) result = zero + result;
  return code;
}
