// The first steps of the function plot's data pipeline: the (X Y) text into sorted, optionally rewritten and
// differentiated pairs.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "plots/curve_fit_logic.h"

inline constexpr std::size_t kPlotDataTextLimit = 7676;
inline constexpr std::size_t kPlotTokenLimit = 36;

// The readings in double, as typed: a float would round readings close together far from 0 (dates, 1E+06 and
// tenths) onto each other before the fit.
struct PlotData {
  std::array<double, kFitMaxPoints + 1> x{};
  std::array<double, kFitMaxPoints + 1> y{};
  int n = 0;
};

// Every character of the first 7676 that is not a digit, '.', 'e', 'E' or '-' becomes a blank, except the '+'
// of an exponent ("1E+30", as the plot itself shows numbers): "1,5 (2;6)" becomes "1 5  2 6 ", "+1E+30" " 1E+30".
std::string CleanPlotDataText(std::string_view text);

// False for a data text without a digit: it holds no readings, and asks for f(x) alone.
bool PlotDataTextHasDigit(std::string_view text);

// A token of the data text that gives no reading: where it stands in the text, and whether it is a number
// outside float range rather than no number.
struct RefusedPlotToken {
  std::size_t start = 0, length = 0;
  bool outsideRange = false;
};

// The pairs of the cleaned text, at most 202; an x without its y is dropped. A token that is not a number in
// whole (as "1e" from "1e 5", or "1e5.5") or outside float range makes the whole text invalid: nullopt, with
// the token in `refused` when given. A token of 36 characters ends the reading without an error.
std::optional<PlotData> ParsePlotPairs(std::string_view cleaned, RefusedPlotToken* refused = nullptr);

// y = f(x, y) for each point in turn, x and y entering as the doubles read; the first failure stops, leaving
// that point and the later ones as they were, with its index in `failedPoint` when given. Returns the result
// code of the last evaluation (0 when all succeeded or nothing ran). Runs only when the text holds a letter or
// a digit.
int ManipulatePlotData(PlotData& data, std::string_view expression, int radians, int* failedPoint = nullptr);

// Ascending x; the order of equal x is the sort's.
void SortPlotData(PlotData& data);

// Replaces the points by their difference quotients at the midpoints, `order` (1 or 2) times; a quotient
// over equal x (or one that is not a finite float) is left out. Fewer than two points for a pass leaves none.
void DifferentiatePlotData(PlotData& data, int order);
