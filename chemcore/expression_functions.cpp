#include "chemcore/expression_functions.h"

#include <cmath>

#include "base/rng.h"
#include "chemcore/expression_codes.h"

namespace {

constexpr double kDegreeAngleFactor = 0.017453292;
constexpr double kPi = 3.141592653589793;
constexpr double kRandomScale = 1.0 / 32767.0;

double Logarithm(double a, int& code, double (*log)(double)) {
  if (a <= 0) {
    code = kEvalLogDomain;
    return a;
  }
  return log(a);
}

// The hyperbolic functions take no angle factor: their argument is no angle.
constexpr EvaluatorFunction kFunctions[] = {
    {"sin", 1, [](double a, double f, int&) { return std::sin(a * f); }},
    {"cos", 1, [](double a, double f, int&) { return std::cos(a * f); }},
    {"tan", 1, [](double a, double f, int&) { return std::tan(a * f); }},
    {"asin", 1, [](double a, double f, int&) { return std::asin(a) / f; }},
    {"acos", 1, [](double a, double f, int&) { return std::acos(a) / f; }},
    {"atan", 1, [](double a, double f, int&) { return std::atan(a) / f; }},
    {"sinh", 1, [](double a, double, int&) { return std::sinh(a); }},
    {"cosh", 1, [](double a, double, int&) { return std::cosh(a); }},
    {"tanh", 1, [](double a, double, int&) { return std::tanh(a); }},
    {"exp", 1, [](double a, double, int&) { return std::exp(a); }},
    {"ln", 1, [](double a, double, int& code) { return Logarithm(a, code, [](double v) { return std::log(v); }); }},
    {"log", 1, [](double a, double, int& code) { return Logarithm(a, code, [](double v) { return std::log10(v); }); }},
    {"sqrt", 1, [](double a, double, int&) { return std::sqrt(a); }},
    {"floor", 1, [](double a, double, int&) { return std::floor(a); }},
    {"ceil", 1, [](double a, double, int&) { return std::ceil(a); }},
    {"abs", 1, [](double a, double, int&) { return std::fabs(a); }},
    {"deg", 1, [](double a, double, int&) { return a * 180 * 0.3183098861837907; }},
    {"rad", 1, [](double a, double, int&) { return a * kPi * 0.005555555555555555; }},
    {"rnd", 1, [](double a, double, int&) { return ProgramRand() * kRandomScale * a; }},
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

double AngleFactorFor(int angleMode) { return angleMode == 0 ? kDegreeAngleFactor : 1.0; }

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
