// Parsing typical formulas to their molar mass and atom counts.
#include <benchmark/benchmark.h>

#include <string>

#include "chemcore/formula_parser.h"

namespace {

constexpr const char* kFormulas[] = {
    "H2O", "H2SO4", "C6H12O6", "Ca3(PO4)2", "CuSO4*5H2O", "K4[Fe(CN)6]", "2gH2SO4", "SO4--", "H[2]2O", "2gS,H2SO4",
};

void ParseTypicalFormula(benchmark::State& state, const char* text) {
  FormulaCounts counts;
  IsotopeFlags flags;
  FormulaResultKind kind = 0;
  float value = 0.0f;
  for (auto _ : state) {
    std::string formula = text;
    float charge = 0.0f;
    benchmark::DoNotOptimize(ParseFormula(counts, 0, formula, flags, 0, 3, kind, charge, value));
  }
}

const bool kRegistered = [] {
  for (const char* formula : kFormulas)
    benchmark::RegisterBenchmark((std::string("ParseFormula/") + formula).c_str(), ParseTypicalFormula, formula);
  return true;
}();

}  // namespace
