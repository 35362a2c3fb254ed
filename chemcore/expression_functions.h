// The evaluator's one-argument functions and named constants.
#pragma once

#include <optional>
#include <string_view>

// The unit of the angles of sin, cos and tan and of the results of asin, acos and atan.
enum class AngleUnit { kDegrees, kRadians };
AngleUnit AngleUnitFor(int angleMode);  // 0 degrees, anything else radians

struct EvaluatorFunction {
  const char* name;
  int argumentCount;
  // May set code (ln and log of a value <= 0, tan of an odd multiple of 90 degrees).
  double (*apply)(double argument, AngleUnit unit, int& code);
};

const EvaluatorFunction* FindEvaluatorFunction(std::string_view name);
std::optional<double> FindEvaluatorConstant(std::string_view name);
