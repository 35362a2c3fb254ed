/*
 * Provides the one-argument functions and the named constants that the parser looks up by name;
 * each function gets its argument, the angle unit and the parser's error code. In degrees an angle
 * is first cut into whole quarter turns and a rest of at most 45 degrees, so sin, cos and tan of
 * multiples of 90 degrees come out exactly 0 or ±1, or as an error, with no rounding noise. Lookup
 * is a linear search over small constant tables, with nullptr or nullopt on a miss.
 */
#include "chemcore/expression_functions.h"

#include <cmath>
#include <limits>

#include "base/rng.h"
#include "chemcore/expression_codes.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr long double kRadiansPerDegree = 3.141592653589793238462643383279502884L / 180;
constexpr double kRandomScale = 1.0 / 32767.0;

// A finite angle in degrees as whole quarter turns (0-3) and a rest of at most 45 degrees, in radians; the
// reduction is exact, so multiples of 90 degrees leave a rest of exactly 0.
struct ReducedAngle {
  int quarter;
  long double rest;
};

// fmod keeps the sign of degrees, so turn lies in (-360, 360) and quarters in -4..4; adding 4
// before % 4 maps that to 0..3. Example: -90 gives turn -90, quarters -1, quarter 3, rest 0; 450
// gives turn 90, quarter 1, rest 0.
ReducedAngle ReduceDegrees(double degrees) {
  const double turn = std::fmod(degrees, 360.0);
  const double quarters = std::nearbyint(turn / 90);
  return {(static_cast<int>(quarters) + 4) % 4, (turn - quarters * 90) * kRadiansPerDegree};
}

// sin (cosine false) or cos of an angle in degrees; exact zeros are +0.
double SineDegrees(double degrees, bool cosine) {
  if (!std::isfinite(degrees)) return std::numeric_limits<double>::quiet_NaN();
  const ReducedAngle angle = ReduceDegrees(degrees);
  const long double s = std::sin(angle.rest), c = std::cos(angle.rest);
  // sin(q*90+r) is sin r, cos r, -sin r, -cos r for q = 0..3; cos reads one quarter further on
  // because cos a = sin(a+90).
  const long double byQuarter[] = {s, c, -s, -c};
  // Adding +0.0 turns -0 into +0: sin 180 picks -s with s = 0, which would otherwise give -0.
  return static_cast<double>(byQuarter[(angle.quarter + (cosine ? 1 : 0)) % 4]) + 0.0;
}

// tan of an angle in degrees; an odd multiple of 90 degrees has none.
double TangentDegrees(double degrees, int& code) {
  if (!std::isfinite(degrees)) return std::numeric_limits<double>::quiet_NaN();
  const ReducedAngle angle = ReduceDegrees(degrees);
  const long double s = std::sin(angle.rest), c = std::cos(angle.rest);
  // An even quarter adds a multiple of 180 degrees, where tan repeats, so the rest alone decides.
  if (angle.quarter % 2 == 0) return static_cast<double>(s / c) + 0.0;
  // An odd quarter gives tan(90+r) = -cos r / sin r, which has no value when the rest is exactly
  // 0, as for 90 or -270 degrees; the code is set and NaN returned.
  if (angle.rest == 0) {
    code = kEvalNumber;
    return std::numeric_limits<double>::quiet_NaN();
  }
  return static_cast<double>(-c / s);
}

double InDegrees(long double radians) { return static_cast<double>(radians / kRadiansPerDegree); }

bool Degrees(AngleUnit unit) { return unit == AngleUnit::kDegrees; }

// A value <= 0 sets the code and comes back unchanged, not as a logarithm; NaN fails the test and
// goes on to log.
double Logarithm(double a, int& code, double (*log)(double)) {
  if (a <= 0) {
    code = kEvalLogDomain;
    return a;
  }
  return log(a);
}

// The hyperbolic functions take no angle unit: their argument is no angle.
constexpr EvaluatorFunction kFunctions[] = {
    {"sin", 1, [](double a, AngleUnit u, int&) { return Degrees(u) ? SineDegrees(a, false) : std::sin(a); }},
    {"cos", 1, [](double a, AngleUnit u, int&) { return Degrees(u) ? SineDegrees(a, true) : std::cos(a); }},
    {"tan", 1, [](double a, AngleUnit u, int& code) { return Degrees(u) ? TangentDegrees(a, code) : std::tan(a); }},
    {"asin", 1, [](double a, AngleUnit u, int&) { return Degrees(u) ? InDegrees(std::asin(a * 1.0L)) : std::asin(a); }},
    {"acos", 1, [](double a, AngleUnit u, int&) { return Degrees(u) ? InDegrees(std::acos(a * 1.0L)) : std::acos(a); }},
    {"atan", 1, [](double a, AngleUnit u, int&) { return Degrees(u) ? InDegrees(std::atan(a * 1.0L)) : std::atan(a); }},
    {"sinh", 1, [](double a, AngleUnit, int&) { return std::sinh(a); }},
    {"cosh", 1, [](double a, AngleUnit, int&) { return std::cosh(a); }},
    {"tanh", 1, [](double a, AngleUnit, int&) { return std::tanh(a); }},
    {"exp", 1, [](double a, AngleUnit, int&) { return std::exp(a); }},
    {"ln", 1, [](double a, AngleUnit, int& code) { return Logarithm(a, code, [](double v) { return std::log(v); }); }},
    {"log", 1,
     [](double a, AngleUnit, int& code) { return Logarithm(a, code, [](double v) { return std::log10(v); }); }},
    {"sqrt", 1, [](double a, AngleUnit, int&) { return std::sqrt(a); }},
    {"floor", 1, [](double a, AngleUnit, int&) { return std::floor(a); }},
    {"ceil", 1, [](double a, AngleUnit, int&) { return std::ceil(a); }},
    {"abs", 1, [](double a, AngleUnit, int&) { return std::fabs(a); }},
    {"deg", 1, [](double a, AngleUnit, int&) { return a * 180 * 0.3183098861837907; }},
    {"rad", 1, [](double a, AngleUnit, int&) { return a * kPi * 0.005555555555555555; }},
    {"rnd", 1, [](double a, AngleUnit, int&) { return ProgramRand() * kRandomScale * a; }},
};

struct EvaluatorConstant {
  const char* name;
  double value;
};

constexpr EvaluatorConstant kConstants[] = {
    {"pi", kPi},
    {"e", 2.718281828459045},
};

}  // namespace

AngleUnit AngleUnitFor(int angleMode) { return angleMode == 0 ? AngleUnit::kDegrees : AngleUnit::kRadians; }

const EvaluatorFunction* FindEvaluatorFunction(std::string_view name) {
  for (const EvaluatorFunction& function : kFunctions)
    if (name == function.name) return &function;
  return nullptr;
}

std::optional<double> FindEvaluatorConstant(std::string_view name) {
  for (const EvaluatorConstant& constant : kConstants)
    if (name == constant.name) return constant.value;
  return std::nullopt;
}
