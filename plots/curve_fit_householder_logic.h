// Linear least squares over at most four columns by Householder reflections in double-double: an orthogonal
// method, so that what the arithmetic loses grows with the condition of the columns, not with its square as
// through the normal equations.
#pragma once

#include <array>

#include "plots/curve_fit_logic.h"
#include "plots/double_double.h"

inline constexpr int kLeastSquaresMaxColumns = 4;
using LeastSquaresColumn = std::array<DoubleDouble, kFitMaxPoints>;
using LeastSquaresColumns = std::array<LeastSquaresColumn, kLeastSquaresMaxColumns>;

// The c minimising |A c - b| over the first n rows of the first `size` columns of A; a and b are overwritten.
// False when the columns are dependent, or so near it (a condition number above 2^72) that double-double
// cannot resolve the solution.
bool SolveLeastSquares(LeastSquaresColumns& a, LeastSquaresColumn& b, int n, int size,
                       std::array<DoubleDouble, kLeastSquaresMaxColumns>& solution);
