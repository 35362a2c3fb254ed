#include "plots/plot_pipeline_texts_logic.h"

#include <cmath>

#include "base/numbers.h"

namespace {

std::string N(double value) { return FormatG(value); }

// "+" in front of a coefficient that is not negative; a negative one brings its own "-".
std::string Signed(double value) { return (value < 0 ? "" : "+") + N(value); }

std::string PlusOrMinus(double value) { return value < 0 ? " - " : " + "; }

}  // namespace

std::string FitEquationText(int code, const FitCoefficients& fitted) {
  const FitCoefficients c = CoefficientsInX(code, fitted);
  switch (code) {
    case kFitLine:
      return N(c.a) + PlusOrMinus(c.b) + N(std::abs(c.b)) + " * X";
    case kFitExponential:
      return N(c.a) + " * exp(" + N(c.b) + "*X)";
    case kFitPower:
      return N(c.a) + " * X^" + N(c.b);
    case kFitLogarithm:
      return N(c.a) + PlusOrMinus(c.b) + N(std::abs(c.b)) + "*ln(X)";
    case kFitReciprocal:
      return N(c.b) + (c.a < 0 ? "/X - " : "/X + ") + N(std::abs(c.a));
    case kFitRational:
      return "(" + N(c.a) + Signed(c.b) + "*X)/(1" + Signed(c.c) + "*X)";
    case kFitQuadratic:
      return N(c.a) + Signed(c.b) + "*X" + Signed(c.c) + "*X^2";
    case kFitCubic:
      return N(c.a) + Signed(c.b) + "*X" + Signed(c.c) + "*X^2" + Signed(c.d) + "*X^3";
    default:
      return {};
  }
}

std::string FitR2Text(double r2) {
  if (std::abs(r2) <= 0.000001) return "0";
  if (r2 < -0.000001) return {};
  return N(r2);
}
