// The evaluator's one-argument functions and named constants.
#pragma once

#include <optional>
#include <string_view>

// Multiplies the argument of sin, cos and tan and divides the result of asin, acos and atan.
double AngleFactorFor(int angleMode);  // 0 degrees, anything else radians

struct EvaluatorFunction {
  const char* name;
  int argumentCount;
  // May set code (ln and log of a value <= 0).
  double (*apply)(double argument, double angleFactor, int& code);
};

const EvaluatorFunction* FindEvaluatorFunction(std::string_view name);
std::optional<double> FindEvaluatorConstant(std::string_view name);
