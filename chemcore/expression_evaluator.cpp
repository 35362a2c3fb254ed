#include "chemcore/expression_evaluator.h"

#include <cmath>

#include "chemcore/expression_codes.h"
#include "chemcore/expression_functions.h"
#include "chemcore/expression_normalise.h"
#include "chemcore/expression_parser.h"
#include "chemcore/expression_syntax.h"

int EvaluateExpression(int varMode, int angleMode, std::string& text, double& result, float x, float y) {
  NormaliseExpressionText(text);
  const int syntaxCode = CheckExpressionSyntax(text, varMode == 1);
  if (syntaxCode != kEvalOk) return syntaxCode;
  return EvaluateCheckedExpression(varMode, angleMode, text, result, x, y);
}

int EvaluateCheckedExpression(int varMode, int angleMode, std::string_view text, double& result, double x,
                              double y) {
  std::string combined;
  VariableText printed;
  if (varMode >= 0) AppendVariablePrefix(combined, "x", FormatVariableValue(x, printed));
  if (varMode == 1) AppendVariablePrefix(combined, "y", FormatVariableValue(y, printed));
  combined += text;

  ExpressionParser parser(AngleUnitFor(angleMode));
  const int code = parser.Parse(combined, result);
  if (code == kEvalOk && !std::isfinite(result)) return kEvalNumber;
  return code;
}
