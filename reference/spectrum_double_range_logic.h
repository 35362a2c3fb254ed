// Ranges of single-precision floats, and the partial sums that land in one: the composition search checks a
// whole block of combinations against the exact floats whose rounded sum with the later terms ends in its window.
#pragma once

// The floats from lo to hi; empty when lo > hi or either is NaN.
struct FloatRange {
  float lo = 1, hi = 0;

  // The floats strictly between low and high.
  static FloatRange Between(float low, float high);
  bool Holds(float value) const { return lo <= value && value <= hi; }
  // Whether some float from `lowest` to `highest` lies in the range.
  bool Meets(float lowest, float highest) const { return lo <= hi && highest >= lo && lowest <= hi; }

  // The floats s for which s + term, rounded to single precision, lies in the range (term > 0). The sum
  // rounds monotonically, so they are a range too; its ends are found where the rounding changes over.
  FloatRange Preimage(float term) const;
};
