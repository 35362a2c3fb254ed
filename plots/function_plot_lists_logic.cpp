#include "plots/function_plot_lists_logic.h"

#include "plots/curve_fit_logic.h"

namespace {

constexpr const char* kFitNorwegian[kFitListItems] = {
    "Beste tilpasning", "Ingen tilpasning", "Y=A+B*X", "Y=A*exp(B*X)", "Y=A*X^B", "Y=A+B*ln(X)", "Y=A/X+B",
    "Y=(A+B*X)/(1+C*X)", "Y=A+B*X+C*X^2", "Y=A+B*X+C*X^2+D*X^3"};
constexpr const char* kFitEnglish[kFitListItems] = {
    "Best fit", "No fit", "Y=A+B*X", "Y=A*exp(B*X)", "Y=A*X^B", "Y=A+B*ln(X)", "Y=A/X+B",
    "Y=(A+B*X)/(1+C*X)", "Y=A+B*X+C*X^2", "Y=A+B*X+C*X^2+D*X^3"};
constexpr const char* kInterpolationNorwegian[kInterpolationListItems] = {"Polylinje", "Nat. kubisk spline"};
constexpr const char* kInterpolationEnglish[kInterpolationListItems] = {"Polyline", "Nat. cubic spline"};

}  // namespace

std::span<const char* const> FitListTexts(int languageCode) {
  return languageCode == 47 ? kFitNorwegian : kFitEnglish;
}

std::span<const char* const> InterpolationListTexts(int languageCode) {
  return languageCode == 47 ? kInterpolationNorwegian : kInterpolationEnglish;
}

int FitCodeOfItem(int item) { return item <= 1 ? item + 1 : item + 2; }

int FitItemOfCode(int code) {
  if (code == kFitBestFit || code == kFitNone) return code - 1;
  if (code >= kFitLine && code <= kFitCubic) return code - 2;
  return -1;
}

int InterpolationCodeOfItem(int item) { return kInterpolatePolyline + item; }

int InterpolationItemOfCode(int code) {
  return code == kInterpolatePolyline || code == kInterpolateSpline ? code - kInterpolatePolyline : -1;
}
