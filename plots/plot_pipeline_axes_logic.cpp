#include "plots/plot_pipeline_axes_logic.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "base/numbers.h"

namespace {

constexpr double kRelativeWidthGuard = 0.00005;
constexpr int kMaxTickSteps = 51;

// Both bounds move outwards when the span is below 0.00005 of the bound of larger magnitude. A kept window at
// least half as wide as the widening makes it was drawn so before (its fields show it): it stays as it is, so
// that drawing it again does not widen it again.
void GuardRelativeWidth(double& low, double& high, bool kept, bool asStored) {
  const double m = std::abs(high) > std::abs(low) ? high : low;
  if (m == 0 || std::abs((high - low) / m) >= kRelativeWidthGuard || (kept && asStored)) return;
  const double shift = kRelativeWidthGuard * std::pow(10.0, std::floor(std::log10(std::abs(m))));
  if (kept && high - low >= shift) return;
  low -= shift;
  high += shift;
}

// The window as the range fields show it ("%G", six digits, read back as a field is read), so that the window
// drawn is the one the fields show also where six digits do not hold a bound (1234567).
void ShowInFields(WorkingRange& w) {
  const auto shown = [](double v) { return AtoF(FormatG(std::clamp(v, -double{FLT_MAX}, double{FLT_MAX}))); };
  w = {shown(w.xMin), shown(w.xMax), shown(w.yMin), shown(w.yMax)};
}

void AddMargins(double& low, double& high, double factor) {
  low -= std::abs((high - low) * factor);
  high += std::abs((high - low) * factor);
}

// Tick positions along one axis, each as its value.
template <typename Place>
AxisTicks AxisTicksOf(double low, double high, Place place) {
  AxisTicks ticks;
  const double span = high - low;
  if (!std::isfinite(span) || !(span > 0)) return ticks;
  const double step = TickStep(span);
  if (!(step > 0)) return ticks;
  const double remainder = std::abs(std::fmod(low, step));
  double first = low >= 0 ? low + step - remainder : low + remainder;
  if (first - step == low) first = low;
  for (int k = 0; k < kMaxTickSteps; ++k) {
    const double t = first + k * step;
    if (t > high + 0.001 * span) break;
    const int slot = std::max(ticks.lastSlot, kFirstTickSlot - 1) + 1;
    if (t < low || slot >= kAxisTickCapacity) continue;
    place(t, ticks.column[slot], ticks.row[slot]);
    ticks.label[slot] = TickLabel(t, step);
    ticks.lastSlot = slot;
  }
  return ticks;
}

// Six significant digits, or as many more as tell ticks one step apart (2460100.45 beside 2460100.5).
int TickLabelDigits(double value, double step) {
  if (!(step > 0) || !std::isfinite(step)) return DigitsDownTo(0, 0);
  double lowest = std::floor(std::log10(step));  // the step's last digit, 2.5 having two
  const double lead = step / std::pow(10.0, lowest);
  if (std::abs(lead - std::round(lead)) > 1e-6) lowest -= 1;
  return DigitsDownTo(value, lowest);
}

int Pixel(double value) { return static_cast<int>(std::clamp(value, -1e6, 1e6)); }

}  // namespace

WorkingRange ScalePlotRange(const PlotData& data, int rangeState, PlotRange& range, bool asStored) {
  WorkingRange w;
  if (rangeState == kRangeKeep) {
    w = {range.xMin, range.xMax, range.yMin, range.yMax};
  } else if (data.n == 0) {
    // Nothing to scale to (a function with data that holds no pair): the fields show the range drawn.
    w = {-1, 6, -1, 6};
    range = {w.xMin, w.xMax, w.yMin, w.yMax};
  } else {
    const auto [xLow, xHigh] = std::minmax_element(data.x.begin(), data.x.begin() + data.n);
    const auto [yLow, yHigh] = std::minmax_element(data.y.begin(), data.y.begin() + data.n);
    w = {*xLow, *xHigh, *yLow, *yHigh};
  }
  if (w.xMax == w.xMin && w.yMax == w.yMin) {
    w.xMin -= 1;
    w.xMax += 1;
    w.yMin -= 1;
    w.yMax += 1;
  }
  const bool kept = rangeState == kRangeKeep;
  const WorkingRange given = w;
  GuardRelativeWidth(w.xMin, w.xMax, kept, asStored);
  GuardRelativeWidth(w.yMin, w.yMax, kept, asStored);
  if (w.xMax == w.xMin) {
    const double shift = w.yMax != w.yMin ? (w.yMax - w.yMin) / 2 : 1;
    w.xMin -= shift;
    w.xMax += shift;
  }
  if (w.yMax == w.yMin) {
    const double shift = w.xMax != w.xMin ? (w.xMax - w.xMin) / 2 : 1;
    w.yMin -= shift;
    w.yMax += shift;
  }
  if (rangeState == kRangeAutoscale && data.n >= 1) {
    AddMargins(w.xMin, w.xMax, 1.0 / 8);
    AddMargins(w.yMin, w.yMax, 1.0 / 8);
    ShowInFields(w);
    range = {w.xMin, w.xMax, w.yMin, w.yMax};
  } else {
    // A kept window widened above is the one drawn, and so the one the fields show; one typed or stored and
    // drawn as it is keeps the digits its fields give (1234561).
    const bool widened =
        w.xMin != given.xMin || w.xMax != given.xMax || w.yMin != given.yMin || w.yMax != given.yMax;
    if (kept && widened) {
      ShowInFields(w);
      range = {w.xMin, w.xMax, w.yMin, w.yMax};
    }
    AddMargins(w.xMin, w.xMax, 0.0001);
    AddMargins(w.yMin, w.yMax, 0.0001);
  }
  return w;
}

double TickStep(double span) {
  const double logSpan = std::log10(span);
  const double k1 = std::trunc(logSpan - 0.5);
  const double e = span <= 2 * std::pow(10.0, k1) ? 1.00001 : 0;
  const double power = std::pow(10.0, std::trunc(logSpan - e));
  const double ratio = span / power;
  const double factor = ratio <= 2 ? 0.2 : ratio <= 2.5 ? 0.25 : ratio <= 5 ? 0.5 : 1;
  return factor * power;
}

AxisTicks XAxisTicks(const WorkingRange& range, const PlotFrame& frame) {
  return AxisTicksOf(range.xMin, range.xMax, [&](double t, int& column, int& row) {
    column = Pixel(frame.left + (t - range.xMin) * frame.width / range.Dx());
    row = frame.bottom;
  });
}

AxisTicks YAxisTicks(const WorkingRange& range, const PlotFrame& frame) {
  return AxisTicksOf(range.yMin, range.yMax, [&](double t, int& column, int& row) {
    column = frame.left;
    row = Pixel(frame.bottom - (t - range.yMin) * frame.height / range.Dy());
  });
}

int DigitsDownTo(double value, double finestExponent) {
  constexpr int kShownDigits = 6, kMostDigits = 17;
  if (!std::isfinite(value) || value == 0 || !std::isfinite(finestExponent)) return kShownDigits;
  const double digits = std::floor(std::log10(std::abs(value))) - finestExponent + 1;
  return static_cast<int>(std::clamp(digits, double{kShownDigits}, double{kMostDigits}));
}

std::string TickLabel(double value, double step) {
  if (value - step / 100 < 0 && 0 < value + step / 100) return "0";
  std::string text = FormatPrintf("%.*G", TickLabelDigits(value, step), value);
  const std::size_t exponent = text.find('E');
  if (exponent != std::string::npos && exponent + 2 < text.size()) {
    const std::size_t digits = exponent + 2;
    std::size_t zeros = 0;
    while (digits + zeros + 1 < text.size() && text[digits + zeros] == '0') ++zeros;
    text.erase(digits, zeros);
  }
  return text.substr(0, kAxisLabelLength);
}
