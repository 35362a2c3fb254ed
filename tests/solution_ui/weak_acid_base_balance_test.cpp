// The weak acid/base dialog gives one answer for one solution: every combination of given values solves the
// same charge balance with water's ions, each direction gives back what the other computed, and ordinary
// textbook acids and bases keep their digits. Expected values come from the balance solved in 50 digits.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "solution/equilibria_run_functions.h"
#include "tests/solution_ui/weak_acid_base_fixture.h"

namespace {

using Values = std::map<int, std::string>;

// One row of a table: a label, whether the ammonia fields are used instead of acetic acid's, the
// given inputs keyed by field id, and the five result texts H, A, C, K and pH exactly as the
// dialog shows them. A given value comes back as typed ("1E-5"), while a computed one is formatted
// ("1E-07").
struct Solution {
  const char* what;
  bool base;
  Values given;
  const char *h, *a, *c, *k, *ph;  // as shown
};

class WeakAcidBaseBalance : public WeakAcidBaseDialog {
 protected:
  // With base set, the ion field holds OH- and H counts as [OH-], so the same numbers give pH 14
  // minus the acid's. Otherwise acetic acid with H3O+ and CH3COO- is filled. The values map goes
  // to Fill as it stands.
  void FillSolution(bool base, const Values& values) {
    if (base) Fill("NH3", "OH-", "NH4+", values); else Fill("CH3COOH", "H3O+", "CH3COO-", values);
  }
  // The five results are compared as strings, so the six-digit formatting is part of what each row
  // expects.
  void ExpectShown(const Solution& s) {
    SCOPED_TRACE(s.what);
    FillSolution(s.base, s.given);
    // Calculate returns the texts of the message boxes it met; an empty vector means the input was
    // accepted without any box.
    EXPECT_EQ(Calculate(), std::vector<std::string>{});
    EXPECT_EQ(Text(kResultH), s.h);
    EXPECT_EQ(Text(kResultA), s.a);
    EXPECT_EQ(Text(kResultC), s.c);
    EXPECT_EQ(Text(kResultK), s.k);
    EXPECT_EQ(Text(kResultPH), s.ph);
  }
};

// What must be added, from a sum text "ion + added".
std::string Added(const std::string& sum) { return sum.substr(sum.find(" + ") + 3); }

// Worked row "H K": H 2E-7 and Kw 1E-14 give [OH-] 5E-8, so the balance [H3O+] = [A-] + [OH-]
// leaves A = 1.5E-7. C = H·A/K = 2E-7·1.5E-7/1E-5 = 3E-9, and pH = -log10(2E-7) = 6.69897. The
// base row uses the same H as [OH-]: C = 3E-14/1.8E-5 = 1.66667E-9 and pH 7.30103.
TEST_F(WeakAcidBaseBalance, EveryCaseSolvesOneChargeBalanceWithWatersIons) {
  Open(&RunWeakAcidBaseDialog);
  // A sum such as "0 + 0.175" is the dissociated amount plus what must be added. "H C" and "A C"
  // are given the six-digit H or A of the "C K" row, so their K misses 1E-5 in the last digits.
  // The "pH C base" row at 7.5 repeats the acid's numbers at 6.5.
  const Solution cases[] = {
      {"H K R", false, {{kH, "2E-7"}, {kK, "1E-5"}, {kR, "1E-6"}}, "2E-7", "1.15E-06", "2.3E-08", "1E-5", "6.69897"},
      {"pH K R", false, {{kPH, "6.5"}, {kK, "1E-5"}, {kR, "1E-6"}}, "3.16228E-07", "1.2846E-06", "4.06228E-08",
       "1E-5", "6.5"},
      {"A K Q", false, {{kA, "1E-7"}, {kK, "1E-5"}, {kQ, "1E-7"}}, "2.41421E-07", "1E-7", "2.41421E-09", "1E-5",
       "6.61722"},
      {"C K Q", false, {{kC, "1E-6"}, {kK, "1E-5"}, {kQ, "1E-7"}}, "1.01748E-06", "9.07649E-07", "9.23512E-08",
       "1E-5", "5.99248"},
      {"C K R", false, {{kC, "1E-6"}, {kK, "1E-5"}, {kR, "1E-6"}}, "8.54294E-07", "1.84259E-06", "1.57411E-07",
       "1E-5", "6.06839"},
      {"C K", false, {{kC, "1E-6"}, {kK, "1E-5"}}, "9.26043E-07", "9.15244E-07", "8.47556E-08", "1E-5", "6.03337"},
      {"A K", false, {{kA, "1E-7"}, {kK, "1E-5"}}, "1.61803E-07", "1E-7", "1.61803E-09", "1E-5", "6.79101"},
      {"H K", false, {{kH, "2E-7"}, {kK, "1E-5"}}, "2E-7", "1.5E-07", "3E-09", "1E-5", "6.69897"},
      {"H K base", true, {{kH, "2E-7"}, {kK, "1.8E-5"}}, "2E-7", "1.5E-07", "1.66667E-09", "1.8E-5", "7.30103"},
      {"pH K: no acid at pH 7", false, {{kPH, "7"}, {kK, "1E-5"}}, "1E-07", "0", "0", "1E-5", "7"},
      {"pH K: no base at pH 7", true, {{kPH, "7"}, {kK, "1.8E-5"}}, "1E-07", "0", "0", "1.8E-5", "7"},
      {"pH K", false, {{kPH, "6.5"}, {kK, "1E-5"}}, "3.16228E-07", "2.84605E-07", "9E-09", "1E-5", "6.5"},
      {"H C", false, {{kH, "9.26043E-07"}, {kC, "1E-6"}}, "9.26043E-07", "9.15244E-07", "8.47556E-08",
       "9.99999E-06", "6.03337"},
      {"A C", false, {{kA, "9.15244E-07"}, {kC, "1E-6"}}, "9.26043E-07", "9.15244E-07", "8.4756E-08",
       "9.99994E-06", "6.03337"},
      {"C K pH (example 5)", false, {{kC, "0.001"}, {kK, "1.75E-5"}, {kPH, "7"}}, "1E-07", "0 + 0.175", "0.001",
       "1.75E-5", "7"},
      {"H C K (example 6)", false, {{kH, "1E-6"}, {kC, "0.2"}, {kK, "5.85E-10"}}, "1E-06", "9.9E-07 + 0.000116009",
       "0.199999", "5.85E-10", "6"},
      {"A C K", false, {{kA, "1E-7"}, {kC, "1E-6"}, {kK, "1E-5"}}, "1.00111E-07 + 8.98999E-05", "1E-07", "9E-07",
       "1E-5", "4.04576"},
      {"H A K", false, {{kH, "2E-7"}, {kA, "1E-7"}, {kK, "1E-5"}}, "2E-7", "1E-7", "2E-09", "1E-5", "6.69897"},
      {"A K pH", false, {{kA, "1E-7"}, {kK, "1E-5"}, {kPH, "6.5"}}, "3.16228E-07", "1E-7", "3.16228E-09", "1E-5",
       "6.5"},
      {"pH C", false, {{kPH, "6.5"}, {kC, "1E-6"}}, "3.16228E-07", "2.84605E-07", "7.15395E-07", "1.25805E-07",
       "6.5"},
      {"pH C base", true, {{kPH, "7.5"}, {kC, "1E-6"}}, "3.16228E-07", "2.84605E-07", "7.15395E-07", "1.25805E-07",
       "7.5"},
  };
  // Every row is filled into the same open dialog in turn and must give its own answer.
  for (const Solution& s : cases) ExpectShown(s);
}

// Each trip solves one direction, feeds the shown results into the other direction's inputs and
// checks that the value given first comes back. A given value returns formatted, so "2E-7" is
// expected as "2E-07".
TEST_F(WeakAcidBaseBalance, EachDirectionGivesBackWhatTheOtherComputed) {
  Open(&RunWeakAcidBaseDialog);
  using Shown = std::map<int, std::string>;
  // C before dissociation from what was shown: C + A - R.
  const auto before = [](const Shown& shown, double r) {
    // Worked from "H K R": shown C 2.3E-8 plus A 1.15E-6 minus R 1E-6 gives 1.73E-7, the acid
    // before dissociation without the conjugate that was added as R.
    return FormatG(AtoF(shown.at(kResultC)) + AtoF(shown.at(kResultA)) - r);
  };
  // One round trip: the forward inputs, a function that builds the reverse inputs from the forward
  // results, which result id to read after the reverse run, and the text that must appear there.
  struct RoundTrip {
    const char* what;
    bool base;
    Values forward;
    std::function<Values(const Shown&)> back;  // the other direction's given values
    int result;                                // of the other direction
    const char* expected;                      // the forward direction's given value
  };
  // Where the reverse run needs an added amount, Added takes the part after " + " of a sum text.
  // Where the forward run was given one, the expected text is again a sum, such as "8.42588E-07 +
  // 1E-06".
  const RoundTrip trips[] = {
      {"H K -> A, A K -> H", false, {{kH, "2E-7"}, {kK, "1E-5"}},
       [](const Shown& s) { return Values{{kA, s.at(kResultA)}, {kK, "1E-5"}}; }, kResultH, "2E-07"},
      {"H K -> A, A K -> H (base)", true, {{kH, "2E-7"}, {kK, "1.8E-5"}},
       [](const Shown& s) { return Values{{kA, s.at(kResultA)}, {kK, "1.8E-5"}}; }, kResultH, "2E-07"},
      {"A K -> H, H K -> A", false, {{kA, "3E-7"}, {kK, "1E-5"}},
       [](const Shown& s) { return Values{{kH, s.at(kResultH)}, {kK, "1E-5"}}; }, kResultA, "3E-07"},
      {"pH K -> A, A K -> pH", false, {{kPH, "6.5"}, {kK, "1E-5"}},
       [](const Shown& s) { return Values{{kA, s.at(kResultA)}, {kK, "1E-5"}}; }, kResultPH, "6.5"},
      {"pH K -> A + C, C K -> pH", false, {{kPH, "6.5"}, {kK, "1E-5"}},
       [&](const Shown& s) { return Values{{kC, before(s, 0)}, {kK, "1E-5"}}; }, kResultPH, "6.5"},
      {"H K R -> A + C, C K R -> H", false, {{kH, "2E-7"}, {kK, "1E-5"}, {kR, "1E-6"}},
       [&](const Shown& s) { return Values{{kC, before(s, 1E-6)}, {kK, "1E-5"}, {kR, "1E-6"}}; }, kResultH, "2E-07"},
      {"pH K R -> A + C, C K R -> pH", false, {{kPH, "6"}, {kK, "1E-5"}, {kR, "1E-6"}},
       [&](const Shown& s) { return Values{{kC, before(s, 1E-6)}, {kK, "1E-5"}, {kR, "1E-6"}}; }, kResultPH, "6"},
      {"A K Q -> C, C K Q -> A", false, {{kA, "2E-7"}, {kK, "1E-5"}, {kQ, "1E-7"}},
       [&](const Shown& s) { return Values{{kC, before(s, 0)}, {kK, "1E-5"}, {kQ, "1E-7"}}; }, kResultA, "2E-07"},
      {"C K -> H, H C -> K", false, {{kC, "1E-5"}, {kK, "1E-7"}},
       [](const Shown& s) { return Values{{kH, s.at(kResultH)}, {kC, "1E-5"}}; }, kResultK, "1E-07"},
      {"C K -> A, A C -> K", false, {{kC, "1E-5"}, {kK, "1E-7"}},
       [](const Shown& s) { return Values{{kA, s.at(kResultA)}, {kC, "1E-5"}}; }, kResultK, "1E-07"},
      {"H C -> K, C K -> H", false, {{kH, "5E-7"}, {kC, "1E-6"}},
       [](const Shown& s) { return Values{{kC, "1E-6"}, {kK, s.at(kResultK)}}; }, kResultH, "5E-07"},
      {"A C -> K, C K -> A", false, {{kA, "5E-7"}, {kC, "1E-6"}},
       [](const Shown& s) { return Values{{kC, "1E-6"}, {kK, s.at(kResultK)}}; }, kResultA, "5E-07"},
      {"pH C -> K, C K -> pH", false, {{kPH, "6.5"}, {kC, "1E-6"}},
       [](const Shown& s) { return Values{{kC, "1E-6"}, {kK, s.at(kResultK)}}; }, kResultPH, "6.5"},
      {"pH C -> K, C K -> pH (base)", true, {{kPH, "7.5"}, {kC, "1E-6"}},
       [](const Shown& s) { return Values{{kC, "1E-6"}, {kK, s.at(kResultK)}}; }, kResultPH, "7.5"},
      {"C K pH -> R, C K R -> pH (example 5)", false, {{kC, "0.001"}, {kK, "1.75E-5"}, {kPH, "7"}},
       [](const Shown& s) { return Values{{kC, "0.001"}, {kK, "1.75E-5"}, {kR, Added(s.at(kResultA))}}; },
       kResultPH, "7"},
      {"H C K -> R, C K R -> H (example 6)", false, {{kH, "1E-6"}, {kC, "0.2"}, {kK, "5.85E-10"}},
       [](const Shown& s) { return Values{{kC, "0.2"}, {kK, "5.85E-10"}, {kR, Added(s.at(kResultA))}}; },
       kResultH, "1E-06"},
      {"C K R -> H, H C K -> R", false, {{kC, "1E-6"}, {kK, "1E-5"}, {kR, "1E-6"}},
       [](const Shown& s) { return Values{{kH, s.at(kResultH)}, {kC, "1E-6"}, {kK, "1E-5"}}; }, kResultA,
       "8.42588E-07 + 1E-06"},
      {"A C K -> Q, C K Q -> A", false, {{kA, "1E-7"}, {kC, "1E-6"}, {kK, "1E-5"}},
       [](const Shown& s) { return Values{{kC, "1E-6"}, {kK, "1E-5"}, {kQ, Added(s.at(kResultH))}}; }, kResultA,
       "1E-07"},
      {"C K Q -> A, A C K -> Q", false, {{kC, "1E-6"}, {kK, "1E-5"}, {kQ, "1E-6"}},
       [](const Shown& s) { return Values{{kA, s.at(kResultA)}, {kC, "1E-6"}, {kK, "1E-5"}}; }, kResultH,
       "8.49336E-07 + 1E-06"},
      {"H A K -> C, A K pH -> C", false, {{kH, "2E-7"}, {kA, "1E-7"}, {kK, "1E-5"}},
       [](const Shown& s) { return Values{{kA, "1E-7"}, {kK, "1E-5"}, {kPH, s.at(kResultPH)}}; }, kResultC, "2E-09"},
      {"A K pH -> H, H A K -> C", false, {{kA, "1E-7"}, {kK, "1E-5"}, {kPH, "6.5"}},
       [](const Shown& s) { return Values{{kH, s.at(kResultH)}, {kA, "1E-7"}, {kK, "1E-5"}}; }, kResultC,
       "3.16228E-09"},
  };
  for (const RoundTrip& trip : trips) {
    SCOPED_TRACE(trip.what);
    FillSolution(trip.base, trip.forward);
    EXPECT_EQ(Calculate(), std::vector<std::string>{});
    // All five results are copied before refilling, because the reverse Calculate overwrites the
    // result fields that back reads from.
    const Shown shown = {{kResultH, Text(kResultH)}, {kResultA, Text(kResultA)}, {kResultC, Text(kResultC)},
                         {kResultK, Text(kResultK)}, {kResultPH, Text(kResultPH)}};
    // The same acid or base is refilled, so only the given values change between the two runs.
    FillSolution(trip.base, trip.back(shown));
    EXPECT_EQ(Calculate(), std::vector<std::string>{});
    EXPECT_EQ(Text(trip.result), trip.expected);
  }
}

// Textbook concentrations, where any loss of digits would show in the six places the dialog
// prints.
TEST_F(WeakAcidBaseBalance, TextbookAcidsAndBasesKeepTheirDigits) {
  Open(&RunWeakAcidBaseDialog);
  // Worked row "C K acetic acid": H²/(C−H) = K with C 0.1 and K 1.75E-5 gives H = (−K + √(K² +
  // 4KC))/2 = 0.00131415, so undissociated C = 0.0986858. In "H K R", C = 0.001·0.101/1.75E-5 =
  // 5.77143. "pH C base" at pH 11.1247 gives 0.0013326 rather than 0.00133267 because that pH is
  // itself rounded.
  const Solution cases[] = {
      {"H K R", false, {{kH, "0.001"}, {kK, "1.75E-5"}, {kR, "0.1"}}, "0.001", "0.101", "5.77143", "1.75E-5", "3"},
      {"pH K R", false, {{kPH, "3"}, {kK, "1.75E-5"}, {kR, "0.1"}}, "0.001", "0.101", "5.77143", "1.75E-5", "3"},
      {"A K Q", false, {{kA, "0.001"}, {kK, "1.75E-5"}, {kQ, "0.1"}}, "0.101", "0.001", "5.77143", "1.75E-5",
       "0.995679"},
      {"C K Q", false, {{kC, "0.1"}, {kK, "1.75E-5"}, {kQ, "0.01"}}, "0.0101717", "0.00017175", "0.0998283",
       "1.75E-5", "1.9926"},
      {"C K R acetate buffer", false, {{kC, "0.1"}, {kK, "1.75E-5"}, {kR, "0.1"}}, "1.74939E-05", "0.100017",
       "0.0999825", "1.75E-5", "4.75711"},
      {"C K R ammonia buffer", true, {{kC, "0.1"}, {kK, "1.8E-5"}, {kR, "0.1"}}, "1.79935E-05", "0.100018",
       "0.099982", "1.8E-5", "9.25512"},
      {"C K acetic acid", false, {{kC, "0.1"}, {kK, "1.75E-5"}}, "0.00131415", "0.00131415", "0.0986858", "1.75E-5",
       "2.88135"},
      {"C K ammonia", true, {{kC, "0.1"}, {kK, "1.8E-5"}}, "0.00133267", "0.00133267", "0.0986673", "1.8E-5",
       "11.1247"},
      {"A K", false, {{kA, "0.002"}, {kK, "1.75E-5"}}, "0.002", "0.002", "0.228571", "1.75E-5", "2.69897"},
      {"H K", false, {{kH, "0.002"}, {kK, "1.75E-5"}}, "0.002", "0.002", "0.228571", "1.75E-5", "2.69897"},
      {"H K base", true, {{kH, "0.001"}, {kK, "1.8E-5"}}, "0.001", "0.001", "0.0555556", "1.8E-5", "11"},
      {"pH K", false, {{kPH, "3"}, {kK, "1.8E-5"}}, "0.001", "0.001", "0.0555556", "1.8E-5", "3"},
      {"pH K base", true, {{kPH, "11"}, {kK, "1.8E-5"}}, "0.001", "0.001", "0.0555556", "1.8E-5", "11"},
      {"H C", false, {{kH, "0.00131415"}, {kC, "0.1"}}, "0.00131415", "0.00131415", "0.0986859", "1.74999E-05",
       "2.88136"},
      {"H C base", true, {{kH, "0.00133267"}, {kC, "0.1"}}, "0.00133267", "0.00133267", "0.0986673", "1.8E-05",
       "11.1247"},
      {"A C", false, {{kA, "0.00131415"}, {kC, "0.1"}}, "0.00131415", "0.00131415", "0.0986859", "1.74999E-05",
       "2.88136"},
      {"C K pH", false, {{kC, "0.1"}, {kK, "1.75E-5"}, {kPH, "3.5"}}, "0.000316228", "0.000316228 + 0.00520026",
       "0.0996838", "1.75E-5", "3.5"},
      {"H C K", false, {{kH, "0.001"}, {kC, "0.1"}, {kK, "1.75E-5"}}, "0.001", "0.001 + 0.0007325", "0.099",
       "1.75E-5", "3"},
      {"A C K", false, {{kA, "0.001"}, {kC, "0.1"}, {kK, "1.75E-5"}}, "0.001 + 0.0007325", "0.001", "0.099",
       "1.75E-5", "2.76133"},
      {"H A K", false, {{kH, "0.001"}, {kA, "0.002"}, {kK, "1.75E-5"}}, "0.001", "0.002", "0.114286", "1.75E-5", "3"},
      {"A K pH", false, {{kA, "0.002"}, {kK, "1.75E-5"}, {kPH, "3"}}, "0.001", "0.002", "0.114286", "1.75E-5", "3"},
      {"pH C", false, {{kPH, "3"}, {kC, "0.1"}}, "0.001", "0.001", "0.099", "1.0101E-05", "3"},
      {"pH C base", true, {{kPH, "11.1247"}, {kC, "0.1"}}, "0.0013326", "0.0013326", "0.0986674", "1.79981E-05",
       "11.1247"},
  };
  // The rows run one after another in the one dialog opened above.
  for (const Solution& s : cases) ExpectShown(s);
}

}  // namespace
