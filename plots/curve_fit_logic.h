// The curve-fit engine of the function plot: eight regression models over the readings in double, their sum of
// squared errors (SSE) and coefficient of determination (R2). Every failure is a return code; nothing is shown.
#pragma once

#include <array>
#include <span>

// Model codes, as the fit list and settings line 65 hold them.
inline constexpr int kFitBestFit = 1;
inline constexpr int kFitNone = 2;
inline constexpr int kFitLine = 4;         // y = A + B x
inline constexpr int kFitExponential = 5;  // y = A exp(B x)
inline constexpr int kFitPower = 6;        // y = A x^B
inline constexpr int kFitLogarithm = 7;    // y = A + B ln x
inline constexpr int kFitReciprocal = 8;   // y = A + B / x
inline constexpr int kFitRational = 9;     // y = (A + B x) / (1 + C x)
inline constexpr int kFitQuadratic = 10;   // y = A + B x + C x^2
inline constexpr int kFitCubic = 11;       // y = A + B x + C x^2 + D x^3
inline constexpr int kInterpolatePolyline = 1001;
inline constexpr int kInterpolateSpline = 1002;

inline constexpr int kFitMaxPoints = 202;

// In double: a fit over x far from 0 compared with their spread (calendar years) needs more digits than a float
// holds, for its curve as for its SSE.
struct FitCoefficients {
  double a = 0, b = 0, c = 0, d = 0;
  // With an origin other than 0, the line, logarithm and reciprocal (codes 4, 7, 8) are A + B t with t = x -
  // origin, ln(x / origin) or 1/x - 1/origin, and the polynomials (codes 10, 11) are in powers of x - origin, so
  // that x far from 0 loses no digits of their values. The exponential, power and rational models have origin 0.
  double origin = 0;
  // The polynomials' a..d to twice a double's digits: a + low[0] and so on. 0 for the other models.
  std::array<double, 4> low{};
};

// Why a model gives no fit.
enum class FitFailure {
  None,
  TooFewPoints,   // fewer distinct x than FitPointsNeeded
  EqualY,         // all y equal
  XNotPositive,   // a logarithm or power fit with an x at or below 0
  YNotPositive,   // an exponential or power fit with a y at or below 0
  XZero,          // a reciprocal fit with an x of 0
  NegativeR2,     // the rational fit is further from the readings than their mean
  NotComputable,  // a singular system, a value beyond double range, or a code that is no model
};

// The distinct x model `code` needs: 2, 3 for the rational and quadratic fits, 4 for the cubic.
int FitPointsNeeded(int code);

// The variable of model `code` (4, 7 or 8) at x: x - origin, ln(x / origin) or 1/x - 1/origin, each computed so
// that x near the origin keeps its digits; with origin 0: x, ln x, 1/x.
double ShiftedVariable(int code, double x, double origin);

// A polynomial's value at x.
double PolynomialValue(double x, const FitCoefficients& coefficients);

// The coefficients of model `code` with origin 0, as its equation shows them (the polynomials expanded in
// double-double).
FitCoefficients CoefficientsInX(int code, const FitCoefficients& coefficients);

struct FitStatistics {
  double sse = 0;
  double r2 = 0;
};

// Fits model `code` (4..11) to the first n points. Returns 0 on success, 1 on failure: fewer than two distinct
// x, all y equal, a point outside the model's domain, a singular system, an SSE that cannot be computed,
// coefficients that are not finite, or any other code. On failure the outputs hold nothing to use.
int FitModel(std::span<const double> x, std::span<const double> y, FitStatistics& statistics,
             FitCoefficients& coefficients, int n, int code);

// As FitModel, telling why there is no fit.
FitFailure TryFitModel(std::span<const double> x, std::span<const double> y, FitStatistics& statistics,
                       FitCoefficients& coefficients, int n, int code);

// y = A + B x - C x y by linear least squares, solved in x and y centred and scaled; needs three distinct x.
FitFailure FitRational(int n, FitStatistics& statistics, std::span<const double> x, std::span<const double> y,
                FitCoefficients& coefficients);

// Polynomial of degree 2 or 3: least squares of y less their centre on powers of x less their centre, scaled
// by a power of 2 onto -2..2, by Householder reflections in double-double; the coefficients come back in powers
// of x - origin, the centre. A coefficient below what that precision tells from 0 is 0, so that readings on a
// curve of lower degree show its coefficients alone. Needs degree + 1 distinct x, and fails when they lie so
// close together against their spread that the powers cannot be told apart in that precision.
FitFailure FitPolynomial(int degree, int n, FitStatistics& statistics, std::span<const double> x, std::span<const double> y,
                  FitCoefficients& coefficients);

// Improves A and B of an exponential or power fit by a bounded grid and a pattern search on the SSE, starting
// from the linearised values. Writes SSE and R2; A and B come back unchanged when nothing was better.
void RefineFit(int n, int code, FitStatistics& statistics, std::span<const double> x, std::span<const double> y,
               FitCoefficients& coefficients);

// 1 - n SSE / (n sum y^2 - (sum y)^2) over the untransformed y, 1 for an SSE of 0; false when the
// denominator is 0.
bool DeterminationOf(double sse, int n, std::span<const double> y, double& r2);

// Sum over the points of (y - f(x))^2 in double, or -1 when a point cannot be evaluated (outside the model's
// domain, a residual of 1E153 or more, a value that is not finite) or the code is not a model.
double ComputeSse(int code, int n, std::span<const double> x, std::span<const double> y,
                  const FitCoefficients& coefficients);
