// The weak acid/base dialog and its constants editor through the driver: the examples, typed acids, bases
// and buffers, the input checks, the formula list and editing "acconst.dat" with K or pK.
#include <map>
#include <string>
#include <vector>

#include "chemcore/language.h"
#include "platform/driver/inspectors.h"
#include "solution/equilibria_run_functions.h"
#include "tests/solution_ui/weak_acid_base_fixture.h"

namespace {

// Ids of the constants editor's fields, its convert button, its record list and two store buttons.
// Storing with kAfter puts the new record after the selected one in both the list and the file.
constexpr int kEditorFormula = 10165, kEditorIon = 10189, kEditorConjugate = 10190, kEditorK = 10192,
              kEditorPK = 10254, kConvert = 10255, kList = 10120, kBefore = 10173, kAfter = 10174;
// Path of the constants file that the dialog and its editor read; WriteData and ReadData act on it
// directly.
constexpr char kDataFile[] = "dats/datfiles/atomdata/acconst.dat";

// Record writes each field on its own line, then the "\\" line that ends a record: {"a", "b"}
// gives "a\nb\n\\\n". A whole file also starts with one "\\" line, which the WriteData calls add.
std::string Record(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text + "\\\n";
}
// The nine lines follow the order in which the editor itself stores a record, as the HCOOH check
// further down shows.
const std::string kAceticRecord =
    Record({"CH3COOH", "Acetic acid", "Eddiksyre", "", "", "H3O+", "CH3COO-", "1.75E-5", "25"});
const std::string kAmmoniaRecord = Record({"NH3", "Ammonia", "Ammoniakk", "", "", "OH-", "NH4+", "1.8E-5", "25"});

// The example label stays "Eksempel n" even with English chosen. Worked example 5: with C 0.001, K
// 1.75E-5 and H 1E-7, the conjugate needed is K·C/H = 0.175, shown as "0 + 0.175".
TEST_F(WeakAcidBaseDialog, TheExamplesFillTheFieldsAndCalculateSolvesThem) {
  SetLanguage(kLanguageEnglish);
  Open(&RunWeakAcidBaseDialog);
  EXPECT_EQ(Driver().Text(Dialog()), "WEAK ACID/BASE");
  struct Case {
    int example;
    std::vector<std::string> results;  // H, A, C, K, pK, pH
  };
  const Case cases[] = {
      {1, {"0.00131415", "0.00131415", "0.0986858", "1.75E-5", "4.75696", "2.88135"}},
      {2, {"0.002", "0.002", "0.228571", "1.75E-5", "4.75696", "2.69897"}},
      {3, {"0.0001", "9.99999E-05", "0.000571428", "1.75E-5", "4.75696", "4"}},  // water's OH- counts at pH 4
      {4, {"1.74939E-05", "0.100017", "0.0999825", "1.75E-5", "4.75696", "4.75711"}},
      {5, {"1E-07", "0 + 0.175", "0.001", "1.75E-5", "4.75696", "7"}},
      {6, {"1E-06", "9.9E-07 + 0.000116009", "0.199999", "5.85E-10", "9.23284", "6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    // Example buttons have consecutive ids starting at kFirstExample.
    Click(kFirstExample + c.example - 1);
    EXPECT_EQ(Text(kResultPH), "");  // an example does not calculate
    EXPECT_EQ(Text(10195), "Eksempel " + std::to_string(c.example));
    EXPECT_EQ(Calculate(), std::vector<std::string>{});
    EXPECT_EQ(Results(), c.results);
  }
  // The expression fields still hold the last example run, example 6, whose K 5.85E-10 belongs to
  // HCN.
  EXPECT_EQ(Text(10257), "H3O+");
  EXPECT_EQ(Text(10258), "CN-");
  EXPECT_EQ(Text(10259), "HCN");
  // Erase must empty all seven input fields, the given ones and those left blank alike.
  Click(kErase);
  for (const int id : {kH, kA, kC, kK, kPH, kQ, kR}) EXPECT_EQ(Text(id), "") << id;
}

// Worked: acetic acid with K 1.8E-5 and ammonia with the same K give the same 0.00133267, so their
// pH values mirror about 7, with 14 − 2.87528 = 11.1247.
TEST_F(WeakAcidBaseDialog, TypedAcidsBasesAndBuffers) {
  Open(&RunWeakAcidBaseDialog);
  struct Case {
    const char *what, *formula, *ion, *conjugate;
    std::map<int, std::string> values;
    const char *h, *ph;
  };
  // The row that swaps H3O+ and CH3COO- must give the same H and pH as acetic acid with the fields
  // in order.
  const Case cases[] = {
      {"acetic acid 0.1 M", "CH3COOH", "H3O+", "CH3COO-", {{kC, "0.1"}, {kK, "1.8E-5"}}, "0.00133267", "2.87528"},
      {"ammonia 0.1 M", "NH3", "OH-", "NH4+", {{kC, "0.1"}, {kK, "1.8E-5"}}, "0.00133267", "11.1247"},
      {"pyridine 0.1 M", "C5H5N", "OH-", "C5H5NH+", {{kC, "0.1"}, {kK, "1.7E-9"}}, "1.30379E-05", "9.11521"},
      {"HCN 0.1 M", "HCN", "H3O+", "CN-", {{kC, "0.1"}, {kK, "6.2E-10"}}, "7.87433E-06", "5.10379"},
      {"acetate buffer", "CH3COOH", "H3O+", "CH3COO-", {{kC, "0.1"}, {kR, "0.1"}, {kK, "1.75E-5"}}, "1.74939E-05",
       "4.75711"},
      {"HCN with 0.05 M CN-", "HCN", "H3O+", "CN-", {{kC, "0.1"}, {kR, "0.05"}, {kK, "5.85E-10"}}, "1.1703E-09",
       "8.9317"},
      {"H3O+ typed in the conjugate's place", "CH3COOH", "CH3COO-", "H3O+", {{kC, "0.1"}, {kK, "1.75E-5"}},
       "0.00131415", "2.88135"},
      {"[H3O+] of exactly 1E-7", "CH3COOH", "H3O+", "CH3COO-", {{kH, "1E-7"}, {kK, "1.75E-5"}}, "1E-7", "7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fill(c.formula, c.ion, c.conjugate, c.values);
    EXPECT_EQ(Calculate(), std::vector<std::string>{});
    EXPECT_EQ(Text(kResultH), c.h);
    EXPECT_EQ(Text(kResultPH), c.ph);
  }
  EXPECT_EQ(Text(kIon), "H3O+");  // the swapped fields stay swapped
  EXPECT_EQ(Text(kConjugate), "CH3COO-");
}

// Worked: 1E-8 M acetic acid gives pH 6.97842 and 1E-8 M ammonia 7.02158, which add up to 14:
// water's ions keep both near 7 on opposite sides.
TEST_F(WeakAcidBaseDialog, DiluteAcidsTendToPH7FromBelowAndBasesFromAbove) {
  Open(&RunWeakAcidBaseDialog);
  struct Case {
    const char *what, *formula, *ion, *conjugate;
    std::map<int, std::string> values;
    const char *h, *a, *c, *ph;
  };
  const Case cases[] = {
      {"acetic acid 1E-8 M", "CH3COOH", "H3O+", "CH3COO-", {{kC, "1E-8"}, {kK, "1.75E-5"}}, "1.05094E-07",
       "9.94031E-09", "5.9695E-11", "6.97842"},
      {"HCN 1E-6 M", "HCN", "H3O+", "CN-", {{kC, "1E-6"}, {kK, "6.2E-10"}}, "1.03035E-07", "5.98136E-09",
       "9.94019E-07", "6.98701"},
      {"NH4+ 1E-5 M", "NH4+", "H3O+", "NH3", {{kC, "1E-5"}, {kK, "5.6E-10"}}, "1.248E-07", "4.46714E-08",
       "9.95533E-06", "6.90379"},
      {"HCN 1E-4 M", "HCN", "H3O+", "CN-", {{kC, "1E-4"}, {kK, "6.2E-10"}}, "2.68061E-07", "2.30757E-07",
       "9.97692E-05", "6.57177"},
      {"NH3 1E-8 M", "NH3", "OH-", "NH4+", {{kC, "1E-8"}, {kK, "1.8E-5"}}, "1.05094E-07", "9.94195E-09",
       "5.80469E-11", "7.02158"},
      {"acetic acid 1E-8 M with 1E-8 M H3O+", "CH3COOH", "H3O+", "CH3COO-",
       {{kC, "1E-8"}, {kQ, "1E-8"}, {kK, "1.75E-5"}}, "1.10464E-07", "9.93727E-09", "6.27265E-11", "6.95678"},
      {"NH3 1E-8 M with 1E-8 M NH4+", "NH3", "OH-", "NH4+", {{kC, "1E-8"}, {kR, "1E-8"}, {kK, "1.8E-5"}},
       "1.05064E-07", "1.98839E-08", "1.1606E-10", "7.02145"},
      {"acetic acid 0.1 M with 0.01 M H3O+", "CH3COOH", "H3O+", "CH3COO-",
       {{kC, "0.1"}, {kQ, "0.01"}, {kK, "1.75E-5"}}, "0.0101717", "0.00017175", "0.0998283", "1.9926"},
      {"acetic acid 0.1 M", "CH3COOH", "H3O+", "CH3COO-", {{kC, "0.1"}, {kK, "1.75E-5"}}, "0.00131415",
       "0.00131415", "0.0986858", "2.88135"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fill(c.formula, c.ion, c.conjugate, c.values);
    EXPECT_EQ(Calculate(), std::vector<std::string>{});
    EXPECT_EQ(Text(kResultH), c.h);
    EXPECT_EQ(Text(kResultA), c.a);
    EXPECT_EQ(Text(kResultC), c.c);
    EXPECT_EQ(Text(kResultPH), c.ph);
  }
}

// K is shown with six digits; its pK comes from the value, where the shown digits would round the other way.
TEST_F(WeakAcidBaseDialog, ThePKOfAComputedKComesFromItsValue) {
  // Worked: K = H²/(C − H) = 0.005²/0.195 = 0.000128205 for the first row and 0.005²/0.495 =
  // 5.05051E-05 for the second.
  Open(&RunWeakAcidBaseDialog);
  struct Case {
    std::map<int, std::string> values;
    const char *k, *pk;
  };
  const Case cases[] = {
      {{{kH, "0.005"}, {kC, "0.2"}}, "0.000128205", "3.89209"},  // the shown K gives 3.8921
      {{{kA, "0.005"}, {kC, "0.5"}}, "5.05051E-05", "4.29667"},  // the shown K gives 4.29666
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    Fill("CH3COOH", "H3O+", "CH3COO-", c.values);
    EXPECT_EQ(Calculate(), std::vector<std::string>{});
    EXPECT_EQ(Text(kResultK), c.k);
    EXPECT_EQ(Text(kResultPK), c.pk);
  }
}

// The dialog is opened again for each language so that its box is worded in that language.
TEST_F(WeakAcidBaseDialog, TheRangeMessageIsInTheDialogsLanguage) {
  struct Case {
    int language;
    const char* message;
  };
  const Case cases[] = {
      {kLanguageEnglish,
       "ILLEGAL H3O+/OH- CONC. OR pH-VALUE \n\nLegal pH-values and [H3O+/OH-]:\n\nACID: pH<=7 and [H3O+]>=1E-7\n"
       "BASE: pH>=7 and [OH-]>=1E-7"},
      {kLanguageNorwegian,
       "UGYLDIG H3O+/OH- KONS. ELLER pH-VERDI \n\nLovlige pH-verdier og [H3O+/OH-]:\n\nSYRE: pH<=7 og [H3O+]>=1E-7\n"
       "BASE: pH>=7 og [OH-]>=1E-7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    SetLanguage(c.language);
    Open(&RunWeakAcidBaseDialog);
    // pH 8 breaks the rule the box itself states for an acid, pH <= 7.
    Fill("CH3COOH", "H3O+", "CH3COO-", {{kPH, "8"}, {kK, "1.75E-5"}});
    Click(kCalculate);
    EXPECT_EQ(TakeMessageBox(), c.message);
    // Id 2 is the standard Windows Cancel id; it is clicked so the loop can open the dialog again.
    Click(2);
  }
}

// Each row expects the message boxes in order. K 0, a decimal comma and a point in the exponent
// are all number errors. In "a C that underflows", A = R = 1E-300 at H 1E-7, so C =
// 1E-7·1E-300/1E300 falls below any double.
TEST_F(WeakAcidBaseDialog, BadInputShowsItsMessagesAndNoResult) {
  SetLanguage(kLanguageEnglish);
  Open(&RunWeakAcidBaseDialog);
  const std::string range = "ILLEGAL H3O+/OH- CONC. OR pH-VALUE ";
  const std::string number = "ILLEGAL NUMBER";
  struct Case {
    const char *what, *formula, *ion, *conjugate;
    std::map<int, std::string> values;
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      {"a base at pH 6", "NH3", "OH-", "NH4+", {{kPH, "6"}, {kK, "1.8E-5"}}, {range}},
      {"an acid at pH 8", "CH3COOH", "H3O+", "CH3COO-", {{kPH, "8"}, {kK, "1.75E-5"}}, {range}},
      {"[H3O+] below 1E-7", "CH3COOH", "H3O+", "CH3COO-", {{kH, "5E-8"}, {kK, "1.75E-5"}}, {range}},
      {"a range problem counts over a bad number", "CH3COOH", "H3O+", "CH3COO-", {{kPH, "8"}, {kK, "x"}}, {range}},
      {"K alone", "CH3COOH", "H3O+", "CH3COO-", {{kK, "1.75E-5"}}, {"UNKNOWN COMBINATION OF NUMBERS"}},
      {"nothing given", "CH3COOH", "H3O+", "CH3COO-", {}, {"UNKNOWN COMBINATION OF NUMBERS"}},
      {"K 0", "CH3COOH", "H3O+", "CH3COO-", {{kC, "0.1"}, {kK, "0"}}, {number}},
      {"a decimal comma", "CH3COOH", "H3O+", "CH3COO-", {{kC, "0.1"}, {kK, "1,75E-5"}}, {number}},
      {"a point in the exponent", "CH3COOH", "H3O+", "CH3COO-", {{kC, "0.1"}, {kK, "1E-5.5"}}, {number}},
      {"[H3O+] above C", "CH3COOH", "H3O+", "CH3COO-", {{kH, "0.2"}, {kC, "0.1"}}, {"ILLEGAL NUMB. IN EXPR."}},
      {"no acid gives [H3O+] 1E-7", "CH3COOH", "H3O+", "CH3COO-", {{kH, "1E-7"}, {kC, "0.1"}},
       {"ILLEGAL NUMB. IN EXPR."}},
      {"no acid gives pH 7", "CH3COOH", "H3O+", "CH3COO-", {{kPH, "7"}, {kC, "0.1"}}, {"ILLEGAL NUMB. IN EXPR."}},
      {"no base gives pH 7", "NH3", "OH-", "NH4+", {{kPH, "7"}, {kC, "0.1"}}, {"ILLEGAL NUMB. IN EXPR."}},
      {"a C that underflows", "CH3COOH", "H3O+", "CH3COO-", {{kH, "1E-7"}, {kK, "1E300"}, {kR, "1E-300"}},
       {"ILLEGAL NUMB. IN EXPR."}},
      {"the pH asks for more H3O+ than the acid gives", "CH3COOH", "H3O+", "CH3COO-",
       {{kPH, "2"}, {kC, "0.1"}, {kK, "1.75E-5"}}, {"ILLEGAL NUMB. IN EXPR."}},
      {"the conjugate alone gives less H3O+ than K and C ask", "CH3COOH", "H3O+", "CH3COO-",
       {{kA, "0.01"}, {kC, "0.1"}, {kK, "1.75E-5"}}, {"ILLEGAL NUMB. IN EXPR."}},
      {"a coefficient, then the dissociation", "2CH3COOH", "H3O+", "CH3COO-", {{kC, "0.1"}, {kK, "1.75E-5"}},
       {"ILLEGAL USE OF COEFFICIENT IN DISSOCATION FIELD", "BALANCE ERROR IN DISSOC. EXPR."}},
      {"no H3O+", "CH3COOH", "H3O", "CH3COO-", {{kC, "0.1"}, {kK, "1.75E-5"}},
       {"MISSING H3O+ OR OH- IN DISSOCATION FIELD", "FORMULA ERROR OR UNSOLVED DISSOC. EXPR."}},
      {"an unbalanced equation still shows the results", "CH3COOH", "H3O+", "HCOO-", {{kC, "0.1"}, {kK, "1.75E-5"}},
       {"FORMULA ERROR OR UNSOLVED DISSOC. EXPR."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Example 1 is calculated first so the results are filled; a refused input must then visibly
    // empty them.
    Click(kFirstExample);
    Calculate();
    ASSERT_NE(Text(kResultPH), "");
    Fill(c.formula, c.ion, c.conjugate, c.values);
    std::vector<std::string> boxes = Calculate();
    EXPECT_EQ(boxes, c.boxes);
    // An equation counts as balanced when no box came or the last box is not about the
    // dissociation expression; only then must expression field 10257 be filled.
    const bool balanced = boxes.empty() || boxes.back().find("DISSOC. EXPR.") == std::string::npos;
    EXPECT_EQ(Text(10257).empty(), !balanced);  // the expression only for a balanced equation
    if (std::string(c.what) == "an unbalanced equation still shows the results") {
      // An unbalanced equation still yields example 1's pH for C 0.1 and K 1.75E-5.
      EXPECT_EQ(Text(kResultPH), "2.88135");
    } else {
      EXPECT_EQ(Results(), std::vector<std::string>(6, "")) << c.what;
    }
  }
}

// Picking NH3 must fill its name and ion, set C to 1, clear the typed pH and calculate at once.
// Worked: [OH-] 0.00423365 gives pH 14 + log10(0.00423365) = 11.6267.
TEST_F(WeakAcidBaseDialog, AListedAcidOrBaseShowsItsEquilibriumAtOneMolePerLitre) {
  WriteData(kDataFile, "\\\n" + kAceticRecord + kAmmoniaRecord);
  Open(&RunWeakAcidBaseDialog);
  Put(kPH, "3");
  HWND combo = Driver().Control(kFormula);
  bool found = false;
  // select_text runs on the driver's thread and reports whether an item with that text was found
  // and picked.
  ASSERT_TRUE(Driver().Do([&] { found = GetDriverInspectors().select_text(combo, "NH3"); }));
  ASSERT_TRUE(found);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  EXPECT_EQ(Text(10194), "Ammonia");
  EXPECT_EQ(Text(kIon), "OH-");
  EXPECT_EQ(Text(kC), "1");
  EXPECT_EQ(Text(kPH), "");
  EXPECT_EQ(Text(kResultH), "0.00423365");
  EXPECT_EQ(Text(kResultPH), "11.6267");
}

// Worked: K 1.8E-05 gives pK −log10 = 4.74473, and pK 4.75 gives 10^−4.75 = 1.77828E-05. Every
// refused row must show a box and leave both fields empty; pK −400 would make K 1E400.
TEST_F(WeakAcidBaseDialog, TheEditorConvertsKAndPKAndStoresOnlyValidRecords) {
  WriteData(kDataFile, "\\\n" + kAceticRecord);
  Open(&RunWeakAcidBaseDialog);
  Click(kOpenEditor);
  EXPECT_EQ(Driver().Text(Dialog()), "SVAK SYRE/BASE - SYRE/BASE DATA");
  DoubleClickListItem(kList, 0);
  EXPECT_EQ(Text(kEditorK), "1.75E-5");
  EXPECT_EQ(Text(kEditorPK), "4.75696");

  struct Conversion {
    const char *k, *pk;
    const char *expectedK, *expectedPK;
    bool box;
  };
  const Conversion conversions[] = {
      {"1.8E-05", "", "1.8E-05", "4.74473", false},
      {"", "4.75", "1.77828E-05", "4.75", false},
      {"0", "", "", "", true},
      {"1,8E-05", "", "", "", true},
      {"1E-5.5", "", "", "", true},
      {"", "-400", "", "", true},
  };
  for (const Conversion& c : conversions) {
    SCOPED_TRACE(std::string(c.k) + "/" + c.pk);
    Put(kEditorK, c.k);
    Put(kEditorPK, c.pk);
    Click(kConvert);
    EXPECT_EQ(TakeMessageBox().has_value(), c.box);
    EXPECT_EQ(Text(kEditorK), c.expectedK);
    EXPECT_EQ(Text(kEditorPK), c.expectedPK);
  }
  // K typed after pK empties pK, so only one of the two can decide the stored constant.
  Type(kEditorPK, "3");
  Type(kEditorK, "2");
  EXPECT_EQ(Text(kEditorPK), "");  // the field typed last decides

  const auto fill = [this](const char* formula, const char* ion, const char* conjugate, const char* k,
                           const char* pk) {
    Put(kEditorFormula, formula);
    // The English name, the Norwegian name and field 10191 are filled for every record so that
    // only the tested fields differ.
    Put(10167, std::string(formula) + " name");
    Put(10166, std::string(formula) + " navn");
    Put(kEditorIon, ion);
    Put(kEditorConjugate, conjugate);
    Put(kEditorK, k);
    Put(kEditorPK, pk);
    Put(10191, "25");
  };
  // Storing must put H3O+ back in the ion field and turn pK 3.75 into K = 10^−3.75 = 0.000177828;
  // the record keeps K, not pK.
  fill("HCOOH", "HCOO-", "H3O+", "", "3.75");  // the ions in each other's place, the constant as pK
  Click(kAfter);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  EXPECT_EQ(Text(kEditorIon), "H3O+");
  EXPECT_EQ(Text(kEditorK), "0.000177828");
  EXPECT_EQ(ListItems(kList), (std::vector<std::string>{"CH3COOH", "HCOOH"}));
  EXPECT_EQ(ReadData(kDataFile),
            "\\\n" + kAceticRecord +
                Record({"HCOOH", "HCOOH name", "HCOOH navn", "", "", "H3O+", "HCOO-", "0.000177828", "25"}));

  // This snapshot is what every refused store below must leave the file as, byte for byte.
  const std::string before = ReadData(kDataFile);
  struct Refusal {
    const char *formula, *ion, *conjugate, *k;
    std::vector<std::string> boxes;
  };
  // K 0 and −1 are number errors, SO4-2 does not balance H2SO4's dissociation, and HCOOH is
  // already stored above.
  const Refusal refusals[] = {
      {"HF", "H3O+", "F-", "0", {"TALLFEIL"}},
      {"HF", "H3O+", "F-", "-1", {"TALLFEIL"}},
      {"H2SO4", "H3O+", "SO4-2", "1E-2", {"INGEN LAGRING! BALANSERINGSFEIL I DISSOSIASJONSUTTRYKKET"}},
      {"HCOOH", "H3O+", "HCOO-", "1.8E-4", {"DUPLIKASJONSADVARSEL"}},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.formula + std::string(" ") + refusal.k);
    fill(refusal.formula, refusal.ion, refusal.conjugate, refusal.k, "");
    Click(kBefore);
    std::vector<std::string> firstLines;
    while (const auto box = TakeMessageBox()) firstLines.push_back(box->substr(0, box->find('\n')));
    EXPECT_EQ(firstLines, refusal.boxes);
    EXPECT_EQ(ReadData(kDataFile), before);
  }
}

// Tabbing through K, pK and K again without typing must keep both values. Storing the unchanged
// record over itself must then leave the file exactly as written.
TEST_F(WeakAcidBaseDialog, EnteringAndLeavingKAndPKWithoutTypingEmptiesNeitherAndReplaceKeepsTheRecord) {
  WriteData(kDataFile, "\\\n" + kAceticRecord);
  Open(&RunWeakAcidBaseDialog);
  Click(kOpenEditor);
  DoubleClickListItem(kList, 0);
  for (const int field : {kEditorK, kEditorPK, kEditorK}) {
    Click(field);
    STEP(PressKey("Tab"));
  }
  EXPECT_EQ(Text(kEditorK), "1.75E-5");
  EXPECT_EQ(Text(kEditorPK), "4.75696");
  Click(10179);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  EXPECT_EQ(ReadData(kDataFile), "\\\n" + kAceticRecord);
}

TEST_F(WeakAcidBaseDialog, AFailedRewriteOfTheConstantsIsReportedAndNothingIsLost) {
  // Writing a file inside acconst.dat makes that path a directory, so each read of the constants
  // fails.
  WriteData(std::string(kDataFile) + "/keep", "x");
  Open(&RunWeakAcidBaseDialog);
  Click(kOpenEditor);
  EXPECT_EQ(TakeMessageBox(), "LESEFEIL\n\nFilen kunne ikke leses:\n" + std::string(kDataFile) + "\n\nDet er en mappe.");
  Put(kEditorFormula, "HF");
  Put(kEditorIon, "H3O+");
  Put(kEditorConjugate, "F-");
  Put(kEditorK, "6.3E-4");
  Click(kBefore);
  // The failed store must name the file in its box, add nothing to the list and leave the
  // directory's file untouched.
  EXPECT_NE(TakeMessageBox().value_or("").find("acconst.dat"), std::string::npos);
  EXPECT_TRUE(ListItems(kList).empty());
  EXPECT_EQ(ReadData(std::string(kDataFile) + "/keep"), "x");
}

}  // namespace
