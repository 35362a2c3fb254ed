// The expression evaluator of the calculator and the function plot.
#pragma once

#include <string>
#include <string_view>

// Evaluates one expression such as "2*sin(x)^2+ln(10)".
// varMode 0 defines x, 1 defines x and y, a negative value neither; x and y enter with the six significant
// digits of "%g". angleMode 0 means degrees, any other value radians.
// text is normalised in place (lower case, no blanks, signs tidied). result is written only when the
// syntax check passes. Returns 0, a syntax-check code 12-17, a parser code, or 15 for a value that is not
// a finite number; GetEvaluatorErrorText gives the word.
int EvaluateExpression(int varMode, int angleMode, std::string& text, double& result, float x, float y);

// The part of EvaluateExpression after normalisation and syntax check.
int EvaluateCheckedExpression(int varMode, int angleMode, std::string_view text, double& result, double x,
                              double y);
