/*
 * Reads the data text into pairs and reworks them. Cleaning blanks every non-number character one
 * for one, and parsing splits the blanks into tokens taken alternately as x and y. The later steps
 * rewrite y by an expression, order the points by x and replace them by difference quotients, each
 * working on the PlotData the step before left.
 */
#include "plots/plot_pipeline_data_logic.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "chemcore/expression_evaluator.h"
#include "chemcore/number_parser.h"
#include "chemcore/sort_by_key.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsDataCharacter(char c) { return IsDigit(c) || c == '.' || c == 'e' || c == 'E' || c == '-'; }

// The '+' at i signs an exponent: it follows a mantissa's "e" and a digit follows it.
bool IsExponentSign(std::string_view text, std::size_t i) {
  // The '+' is judged on the typed text. In "1E+30", the '+' at index 2 follows 'E' after the
  // digit '1' and precedes '3'.
  if (text[i] != '+' || i < 2 || i + 1 >= text.size() || !IsDigit(text[i + 1])) return false;
  return (text[i - 1] == 'e' || text[i - 1] == 'E') && (IsDigit(text[i - 2]) || text[i - 2] == '.');
}

// NaN fails this test too.
bool FitsFloat(double value) { return std::abs(value) <= std::numeric_limits<float>::max(); }

enum class TokenVerdict { Number, NoNumber, OutsideRange };

// ParseNumber's verdict on one token, the value in `value`.
TokenVerdict ParseToken(const std::string& token, double& value) {
  std::string text = token, cleaned;
  char next = 0;
  NumberTypeClass typeClass = 1;
  int position = 0;
  double parsed = 0;
  const NumberParseCode code =
      ParseNumber(text, cleaned, kNumberWholeText, kNumberDoubleLimits, next, typeClass, position, parsed);
  // Out-of-range and zero-value codes, and valid numbers beyond float, are all reported as outside
  // range; any other failure counts as no number.
  if (code == kNumberOutOfRange || code == kNumberZeroValue || (code == kNumberValid && !FitsFloat(parsed)))
    return TokenVerdict::OutsideRange;
  if (code != kNumberValid) return TokenVerdict::NoNumber;
  value = parsed;
  return TokenVerdict::Number;
}

bool HasLetterOrDigit(std::string_view text) {
  for (const char c : text) {
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  }
  return false;
}

}  // namespace

std::string CleanPlotDataText(std::string_view text) {
  const std::string_view kept = text.substr(0, kPlotDataTextLimit);
  std::string cleaned(kept);
  // Characters are replaced one for one, so a token's index in the cleaned text is also its index
  // in the typed one.
  for (std::size_t i = 0; i < cleaned.size(); ++i) {
    if (!IsDataCharacter(cleaned[i]) && !IsExponentSign(kept, i)) cleaned[i] = ' ';
  }
  return cleaned;
}

bool PlotDataTextHasDigit(std::string_view text) {
  return std::any_of(text.begin(), text.end(), IsDigit);
}

std::optional<PlotData> ParsePlotPairs(std::string_view cleaned, RefusedPlotToken* refused) {
  PlotData data;
  std::string token;
  double pendingX = 0;
  bool xPending = false;
  // The loop runs one past the end so that the last token is closed, and stops once kFitMaxPoints
  // pairs are in.
  for (std::size_t i = 0; i <= cleaned.size() && data.n < kFitMaxPoints; ++i) {
    const bool ends = i == cleaned.size() || cleaned[i] == ' ';
    if (!ends) {
      token += cleaned[i];
      // A token reaching kPlotTokenLimit ends the reading. The pairs so far are returned and that
      // token is dropped.
      if (token.size() >= kPlotTokenLimit) break;
      continue;
    }
    if (token.empty()) continue;
    double value = 0;
    if (const TokenVerdict verdict = ParseToken(token, value); verdict != TokenVerdict::Number) {
      if (refused) *refused = {i - token.size(), token.size(), verdict == TokenVerdict::OutsideRange};
      return std::nullopt;
    }
    token.clear();
    if (!xPending) {
      pendingX = value;
      xPending = true;
    } else {
      data.x[data.n] = pendingX;
      data.y[data.n] = value;
      ++data.n;
      xPending = false;
    }
  }
  return data;
}

int ManipulatePlotData(PlotData& data, std::string_view expression, int radians, int* failedPoint) {
  if (!HasLetterOrDigit(expression)) return 0;
  int code = 0;
  for (int i = 0; i < data.n; ++i) {
    std::string text(expression);
    double value = 0;
    code = EvaluateExpression(1, radians, text, value, data.x[i], data.y[i]);
    // A result beyond float range is reported as code 15. Like any failure, it leaves y[i]
    // unwritten.
    if (code == 0 && !FitsFloat(value)) code = 15;
    if (code != 0) {
      if (failedPoint) *failedPoint = i;
      break;
    }
    data.y[i] = value;
  }
  return code;
}

void SortPlotData(PlotData& data) {
  // The points are gathered from a copy through the sorted index order, so none is overwritten
  // before it is read.
  std::array<double, kFitMaxPoints + 1> keys = data.x;
  std::array<int, kFitMaxPoints + 1> order{};
  for (int i = 0; i < data.n; ++i) order[i] = i;
  SortByKey(keys, order, 0, data.n - 1);
  const PlotData unsorted = data;
  for (int i = 0; i < data.n; ++i) {
    data.x[i] = unsorted.x[order[i]];
    data.y[i] = unsorted.y[order[i]];
  }
}

void DifferentiatePlotData(PlotData& data, int order) {
  for (int pass = 0; pass < order; ++pass) {
    if (data.n < 2) {
      data.n = 0;
      return;
    }
    int kept = 0;
    // Each pass rewrites in place: the kept slot is never past j - 1, so the pairs still to be
    // read stay intact. For example, (0,0), (1,2), (3,8) give (0.5,2) and (2,3), and a second pass
    // gives (1.25, 0.667).
    for (int j = 1; j < data.n; ++j) {
      const double dx = data.x[j] - data.x[j - 1];
      if (dx == 0) continue;
      const double slope = (data.y[j] - data.y[j - 1]) / dx;
      if (!std::isfinite(slope) || !FitsFloat(slope)) continue;
      data.x[kept] = (data.x[j - 1] + data.x[j]) * 0.5;
      data.y[kept] = slope;
      ++kept;
    }
    data.n = kept;
  }
}
