// The equation text operations of the half-cell work, each as a table of texts before and after.
#include <gtest/gtest.h>

#include <string>

#include "solution/equation_text_logic.h"

namespace {

// One row of a rewrite table: the text handed to the operation, the text it must leave behind, and
// the int it must return.
struct TextCase {
  const char* input;
  const char* expected;
  int result;
};

// Copies each input into a mutable string because the operations rewrite the string they are given
// in place. Both the rewritten text and the returned int are checked, and the input is echoed on
// failure so the failing row can be found.
template <typename Operation>
void ExpectRewrites(Operation operation, std::initializer_list<TextCase> cases) {
  for (const TextCase& c : cases) {
    std::string text = c.input;
    const int result = operation(text);
    EXPECT_EQ(text, c.expected) << "input '" << c.input << "'";
    EXPECT_EQ(result, c.result) << "input '" << c.input << "'";
  }
}

}  // namespace

TEST(EquationText, SpaceOperatorsSpacesSeparatorsAndJoiningPlusesOnly) {
  // A plus between two terms gains spaces, while a plus that ends a charge stays joined. In
  // "MnO4-+8H++5e-" the plus after "-" and the second plus of "H++" are the separators. Outer
  // spaces are trimmed, and a leading "+" or "=" with nothing before it is left unspaced. Each row
  // returns 1, the empty text included.
  ExpectRewrites(SpaceOperators, {
                                     {"2Fe+3+Cu=2Fe+2+Cu+2", "2Fe+3 + Cu = 2Fe+2 + Cu+2", 1},
                                     {"Na+=Na", "Na+ = Na", 1},
                                     {"MnO4-+8H++5e-", "MnO4- + 8H+ + 5e-", 1},
                                     {" Fe > Fe+3 ", "Fe > Fe+3", 1},
                                     {"+Fe=X", "+Fe = X", 1},
                                     {"=Fe", "=Fe", 1},
                                     {"", "", 1},
                                 });
}

TEST(EquationText, SimplifyMergesAndCancelsByMode) {
  // Binds the mode number into a one-argument operation, so SimplifyEquation fits ExpectRewrites
  // like the other operations.
  const auto mode = [](int m) { return [m](std::string& text) { return SimplifyEquation(m, text); }; };
  // In mode 0 equal species cancel across the sides and the remainder stays on the side that had
  // more. "H2O + 3X = 2H2O" nets 1 H2O on the right. When everything cancels, the text becomes "
  // ? = ?" and the call returns 1. Coefficients are compared as numbers ("0.5" equals ".5"), but
  // names are compared as written ("h2o" is not "H2O"). A text with no separator gains " = ".
  ExpectRewrites(mode(0), {
                              {"2H2O + Fe = H2O + Fe+2 + H2O", "Fe = Fe+2", 0},
                              {"H2O = H2O", "   ? = ?", 1},
                              {"2H+ + H+ = H+", "2H+ = ", 0},
                              {"H2O + 3X = 2H2O", "3X = H2O", 0},
                              {"0.5O2 = .5O2", "   ? = ?", 1},
                              {"2h2o = 2H2O", "2h2o = 2H2O", 0},
                              {"A + B", "A + B = ", 0},
                          });
  // Mode 1 only merges repeats within a side: the two left H2O become 2H2O, and the H2O on the
  // right stays.
  ExpectRewrites(mode(1), {{"H2O + H2O = H2O", "2H2O = H2O", 0}});
  // Mode 2 cancels across the sides: 2 H2O on the left against 3 on the right leaves 1 on the
  // right and an empty left side, hence the leading space.
  ExpectRewrites(mode(2), {{"H2O + H2O = 3H2O", " = H2O", 0}});
  // In mode 3 this row is only spaced, with nothing merged.
  ExpectRewrites(mode(3), {{"2A+B=C", "2A + B = C", 0}});
}

TEST(EquationText, SimplifyKeepsLongNamesWhole) {
  // The two long names agree up to their last character, so they must not cancel each other; only
  // the C on each side goes.
  std::string text = "AaaaaaaaaaaaaaaaaaaaaaaaaaaaaaB + C = AaaaaaaaaaaaaaaaaaaaaaaaaaaaaaC + C";
  EXPECT_EQ(SimplifyEquation(0, text), 0);
  EXPECT_EQ(text, "AaaaaaaaaaaaaaaaaaaaaaaaaaaaaaB = AaaaaaaaaaaaaaaaaaaaaaaaaaaaaaC");
}

TEST(EquationText, StripCoefficientsKeepsFormulaDigitsAndTheLastSeparator) {
  // Leading coefficients go (2Fe+3, 14H+, 0.5O2), while digits inside a formula or charge stay
  // (Cr2O7-2, H2O). Spaces are dropped and "=" becomes ">". When there are two separators, as in
  // "A=B>C", the earlier one becomes "+" and only the last stays ">".
  ExpectRewrites(StripCoefficients, {
                                        {"2Fe+3 + Cu = 2Fe+2 + Cu+2", "Fe+3+Cu>Fe+2+Cu+2", 0},
                                        {"Cr2O7-2 + 14H+ + 6e- = 2Cr+3 + 7H2O", "Cr2O7-2+H++e->Cr+3+H2O", 0},
                                        {"0.5O2 > O3", "O2>O3", 0},
                                        {"A=B>C", "A+B>C", 0},
                                        {"2Fe+3", "Fe+3", 0},
                                    });
}

TEST(EquationText, CombineWaterIonsTurnsIonPairsOnOneSideIntoWater) {
  // H+ and OH- on the same side join into H2O, and each H3O+ with an OH- gives 2H2O. In "X = 2H3O+
  // + 3OH-", two H3O+ use two OH- for 4H2O and one OH- is left. Ions on opposite sides stay apart.
  ExpectRewrites(CombineWaterIons, {
                                       {"2H+ + OH- = X", "H+ + H2O = X", 0},
                                       {"H3O+ + OH- = X", "2H2O = X", 0},
                                       {"OH- + 3H+ = X", "H2O + 2H+ = X", 0},
                                       {"X = 2H3O+ + 3OH-", "X = 4H2O + OH-", 0},
                                       {"H+ + OH- = ", "H2O = ", 0},
                                       {"H+ = OH-", "H+ = OH-", 0},
                                   });
  // With no species at all, the call returns 1 and writes the same "   ? = ?" that
  // SimplifyEquation gives when everything cancels.
  std::string nothing = " = ";
  EXPECT_EQ(CombineWaterIons(nothing), 1);
  EXPECT_EQ(nothing, "   ? = ?");
}

TEST(EquationText, BlankPhaseTagsBlanksLowerCaseTagsOnly) {
  // Lower-case phase tags become as many spaces, so the length and the positions of the other
  // characters stay the same. The return value is that length: 8 for "NaCl(aq)" and 23 for the
  // second row. Upper-case tags are kept.
  ExpectRewrites(BlankPhaseTags, {
                                     {"NaCl(aq)", "NaCl    ", 8},
                                     {"H2(g)+O2(g)>H2O(l)+C(s)", "H2   +O2   >H2O   +C   ", 23},
                                     {"NaCl(AQ)+X(G)", "NaCl(AQ)+X(G)", 13},
                                 });
}

TEST(EquationText, RemoveElectronTermsTakesTheTermItsCoefficientAndOnePlus) {
  // The electron term, its coefficient and one adjoining plus become spaces, and one space is put
  // in front of the text. For "2Fe+3+2e-=2Fe+2" that is "+2e-", four spaces, with the text growing
  // from 15 to 16 characters. An "e-" that follows a letter, as in "Fe-" or "Se-2", is part of a
  // formula and stays.
  ExpectRewrites(RemoveElectronTerms, {
                                          {"2Fe+3+2e-=2Fe+2", " 2Fe+3    =2Fe+2", 0},
                                          {"Cl2>2e-+2Cl-", " Cl2>    2Cl-", 0},
                                          {"e-+Cl2>Cl-", "    Cl2>Cl-", 0},
                                          {"Fe-", " Fe-", 0},
                                          {"Se-2+X", " Se-2+X", 0},
                                          {"Fe+2>Fe+3+0.5e-", " Fe+2>Fe+3      ", 0},
                                      });
}

TEST(EquationText, JoinHalfReactionsAddsSideToSide) {
  // The left sides are joined by "+" before ">", and then the right sides, with spaces dropped and
  // "=" read as ">". "A" has no right side, so the join still writes "+" straight after ">".
  struct JoinCase {
    const char* first;
    const char* second;
    const char* expected;
  };
  const JoinCase cases[] = {
      {"Fe+2>Fe+3+e-", "O2+4H++4e->4H2O", "Fe+2+O2+4H++4e->Fe+3+e-+4H2O"},
      {"Zn = Zn+2 + 2e-", "Cu+2 + 2e- > Cu", "Zn+Cu+2+2e->Zn+2+2e-+Cu"},
      {"A", "B>C", "A+B>+C"},
  };
  // Only the first text is rewritten; the second is passed as read-only input, and each join
  // returns 0.
  for (const JoinCase& c : cases) {
    std::string first = c.first;
    EXPECT_EQ(JoinHalfReactions(first, c.second), 0);
    EXPECT_EQ(first, c.expected);
  }
}
