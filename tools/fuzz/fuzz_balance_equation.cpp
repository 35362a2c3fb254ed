// Fuzzes both balancer instances, in plain and thermochemical mode, with a small thermody.dat in a scratch folder.
// The lower and upper search limits come from the input through the settings reader, as a settings file gives
// them; the middle limit stays small so that every run ends well inside the fuzzer's timeout.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "chemcore/balancer.h"
#include "chemcore/thermo_data.h"
#include "settings/settings.h"
#include "tools/fuzz/fuzz_support.h"

namespace {

constexpr std::size_t kLongestEquation = 300;

constexpr const char* kThermoData =
    "\\\n\nH2(g)\nHydrogen\nHydrogen\n1\n0\n0\n130.68\n28.84\n\\\n"
    "\nO2(g)\nOxygen\nOksygen\n1\n0\n0\n205.152\n29.38\n\\\n"
    "\nH2O(l)\nWater\nVann\n1\n-285.83\n-237.14\n69.95\n75.3\n\\\n"
    "\nCO2(g)\nCarbon dioxide\nKarbondioksid\n1\n-393.51\n-394.36\n\n37.1\n\\\n";

// Thermochemical mode reads "dats\\datfiles\\atomdata\\thermody.dat" below the working folder.
void PrepareDataFolder() {
  const std::filesystem::path folder = MakeFuzzFolder("balance", "dats/datfiles/atomdata");
  if (folder.empty()) return;
  if (std::FILE* file = std::fopen((folder / "dats/datfiles/atomdata/thermody.dat").c_str(), "w")) {
    std::fputs(kThermoData, file);
    std::fclose(file);
  }
  if (chdir(folder.c_str()) != 0) std::perror("chdir");
}

// A column that shows no number: FormatG of an infinity or a NaN.
bool IsNoNumber(std::string_view column) { return column.ends_with("INF") || column.ends_with("NAN"); }

// A table row is the species name, tabs up to its column (none after a name of 40 characters or more), the
// second column, one or two tabs, the third column and " \n". A name can hold tabs and "INF" after a NUL, so
// only the columns are looked at: the text after the last tab, and the tab-free text before the tabs in front of
// it, which ends with the second column (a long name runs into it, and no number ends as "INF" or "NAN" does).
bool RowShowsNoNumber(std::string_view row) {
  if (row.ends_with(' ')) row.remove_suffix(1);
  const std::size_t lastTab = row.rfind('\t');
  if (lastTab == std::string_view::npos) return false;
  if (IsNoNumber(row.substr(lastTab + 1))) return true;
  const std::size_t secondEnd = row.find_last_not_of('\t', lastTab);
  if (secondEnd == std::string_view::npos) return false;
  const std::size_t tabBefore = row.rfind('\t', secondEnd);
  const std::size_t secondStart = tabBefore == std::string_view::npos ? 0 : tabBefore + 1;
  return IsNoNumber(row.substr(secondStart, secondEnd + 1 - secondStart));
}

// Rows end at line feeds; a name holding one (after a NUL) would cut its row, so such a table is not checked.
bool TableShowsNoNumber(std::string_view table, std::string_view equation) {
  if (equation.find('\n') != std::string_view::npos) return false;
  for (std::size_t start = 0; start < table.size();) {
    const std::size_t end = std::min(table.find('\n', start), table.size());
    if (RowShowsNoNumber(table.substr(start, end - start))) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  PrepareDataFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3 || size > kLongestEquation) return 0;
  const std::uint8_t options = data[0];
  const bool small = (options & 1) != 0;
  // The search of the large instance grows as the eighth power of the limit (a couple of seconds at the default 10
  // in a release build); smaller limits keep every input well inside the fuzzer's timeout.
  const int limitMid = 2 + data[1] % (small ? 14 : 5);
  ApplySettingText(17, (options & 0x10) ? "-" + std::to_string(data[1]) : "20");
  // Odd bytes give small lower limits, even ones large multiples (-12800000 to 12700000).
  const int low = static_cast<std::int8_t>(data[2]);
  ApplySettingText(13, std::to_string((data[2] & 1) ? low : low * 100000));
  const int thermoFlag = (options >> 1) & 1;
  ThermoPropertyIndex = (options >> 2) % 6;
  const std::string_view input(reinterpret_cast<const char*>(data + 3), size - 3);
  std::string equation(input);
  std::string table;
  std::uint8_t missingEnthalpy = 0;
  std::uint8_t missingEntropy = 0;
  float enthalpy = 0.0f;
  float entropy = 0.0f;
  const auto balance = small ? BalanceSmallEquation : BalanceEquation;
  const BalanceStatus status = balance(2, missingEnthalpy, missingEntropy, thermoFlag, BalanceLimitMin, limitMid,
                                       BalanceLimitMax, enthalpy, entropy, equation, table);
  if (status != kBalanced) return 0;
  if (TableShowsNoNumber(table, input)) __builtin_trap();
  if (equation.ends_with("INFkJ") || equation.ends_with("NANkJ")) __builtin_trap();
  return 0;
}
