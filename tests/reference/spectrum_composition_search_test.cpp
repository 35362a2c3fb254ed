// The composition search counts whole blocks of combinations without summing them; its lines must be those of
// visiting every combination one by one, also where the work cap ends the search.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/numbers.h"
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

// Every combination in odometer order, summed in single precision.
std::string VisitEveryCombination(const std::string& formula, float peak, float tolerance, std::uint64_t cap,
                                  bool showIsotopes = true) {
  float charge = 0;
  const float whole = Weigh(formula, &charge);
  if (!(whole > 0) || whole > 99999992.0f) return "";
  const float offset = -charge * 0.000548572f;
  const float low = peak - tolerance, high = peak + tolerance;
  const auto groups = SplitElementGroups(formula).value();
  std::vector<float> masses;
  std::vector<long> choices;
  for (const CompositionGroup& group : groups) {
    masses.push_back(Weigh(group.name));
    if (!(masses.back() > 0)) return "";
    const long count = StrToL(group.countText);
    long b = count > 0 ? count + 1 : 2;
    float sum = offset;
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
    if (visited == cap) return lines + "....... \n";
    float sum = offset;
    for (std::size_t i = 0; i < n.size() && sum < high; ++i) sum += static_cast<float>(n[i]) * masses[i];
    if (low < sum && sum < high) {
      std::string composition;
      for (std::size_t i = 0; i < n.size(); ++i)
        if (n[i] > 0) composition += groups[i].name + (n[i] > 1 ? std::to_string(n[i]) : "");
      if (!showIsotopes) composition = WithoutBrackets(composition);
      lines += MassColumn(sum) + composition + TabsAfter(composition) + " \n";
      if (lines.size() > 944) return lines + "....... \n";
    }
    std::size_t g = 0;
    while (g < n.size() && ++n[g] == choices[g]) n[g++] = 0;
    if (g == n.size()) return lines;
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
          ASSERT_EQ(SearchSubCompositions(formula, peak, tolerance, true, cap),
                    VisitEveryCombination(formula, peak, tolerance, cap));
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
    ASSERT_EQ(SearchSubCompositions(formula, peak, tolerance, showIsotopes, cap),
              VisitEveryCombination(formula, peak, tolerance, cap, showIsotopes));
  }
}

// The lines of a few searches, as the search has always given them.
TEST(CompositionSearch, KeepsItsLines) {
  const float kElectron = 0.000548572f;
  struct Case {
    std::string formula;
    float peak, tolerance;
    bool showIsotopes;
    std::uint64_t cap;
    const char* lines;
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
      {"C10H8N2O3S", 120, 3, false, 60,
       "120.11    C10\t\t\t \n"
       "121.118   C10H\t\t\t \n"
       "122.126   C10H2\t\t\t \n"
       "....... \n"},
      {std::string(12, 'H') + "-9999999999", 5485726, 0.6f, true, 100,
       "5.48573E+06          HHHHHH\t\t \n"
       "5.48573E+06          HHHHHH\t\t \n"
       "....... \n"},
      {std::string(66, 'H') + "-45573", 38.7f, 20 * kElectron, true, 1000000,
       "....... \n"},
      {"U2H9999H9999H9999", 1500.5f, 0.5f, true, 5000,
       "1500.12   U2H1016\t\t \n"
       "1500.98   UH1253\t\t \n"
       "1500.82   H1489\t\t\t \n"
       "....... \n"},
      {"H9999999C", 4999.4f, 0.1f, true, kCompositionWorkCap,
       "4999.38   H4960\t\t\t \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    EXPECT_EQ(SearchSubCompositions(c.formula, c.peak, c.tolerance, c.showIsotopes, c.cap), c.lines);
  }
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
  const std::string huge = SearchSubCompositions("C999999H9999999", 1e7f, 2, false);
  EXPECT_EQ(huge.substr(huge.size() - 9), "....... \n");
}

}  // namespace
