// The composition search passes over whole blocks of combinations without summing them; its lines must be those
// of visiting every combination one by one, summed in double, and where the work cap stops it, the first of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "chemcore/formula_mass.h"
#include "chemcore/formula_parser.h"
#include "reference/spectrum_composition_search_logic.h"
#include "reference/spectrum_line_format_logic.h"

namespace {

float Weigh(std::string formula, float* charge = nullptr) {
  FormulaCounts counts{};
  IsotopeFlags flags{};
  FormulaResultKind kind = 0;
  float z = 0, value = 0;
  const float mass = ParseFormula(counts, kParseNormal, formula, flags, 1, 2, kind, z, value);
  if (charge) *charge = z;
  return mass;
}

// The mass of a group's atoms in double; -1 when the group does not parse.
double AtomsOf(std::string group) {
  FormulaCounts counts{};
  IsotopeFlags flags{};
  FormulaResultKind kind = 0;
  float z = 0, value = 0;
  const float mass = ParseFormula(counts, kParseNormal, group, flags, 1, 2, kind, z, value);
  return mass > 0 ? AtomMassSum(counts) : -1;
}

std::string WithoutBrackets(const std::string& text) {
  std::string result;
  char closing = 0;
  for (const char c : text) {
    if (closing) {
      if (c == closing) closing = 0;
    } else if (c == '[' || c == '(') {
      closing = c == '[' ? ']' : ')';
    } else {
      result += c;
    }
  }
  return result;
}

struct ModelLines {
  std::string lines;
  bool complete = true;  // false: the odometer stopped at its limit
};

// Every combination in odometer order, summed in double, up to `limit` of them.
ModelLines VisitEveryCombination(const std::string& formula, double peak, double tolerance, std::uint64_t limit,
                                 bool showIsotopes = true) {
  float charge = 0;
  const float whole = Weigh(formula, &charge);
  if (!(whole > 0) || whole > 99999992.0f) return {};
  const double offset = -static_cast<double>(charge) * 0.000548572;
  const double low = peak - tolerance, high = peak + tolerance;
  const auto groups = SplitElementGroups(formula).value();
  std::vector<double> masses;
  std::vector<long> choices;
  for (const CompositionGroup& group : groups) {
    masses.push_back(AtomsOf(group.name));
    if (!(masses.back() > 0)) return {};
    const long count = StrToL(group.countText);
    long b = count > 0 ? count + 1 : 2;
    double sum = offset;
    for (long k = 1; k < b; ++k) {
      sum += masses.back();
      if (sum > high) {
        b = k;
        break;
      }
    }
    choices.push_back(b);
  }
  std::vector<long> n(groups.size(), 0);
  std::string lines;
  for (std::uint64_t visited = 0;; ++visited) {
    if (visited == limit) return {lines, false};
    double sum = offset;
    for (std::size_t i = 0; i < n.size() && sum < high; ++i) sum += static_cast<double>(n[i]) * masses[i];
    if (low < sum && sum < high) {
      std::string composition;
      for (std::size_t i = 0; i < n.size(); ++i)
        if (n[i] > 0) composition += groups[i].name + (n[i] > 1 ? std::to_string(n[i]) : "");
      if (!showIsotopes) composition = WithoutBrackets(composition);
      lines += MassColumn(sum) + composition + TabsAfter(composition) + " \n";
      if (lines.size() > 944) return {lines + "....... \n"};
    }
    std::size_t g = 0;
    while (g < n.size() && ++n[g] == choices[g]) n[g++] = 0;
    if (g == n.size()) return {lines};
  }
}

// The search's lines are the model's when both are whole; otherwise the shorter list begins the longer.
void ExpectTheModelsLines(const CompositionLines& found, const ModelLines& model) {
  if (!found.workCapReached && model.complete) {
    ASSERT_EQ(found.lines, model.lines);
    return;
  }
  const std::string& shorter = found.lines.size() < model.lines.size() ? found.lines : model.lines;
  const std::string& longer = found.lines.size() < model.lines.size() ? model.lines : found.lines;
  ASSERT_EQ(longer.substr(0, shorter.size()), shorter);
  if (found.workCapReached) {
    ASSERT_EQ(found.lines.find("......."), std::string::npos);
  }
}

TEST(CompositionSearch, GivesTheLinesOfVisitingEveryCombination) {
  const char* formulas[] = {"C2H6O", "C6H5CH3", "CH3COCH3", "C3H7Br", "NH4+", "SO4-2", "C10H8N2O3S"};
  const float tolerances[] = {0.0005f, 0.05f, 0.5f, 3.0f};
  const std::uint64_t caps[] = {kCompositionWorkCap, 7, 64, 500};
  for (const char* formula : formulas) {
    for (float peak = 1; peak < 260; peak += 3.7f) {
      for (float tolerance : tolerances) {
        for (std::uint64_t cap : caps) {
          SCOPED_TRACE(std::string(formula) + " " + std::to_string(peak) + " " + std::to_string(tolerance) + " " +
                       std::to_string(cap));
          const CompositionLines found = SearchSubCompositions(formula, peak, tolerance, true, cap);
          if (cap == kCompositionWorkCap) {
            ASSERT_FALSE(found.workCapReached);
          }
          ExpectTheModelsLines(found, VisitEveryCombination(formula, peak, tolerance, kCompositionWorkCap));
        }
      }
    }
  }
}

// Random formulas with isotopes, bracketed groups, counts and charges up to ones that shift the masses past
// what their groups weigh; peaks at the mass of a random part of the formula or anywhere below its whole
// mass; random tolerances and caps; isotopes shown or not.
TEST(CompositionSearch, GivesTheLinesOfVisitingEveryCombinationForRandomFormulas) {
  const char* groups[] = {"C", "H", "N", "O", "S", "Cl", "D", "U", "C[13]", "H[2]", "(OH)", "(CH3)"};
  const int counts[] = {1, 1, 1, 2, 3, 7, 12};
  const char* charges[] = {"", "+", "-", "+2", "-3", "-45573", "+9999", "-9999999999"};
  const float tolerances[] = {0, 0.0005f, 0.006f, 0.05f, 0.6f, 4, -1};
  const std::uint64_t caps[] = {1, 7, 300, 5000, 60000};
  const std::uint64_t kModelLimit = 60000;
  std::mt19937 random(2024);
  const auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  for (int i = 0; i < 2000; ++i) {
    std::string formula, part;
    for (std::size_t g = 0, size = 1 + pick(i % 4 == 0 ? 24 : 6); g < size; ++g) {
      const std::string group = groups[pick(std::size(groups))];
      const int count = counts[pick(std::size(counts))];
      formula += group + (count > 1 ? std::to_string(count) : "");
      part += group + std::to_string(pick(static_cast<std::size_t>(count) + 1));
    }
    formula += charges[pick(std::size(charges))];
    float charge = 0;
    Weigh(formula, &charge);
    const float shift = -charge * 0.000548572f;
    const float peak = (pick(2) ? Weigh(part) : Weigh(formula) * static_cast<float>(pick(1001)) / 1000) + shift;
    const float tolerance = tolerances[pick(std::size(tolerances))];
    const std::uint64_t cap = caps[pick(std::size(caps))];
    const bool showIsotopes = pick(2) == 1;
    SCOPED_TRACE(formula + " " + std::to_string(peak) + " " + std::to_string(tolerance) + " " + std::to_string(cap));
    ExpectTheModelsLines(SearchSubCompositions(formula, peak, tolerance, showIsotopes, cap),
                         VisitEveryCombination(formula, peak, tolerance, kModelLimit, showIsotopes));
  }
}

// The lines of a few searches, as the search has always given them, and where the work cap stops it.
TEST(CompositionSearch, KeepsItsLines) {
  const float kElectron = 0.000548572f;
  struct Case {
    std::string formula;
    float peak, tolerance;
    bool showIsotopes;
    std::uint64_t cap;
    std::string lines;
    bool capReached = false;
  };
  const Case cases[] = {
      {"C2H6O", 46, 20000 * kElectron, true, kCompositionWorkCap,
       "40.0214   C2O\t\t\t \n"
       "41.0293   C2HO\t\t\t \n"
       "42.0373   C2H2O\t\t\t \n"
       "43.0452   C2H3O\t\t\t \n"
       "44.0532   C2H4O\t\t\t \n"
       "45.0611   C2H5O\t\t\t \n"
       "46.069    C2H6O\t\t\t \n"},
      {"C[13]H3OH", 33.03f, 0.01f, true, kCompositionWorkCap,
       "33.0345   C[13]H3OH\t\t \n"},
      {"C[13]H3OH", 33.03f, 0.01f, false, kCompositionWorkCap,
       "33.0345   CH3OH\t\t\t \n"},
      {"NH4+", 18.038f, 0.001f, true, kCompositionWorkCap,
       "18.038    NH4\t\t\t \n"},
      {"SO4-2", 96.06f, 0.01f, true, kCompositionWorkCap,
       "96.0647   SO4\t\t\t \n"},
      // Listing the partial sums of the first groups is work: a cap below it stops the search at once.
      {"C10H8N2O3S", 120, 3, false, 60, "", true},
      {std::string(12, 'H') + "-9999999999", 5485726, 0.6f, true, kCompositionWorkCap,
       [] {
         std::string lines;
         for (int i = 0; i < 31; ++i) lines += "5.48573E+06          HHHHHH\t\t \n";
         return lines + "....... \n";
       }()},
      {std::string(66, 'H') + "-45573", 38.7f, 20 * kElectron, true, kCompositionWorkCap, "", true},
      {"U2H9999H9999H9999", 1500.5f, 0.5f, true, 60,
       "1500.12   U2H1016\t\t \n"
       "1500.98   UH1253\t\t \n"
       "1500.82   H1489\t\t\t \n"
       "1500.12   U2H1015H\t\t \n"
       "1500.98   UH1252H\t\t \n"
       "1500.82   H1488H\t\t \n"
       "1500.12   U2H1014H2\t\t \n",
       true},
      {"H9999999C", 4999.4f, 0.1f, true, kCompositionWorkCap,
       "4999.38   H4960\t\t\t \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    const CompositionLines found = SearchSubCompositions(c.formula, c.peak, c.tolerance, c.showIsotopes, c.cap);
    EXPECT_EQ(found.lines, c.lines);
    EXPECT_EQ(found.workCapReached, c.capReached);
  }
}

// A peptide of 78 million combinations whose pruning leaves little to sum: each peak shows its one formula.
TEST(CompositionSearch, ListsALargeFormulaAtItsOwnMass) {
  const std::string peptide = "C[12]100H[1]200N[14]30O[16]30S[32]3";
  const float tolerance = 20 * 0.000548572f;
  EXPECT_EQ(SearchSubCompositions(peptide, 2397.4209f, tolerance, true).lines,
            "2397.42   C[12]100H[1]200N[14]30O[16]30S[32]3\t\t\t \n");
  EXPECT_EQ(SearchSubCompositions(peptide, 2382.3974f, tolerance, true).lines,
            "2382.4    C[12]99H[1]197N[14]30O[16]30S[32]3\t\t\t \n");
  EXPECT_EQ(SearchSubCompositions(peptide, 2382.3974f, tolerance, false).lines, "2382.4    C99H197N30O30S3\t \n");
}

// Peptides of 1.5-5 kDa against an enumeration of their sub-compositions CcHhNnOoSs summed in double, in
// formula order, at the program's own masses: for each (h, n, o, s) the one or two c that can reach the window.
// The search shows them in odometer order (C fastest) until its lines are full.
TEST(CompositionSearch, FindsWhatAnEnumerationInDoubleFindsForPeptides) {
  constexpr double kElectron = 0.000548572;
  const double mass[] = {AtomsOf("C"), AtomsOf("H"), AtomsOf("N"), AtomsOf("O"), AtomsOf("S")};
  // The loops run in odometer order (C fastest), so the lines end where the search's lines end.
  const auto enumerate = [&](const std::array<int, 5>& most, double peak, double tolerance) {
    const double low = peak - tolerance, high = peak + tolerance;
    std::string lines;
    const auto add = [&](const std::array<int, 5>& counts) {
      double sum = 0;
      for (std::size_t e = 0; e < counts.size(); ++e) sum += counts[e] * mass[e];
      if (!(low < sum && sum < high)) return true;
      const char* symbols[] = {"C", "H", "N", "O", "S"};
      std::string composition;
      for (std::size_t e = 0; e < counts.size(); ++e)
        if (counts[e] > 0) composition += symbols[e] + (counts[e] > 1 ? std::to_string(counts[e]) : "");
      lines += MassColumn(sum) + composition + TabsAfter(composition) + " \n";
      if (lines.size() <= 944) return true;
      lines += "....... \n";
      return false;
    };
    for (int s = 0; s <= most[4]; ++s)
      for (int o = 0; o <= most[3]; ++o)
        for (int n = 0; n <= most[2]; ++n) {
          const double others = n * mass[2] + o * mass[3] + s * mass[4];
          const int fewest = static_cast<int>((low - others - most[0] * mass[0]) / mass[1]) - 1;
          for (int h = std::max(0, fewest); h <= most[1]; ++h) {
            const double rest = h * mass[1] + others;
            if (rest > high) break;
            const int near = static_cast<int>((peak - rest) / mass[0]);
            for (int c = std::max(0, near - 1); c <= std::min(most[0], near + 1); ++c)
              if (!add({c, h, n, o, s})) return lines;
          }
        }
    return lines;
  };
  // Peaks at random parts of each peptide, moved by up to 0.98 of the tolerance towards either end of the
  // window, and at round masses, where the lines fill up.
  struct Case {
    std::array<int, 5> counts;
    double roundPeak;
    double tolerance;  // electron masses
  };
  const Case cases[] = {
      {{208, 271, 70, 74, 2}, 3012.75, 2},
      {{66, 98, 18, 20, 1}, 1200.4, 20},
      {{150, 230, 40, 45, 2}, 2222.2, 5},
      {{180, 280, 50, 60, 1}, 4100.04, 0.5},
  };
  std::mt19937 random(47);
  const auto uniform = [&random](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  for (const Case& c : cases) {
    const auto& [C, H, N, O, S] = c.counts;
    const std::string formula = "C" + std::to_string(C) + "H" + std::to_string(H) + "N" + std::to_string(N) + "O" +
                                std::to_string(O) + "S" + (S > 1 ? std::to_string(S) : "");
    const double tolerance = c.tolerance * kElectron;
    std::vector<double> peaks = {c.roundPeak};
    for (int i = 0; i < 3; ++i) {
      double part = 0;
      for (std::size_t e = 0; e < 5; ++e)
        part += std::uniform_int_distribution<int>(c.counts[e] / 2, c.counts[e])(random) * mass[e];
      peaks.push_back(part + uniform(-0.98, 0.98) * tolerance);
    }
    for (const double peak : peaks) {
      SCOPED_TRACE(formula + " at " + FormatPrintf("%.9f", peak));
      const CompositionLines found = SearchSubCompositions(formula, peak, tolerance, false);
      ASSERT_FALSE(found.workCapReached);
      EXPECT_EQ(found.lines, enumerate(c.counts, peak, tolerance));
    }
  }
  EXPECT_EQ(SearchSubCompositions("C208H271N70O74S2", 5000, 2 * kElectron, false).lines,
            enumerate({208, 271, 70, 74, 2}, 5000, 2 * kElectron));
}

// The peptide at the mass of its own atoms, 4999.999075 u: inside the window of 5000 with 2 electron masses.
TEST(CompositionSearch, FindsAPeptideAtItsMassSummedInDouble) {
  const CompositionLines found = SearchSubCompositions("C208H271N70O74S2", 5000, 2 * 0.000548572, false);
  EXPECT_NE(found.lines.find("5000      C208H271N70O74S2\t \n"), std::string::npos) << found.lines;
}

TEST(CompositionSearch, SplitsGroupsAsWrittenAndRefusesOverlongNames) {
  const auto groups = SplitElementGroups("Ca(OH)2").value();
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].name, "Ca(");
  EXPECT_EQ(groups[2].name, "H)");
  EXPECT_EQ(groups[2].countText, "2");
  EXPECT_EQ(SplitElementGroups("C[13]H3").value()[0].name, "C[13]");
  EXPECT_EQ(SplitElementGroups("SO4-2").value().size(), 2u);
  EXPECT_FALSE(SplitElementGroups("C[1234567890123456]"));
  const CompositionLines huge = SearchSubCompositions("C999999H9999999", 1e7f, 2, false);
  EXPECT_EQ(huge.lines.substr(huge.lines.size() - 9), "....... \n");
}

}  // namespace
