// The weak acid/base solver: each accepted combination of given values once, and the refusals.
#include <gtest/gtest.h>

#include "solution/weak_acid_base_logic.h"

namespace {

TEST(WeakAcidBaseLogic, EveryAcceptedCombination) {
  struct Case {
    const char* what;
    WeakAcidBaseTexts given;
    WeakAcidBaseTexts expected;
    bool base = false;
  };
  // Fields: h, a, c, k, ph, q, r.
  const Case cases[] = {
      {"H K R", {"0.001", "", "", "1.75E-5", "", "", "0.1"}, {"0.001", "0.101", "5.77143", "1.75E-5", "3", "", "0.1"}},
      {"pH K R", {"", "", "", "1.75E-5", "3", "", "0.1"}, {"0.001", "0.101", "5.77143", "1.75E-5", "3", "", "0.1"}},
      {"A K Q", {"", "0.001", "", "1.75E-5", "", "0.1", ""},
       {"0.101", "0.001", "5.77143", "1.75E-5", "0.995679", "0.1", ""}},
      {"C K Q", {"", "", "0.1", "5.85E-10", "", "0.1", ""},
       {"0.1", "5.85E-10", "0.1", "5.85E-10", "1", "0.1", ""}},
      {"C K R buffer", {"", "", "0.1", "1.75E-5", "", "", "0.1"},
       {"1.74939E-05", "0.100017", "0.0999825", "1.75E-5", "4.75711", "", "0.1"}},
      {"C K R HCN buffer", {"", "", "0.1", "5.85E-10", "", "", "0.1"},
       {"5.852E-10", "0.0999829", "0.100017", "5.85E-10", "9.2327", "", "0.1"}},  // water's OH- counts at pH 9
      {"C K acetic acid", {"", "", "0.1", "1.75E-5", "", "", ""},
       {"0.00131415", "0.00131415", "0.0986858", "1.75E-5", "2.88135", "", ""}},
      {"C K acid 1.8E-5", {"", "", "0.1", "1.8E-5", "", "", ""},
       {"0.00133267", "0.00133267", "0.0986673", "1.8E-5", "2.87528", "", ""}},
      {"C K ammonia", {"", "", "0.1", "1.8E-5", "", "", ""},
       {"0.00133267", "0.00133267", "0.0986673", "1.8E-5", "11.1247", "", ""}, true},
      {"C K pyridine", {"", "", "0.1", "1.7E-9", "", "", ""},
       {"1.30379E-05", "1.30372E-05", "0.099987", "1.7E-9", "9.11521", "", ""}, true},
      {"A K", {"", "0.002", "", "1.75E-5", "", "", ""}, {"0.002", "0.002", "0.228571", "1.75E-5", "2.69897", "", ""}},
      {"H K", {"0.002", "", "", "1.75E-5", "", "", ""}, {"0.002", "0.002", "0.228571", "1.75E-5", "2.69897", "", ""}},
      {"H K base", {"0.001", "", "", "1.8E-5", "", "", ""}, {"0.001", "0.001", "0.0555556", "1.8E-5", "11", "", ""},
       true},
      {"pH K", {"", "", "", "1.75E-5", "4", "", ""}, {"0.0001", "9.99999E-05", "0.000571428", "1.75E-5", "4", "", ""}},
      {"H C", {"0.00131415", "", "0.1", "", "", "", ""},
       {"0.00131415", "0.00131415", "0.0986859", "1.74999E-05", "2.88136", "", ""}},
      {"A C", {"", "0.00131415", "0.1", "", "", "", ""},
       {"0.00131415", "0.00131415", "0.0986859", "1.74999E-05", "2.88136", "", ""}},
      {"C K pH", {"", "", "0.001", "1.75E-5", "7", "", ""},
       {"1E-07", "0 + 0.175", "0.001", "1.75E-5", "7", "", ""}},
      {"H C K", {"1E-6", "", "0.2", "5.85E-10", "", "", ""},
       {"1E-06", "9.9E-07 + 0.000116009", "0.199999", "5.85E-10", "6", "", ""}},
      {"A C K", {"", "1E-6", "0.2", "5.85E-10", "", "", ""},
       {"1.00009E-06 + 0.000115999", "1E-06", "0.199999", "5.85E-10", "3.93182", "", ""}},
      {"H A K", {"0.001", "0.002", "", "1.75E-5", "", "", ""},
       {"0.001", "0.002", "0.114286", "1.75E-5", "3", "", ""}},
      {"A K pH", {"", "0.002", "", "1.75E-5", "3", "", ""}, {"0.001", "0.002", "0.114286", "1.75E-5", "3", "", ""}},
      {"pH C", {"", "", "0.1", "", "3", "", ""}, {"0.001", "0.001", "0.099", "1.0101E-05", "3", "", ""}},
      {"pH C: all but water's share dissociated", {"", "", "0.001", "", "3", "", ""},
       {"0.001", "0.001", "1E-11", "100000", "3", "", ""}},
      {"H C: all but water's share dissociated", {"0.1", "", "0.1", "", "", "", ""},
       {"0.1", "0.1", "1E-13", "1E+11", "1", "", ""}},
  };
  // Only h, a, c, k and ph are compared; q and r are not checked here.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WeakAcidBaseTexts texts = c.given;
    EXPECT_EQ(SolveWeakAcidBase(texts, c.base), WeakAcidBaseCode::kSolved);
    EXPECT_EQ(texts.h, c.expected.h);
    EXPECT_EQ(texts.a, c.expected.a);
    EXPECT_EQ(texts.c, c.expected.c);
    EXPECT_EQ(texts.k, c.expected.k);
    EXPECT_EQ(texts.ph, c.expected.ph);
  }
}

TEST(WeakAcidBaseLogic, RefusedCombinationsAndValues) {
  struct Case {
    const char* what;
    WeakAcidBaseTexts given;
    WeakAcidBaseCode code;
  };
  // kUnknownCombination covers too few, all seven or no fields. kOutOfRange covers values that
  // contradict each other or results beyond double range. The a = 0 row with c and k gives
  // kDivisionByZero.
  const Case cases[] = {
      {"K alone", {"", "", "", "1.75E-5", "", "", ""}, WeakAcidBaseCode::kUnknownCombination},
      {"all seven", {"1", "1", "1", "1", "1", "1", "1"}, WeakAcidBaseCode::kUnknownCombination},
      {"nothing", {}, WeakAcidBaseCode::kUnknownCombination},
      {"H above C", {"0.2", "", "0.1", "", "", "", ""}, WeakAcidBaseCode::kOutOfRange},
      {"no acid gives H 1E-7", {"1E-7", "", "0.1", "", "", "", ""}, WeakAcidBaseCode::kOutOfRange},
      {"A equal to C", {"", "0.1", "0.1", "", "", "", ""}, WeakAcidBaseCode::kOutOfRange},
      {"A 0 with C and K", {"", "0", "0.2", "5.85E-10", "", "", ""}, WeakAcidBaseCode::kDivisionByZero},
      {"H below 1E-7", {"5E-8", "", "", "1.75E-5", "", "", ""}, WeakAcidBaseCode::kOutOfRange},
      {"C underflows", {"1E-7", "", "", "1E300", "", "", "1E-300"}, WeakAcidBaseCode::kOutOfRange},
      {"pH beyond C", {"", "", "0.0001", "", "3", "", ""}, WeakAcidBaseCode::kOutOfRange},
      {"too little K for the pH", {"", "", "0.001", "1E-10", "3", "", ""}, WeakAcidBaseCode::kOutOfRange},
      {"overflowing C", {"1E200", "", "", "1E-200", "", "", ""}, WeakAcidBaseCode::kOutOfRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WeakAcidBaseTexts texts = c.given;
    EXPECT_EQ(SolveWeakAcidBase(texts, false), c.code);
    // On an unknown combination the solver writes nothing, so the fields come back as given.
    if (c.code == WeakAcidBaseCode::kUnknownCombination) {
      EXPECT_EQ(texts.h, c.given.h);
      EXPECT_EQ(texts.c, c.given.c);
    }
  }
  // h 0.2 above c 0.1 is refused, and no k is written.
  WeakAcidBaseTexts noK = {"0.2", "", "0.1", "", "", "", ""};
  SolveWeakAcidBase(noK, false);
  EXPECT_EQ(noK.k, "");
}

}  // namespace
