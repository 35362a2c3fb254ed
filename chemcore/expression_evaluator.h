// The expression evaluator of the calculator and the function plot.
#pragma once

#include <string>
#include <string_view>

class ExpressionParser;

// Evaluates one expression such as "2*sin(x)^2+ln(10)".
// varMode 0 defines x, 1 defines x and y, a negative value neither; x and y enter as the doubles they are.
// angleMode 0 means degrees, any other value radians.
// text is normalised in place (lower case, no blanks, signs tidied). result is written only when the
// syntax check passes. Returns 0, a syntax-check code 12-17, a parser code, or 15 for a value that is not
// a finite number; GetEvaluatorErrorText gives the word.
int EvaluateExpression(int varMode, int angleMode, std::string& text, double& result, double x, double y);

// The part of EvaluateExpression after normalisation and syntax check.
int EvaluateCheckedExpression(int varMode, int angleMode, std::string_view text, double& result, double x,
                              double y);

// Parses a checked text with x (varMode 0 or 1) and y (varMode 1) set in parser. A zero result has the sign
// it would have with "(x=x)*0+" and "(y=y)*0+" before the text, so 0*-1 is 0 whenever x is not negative.
int ParseWithVariables(ExpressionParser& parser, int varMode, std::string_view text, double x, double y,
                       double& result);
