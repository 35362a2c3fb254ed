// One press of the composition search: the searches that finish within the press's budget, or stop at their own
// work limit, give the lines they gave before there was one (each report's FNV-1a hash and length, taken
// before the budget).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "chemcore/language.h"
#include "reference/spectrum_assignment_logic.h"

namespace {

std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

std::string Repeated(const std::string& part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

TEST(CompositionPress, SearchesThatFinishKeepTheirLines) {
  const struct {
    std::string formula;
    const char* tolerance;
    const char* peaks;
    bool isotopes;
    int language;
    std::uint64_t hash;
    std::size_t size;
  } cases[] = {
      {"C2H6O", "200", "46 45 31 29 15", false, kLanguageNorwegian, 0x08316a2f41829f4eull, 192},
      {"CH3CH2OH", "200", "46.07 45.06 31.03 29.04", true, kLanguageEnglish, 0x99ea62e1beb6e0dfull, 571},
      {"C6H12O6", "300", "180.16 163.15 145.14 60.05", false, kLanguageNorwegian, 0x09295f15ea839aaeull, 315},
      {"Ca(OH)2", "200", "74.09 57.08 40.08 17.01", true, kLanguageEnglish, 0x5b458e03ae111422ull, 78},
      {"C20H42N4O8S2Cl2Br2", "1", "180.5 333 400.25 512", false, kLanguageEnglish, 0xd4130faf524d52acull, 449},
      {Repeated("CH2", 25), "1", "175.3 201.02", false, kLanguageNorwegian, 0x9684ff3033036097ull, 187},
      {Repeated("CH2", 25), "100", "175.3 201.02", false, kLanguageEnglish, 0xc02a20bb5e2f6401ull, 1125},
      {"C[12]100H[1]200N[14]30O[16]30S[32]3", "20", "2397.4209 2382.3974", true, kLanguageEnglish,
       0xea96ac80c0916a84ull, 177},
      {"C208H271N70O74S2", "2", "5000 4999", false, kLanguageNorwegian, 0xb94ddcea5df7f73cull, 107},
      {"C30H50N10O10", "2000", "500 501 502 503 504", false, kLanguageEnglish, 0x912593409f70b2f0ull, 3944},
      {std::string(77, 'H'), "1", "38.2", false, kLanguageNorwegian, 0x71fe5a799145ed88ull, 131},
      {std::string(66, 'H') + "-9999999999", "0", "5485753.25", false, kLanguageEnglish, 0x5b458e03ae111422ull, 78},
      {"CH3" + Repeated("CH2", 14) + "CH2OH", "1", "242.26 225 250", false, kLanguageNorwegian,
       0x10fcec7e70574a2cull, 130},
      {"C2936H4624N786O889S41", "0.0001", "66000 66100", false, kLanguageEnglish, 0x5b458e03ae111422ull, 78},
      {"C[13]H3C[12]H2O[18]H", "300", "49.07 48.06 34.03 33.03 16.02", true, kLanguageNorwegian,
       0x679d45917b325830ull, 1039},
      {"Fe2(SO4)3+", "500", "399.88 303.88 207.89 111.69", false, kLanguageEnglish, 0xe040d6ce33866d5dull, 116},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula + " " + c.peaks);
    SpectrumRequest request;
    request.tolerance = c.tolerance;
    request.formula = c.formula;
    request.massPeaks = c.peaks;
    const std::string report = AssignSpectrumPeaks(request, {true, c.isotopes, 100, c.language});
    EXPECT_EQ(Fnv1a(report), c.hash) << report;
    EXPECT_EQ(report.size(), c.size);
  }
}

}  // namespace
