// Fuzzes the solubility-product and weak acid/base calculations with arbitrary field texts: whatever is typed,
// no shown value is infinite or not a number.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "solution/solubility_product_logic.h"
#include "solution/weak_acid_base_dialog_logic.h"
#include "tools/fuzz/fuzz_support.h"

namespace {

void CheckShown(const std::string& text) {
  for (const char* word : {"INF", "inf", "NAN", "nan"})
    if (text.find(word) != std::string::npos) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > 512) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] & 1) {
    const std::vector<std::string> f = SplitInput(input, '\n', 12);
    SolubilityProductForm form;
    form.compound = ReadSolubilityField(f[0]);
    form.cation = ReadSolubilityField(f[1]);
    form.anion = ReadSolubilityField(f[2]);
    form.water = ReadSolubilityField(f[3]);
    form.ksp = ReadSolubilityField(f[4]);
    form.cationConc = ReadSolubilityField(f[5]);
    form.anionConc = ReadSolubilityField(f[6]);
    form.commonCationConc = ReadSolubilityField(f[7]);
    form.commonAnionConc = ReadSolubilityField(f[8]);
    form.solvent = ReadSolubilityField(f[9]);
    form.amounts[0] = ReadSolubilityField(f[10]);
    form.masses[0] = ReadSolubilityField(f[11]);
    const SolubilityProductForm shown = CalculateSolubility(form, {}).form;
    // Amounts and masses the calculation left alone show what was typed, "nan" included.
    for (std::size_t i = 0; i < shown.amounts.size(); ++i)
      if (shown.amounts[i] != form.amounts[i]) CheckShown(shown.amounts[i]);
    for (std::size_t i = 0; i < shown.masses.size(); ++i)
      if (shown.masses[i] != form.masses[i]) CheckShown(shown.masses[i]);
    for (const std::string* text : {&shown.resultKsp, &shown.resultCation, &shown.resultAnion}) CheckShown(*text);
  } else {
    const std::vector<std::string> f = SplitInput(input, '\n', 10);
    WeakAcidBaseForm form;
    form.formula = f[0];
    form.ion = f[1];
    form.conjugate = f[2];
    form.h = f[3];
    form.a = f[4];
    form.c = f[5];
    form.k = f[6];
    form.ph = f[7];
    form.q = f[8];
    form.r = f[9];
    const WeakAcidBaseForm shown = CalculateWeakAcidBase(form, {}).form;
    for (const std::string* text : {&shown.resultH, &shown.resultA, &shown.resultC, &shown.resultK, &shown.resultPK,
                                    &shown.resultPH})
      CheckShown(*text);
  }
  return 0;
}
