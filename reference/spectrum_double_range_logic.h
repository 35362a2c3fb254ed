// Ranges of doubles, and the partial sums that land in one: the composition search checks a whole block of
// combinations against the exact doubles whose rounded sum with the later terms ends in its window.
#pragma once

// The doubles from lo to hi; empty when lo > hi or either is NaN.
struct DoubleRange {
  double lo = 1, hi = 0;

  // The doubles strictly between low and high.
  static DoubleRange Between(double low, double high);
  bool Holds(double value) const { return lo <= value && value <= hi; }
  // Whether some double from `lowest` to `highest` lies in the range.
  bool Meets(double lowest, double highest) const { return lo <= hi && highest >= lo && lowest <= hi; }

  // The doubles s for which s + term, rounded to double, lies in the range (term > 0). The sum rounds
  // monotonically, so they are a range too; its ends are found where the rounding changes over.
  DoubleRange Preimage(double term) const;
};
