// The result texts of a fit: the equation after "Y=", R2 and the SSE.
#pragma once

#include <string>

#include "plots/curve_fit_logic.h"

// The equation of model `code` with its coefficients in "%G": "1.5 - 2 * X", "2 * exp(0.5*X)", "2/X + 1",
// "(1+2*X)/(1-0.5*X)", "1+2*X-3*X^2". Empty for a code that is not a model.
std::string FitEquationText(int code, const FitCoefficients& coefficients);

// "0" within 1E-6 of 0, empty below -1E-6, else "%G".
std::string FitR2Text(double r2);
