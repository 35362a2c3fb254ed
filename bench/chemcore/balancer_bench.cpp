// Balancing textbook equations at the default limits.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "chemcore/balancer.h"

namespace {

constexpr const char* kEquations[] = {
    "H2+O2>H2O",
    "N2+H2>NH3",
    "CH4+O2>CO2+H2O",
    "C2H6+O2>CO2+H2O",
    "C6H12O6+O2>CO2+H2O",
    "Al+O2>Al2O3",
    "KClO3>KCl+O2",
    "CaCO3>CaO+CO2",
    "Fe2O3+CO>Fe+CO2",
    "Zn+HCl>ZnCl2+H2",
    "H2O2>H2O+O2",
    "FeS2+O2>Fe3O4+SO2",
    "NH3+O2>NO+H2O",
    "Na++Cl->NaCl",
    "Fe+3+e->Fe+2",
    "Cu+HNO3>Cu(NO3)2+NO+H2O",
    "Cl2+OH->Cl-+ClO3-+H2O",
    "MnO4-+Fe+2+H+>Mn+2+Fe+3+H2O",
    "Ca3(PO4)2+SiO2+C>CaSiO3+P4+CO",
    "KClO3+C12H22O11>KCl+CO2+H2O",
};

void BalanceTextbookEquation(benchmark::State& state, const char* text) {
  for (auto _ : state) {
    std::string equation = text;
    std::string table;
    std::uint8_t missingEnthalpy = 0;
    std::uint8_t missingEntropy = 0;
    float enthalpy = 0.0f;
    float entropy = 0.0f;
    benchmark::DoNotOptimize(BalanceEquation(2, missingEnthalpy, missingEntropy, 0, 1, 10, 20, enthalpy, entropy,
                                             equation, table));
  }
}

const bool kRegistered = [] {
  for (const char* equation : kEquations)
    benchmark::RegisterBenchmark((std::string("BalanceEquation/") + equation).c_str(), BalanceTextbookEquation,
                                 equation);
  return true;
}();

}  // namespace
