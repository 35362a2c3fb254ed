// The composition search counts whole blocks of combinations without summing them; its lines must be those of
// visiting every combination one by one, also where the work cap ends the search.
#include <gtest/gtest.h>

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

// Every combination in odometer order, summed in single precision.
std::string VisitEveryCombination(const std::string& formula, float peak, float tolerance, std::uint64_t cap) {
  float charge = 0;
  Weigh(formula, &charge);
  const float offset = -charge * 0.000548572f;
  const float low = peak - tolerance, high = peak + tolerance;
  const auto groups = SplitElementGroups(formula).value();
  std::vector<float> masses;
  std::vector<long> choices;
  for (const CompositionGroup& group : groups) {
    masses.push_back(Weigh(group.name));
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
