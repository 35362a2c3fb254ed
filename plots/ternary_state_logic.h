// The ternary plot's program-wide state: the four data sets with their legends, the side texts and corner
// names, and the ten mouse-drawn splines. The dialog edits it, the window drawing and the print read it, and
// the experiment file stores and restores it. The options are the settings (TernaryPlotOptions).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "plots/ternary_data_logic.h"

inline constexpr int kTernarySplines = 10;
inline constexpr int kSplineMaxPoints = 49;

struct TernarySpline {
  std::array<int, kSplineMaxPoints + 1> x{};  // plot units; the last slot takes a closed curve's join
  std::array<int, kSplineMaxPoints + 1> y{};
  int count = 0;
  int closed = 0;  // the Connect flag: 1 closed
};

struct TernaryPlotState {
  std::array<std::string, kTernaryDataSets> dataTexts;    // as typed, line breaks CR LF
  std::array<std::string, kTernaryDataSets> legendTexts;
  std::array<TernaryDataSet, kTernaryDataSets> sets;      // parsed from dataTexts
  std::array<std::string, 3> sideTexts;    // right side A-B, base B-C, left side C-A
  std::array<std::string, 3> cornerNames;  // apex A, right corner B, left corner C
  std::array<TernarySpline, kTernarySplines> splines;
};

extern TernaryPlotState TernaryPlot;

// Parses every data text into its set.
void ParseTernaryDataSets(TernaryPlotState& state, int languageCode);

// The data set a stored value selects: values outside 0..3 select set 0.
int ValidDataSet(int stored);

struct SplinePointRef {
  int spline;
  int point;
};
// The first control point whose box holds the client pixel (x, y), splines 0..9, points upwards.
std::optional<SplinePointRef> HitSplinePoint(const TernaryPlotState& state, float x, float y);
// The plot-unit point under a client pixel.
int PixelToPlotUnits(float pixels);

// Appends a point; false when the spline is full.
bool AddSplinePoint(TernarySpline& spline, int x, int y);
void DeleteSplinePoint(TernarySpline& spline, int point);
