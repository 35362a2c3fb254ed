// The peak-assignment report: sections, matchers, peak lists and limits, with small reference files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/numbers.h"
#include "chemcore/language.h"
#include "reference/spectrum_assignment_logic.h"
#include "reference/spectrum_peak_list_logic.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr char kFragments[] = "dats/datfiles/atomdata/nomsfrag.dat";
constexpr char kInfrared[] = "dats/datfiles/atomdata/noirdata.dat";
constexpr char kProton[] = "dats/datfiles/atomdata/nohnmr.dat";
constexpr char kCarbon[] = "dats/datfiles/atomdata/nocnmr.dat";

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// A record file: an opening separator and each record followed by one.
std::string RecordFile(const std::vector<std::string>& records) {
  std::string text = "\\\n";
  for (const std::string& record : records) text += record + "\\\n";
  return text;
}

std::string Fragment(const std::string& formula, const std::string& mass, const std::string& assignment) {
  return Lines({formula, mass, "", assignment, "", "", "", "", ""});
}

// Bands as lower/upper pairs; unused bands are empty lines.
std::string IrRecord(const std::string& assignment, const std::vector<std::string>& bands) {
  std::vector<std::string> lines{assignment, "", "comment"};
  for (std::size_t i = 0; i < 16; ++i) lines.push_back(i < bands.size() ? bands[i] : "");
  return Lines(lines);
}

std::string NmrRecord(const std::string& assignment, const std::string& tolerance,
                      const std::vector<std::string>& shifts) {
  std::vector<std::string> lines{assignment, "comment", tolerance};
  for (std::size_t i = 0; i < 45; ++i) lines.push_back(i < shifts.size() ? shifts[i] : "");
  lines.push_back("");
  return Lines(lines);
}

SpectrumRequest Request(std::string tolerance, std::string formula, std::string mass, std::string infrared = "",
                        std::string proton = "", std::string carbon = "") {
  SpectrumRequest request;
  request.tolerance = std::move(tolerance);
  request.formula = std::move(formula);
  request.massPeaks = std::move(mass);
  request.infraredPeaks = std::move(infrared);
  request.protonPeaks = std::move(proton);
  request.carbonPeaks = std::move(carbon);
  return request;
}

std::string Header(const std::string& label) { return label + std::string(76 - label.size(), '*') + "\r\n"; }

class SpectrumAssignment : public ::testing::Test {
 protected:
  std::string Assign(SpectrumRequest request, SpectrumOptions options = {}) {
    if (request.minimumCounts == std::array<int, 3>{}) request.minimumCounts = {1, 1, 1};
    if (options.hitPercent == 0) options.hitPercent = 100;
    return AssignSpectrumPeaks(request, options, dir_.path());
  }
  TempDir dir_;
};

TEST_F(SpectrumAssignment, CompositionSearchListsEverySubCompositionInTheWindowFirstGroupFastest) {
  SpectrumRequest request = Request("20000", "C2H6O", "46");
  const SpectrumOptions composition{true, false, 100, kLanguageNorwegian};
  EXPECT_EQ(Assign(request, composition), Header("MASSE*****FORMEL") +
                                              "40.0214   C2O\t\t\t\r\n"
                                              "41.0293   C2HO\t\t\t\r\n"
                                              "42.0373   C2H2O\t\t\t\r\n"
                                              "43.0452   C2H3O\t\t\t\r\n"
                                              "44.0532   C2H4O\t\t\t\r\n"
                                              "45.0611   C2H5O\t\t\t\r\n"
                                              "46.069    C2H6O\t\t\t\r\n");
  request.tolerance = "0";
  EXPECT_EQ(Assign(request, composition), Header("MASSE*****FORMEL"));

  struct Case {
    const char* formula;
    const char* peaks;
    const char* tolerance;
    bool isotopes;
    std::string expected;
  };
  const Case cases[] = {
      // Every peak of a cation is shifted by its removed electron.
      {"NH4+", "18 17", "200", false, "18.038    NH4\t\t\t\r\n17.03     NH3\t\t\t\r\n"},
      {"NH3", "18 17", "200", false, "17.0306   NH3\t\t\t\r\n"},
      {"C[13]H4", "17", "200", true, "17.0351   C[13]H4\t\t\r\n"},
      {"C[13]H4", "17", "200", false, "17.0351   CH4\t\t\t\r\n"},
      // A group name that the parser refuses ("Ca(") gives no lines.
      {"Ca(OH)2", "74", "20000", false, ""},
      {"Xx", "10", "20000", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    EXPECT_EQ(Assign(Request(c.tolerance, c.formula, c.peaks), {true, c.isotopes, 100, kLanguageNorwegian}),
              Header("MASSE*****FORMEL") + c.expected);
  }
}

TEST_F(SpectrumAssignment, CompositionSearchOfAHugeFormulaSaysWhereTheWorkCapStopsIt) {
  std::string formula;
  for (int i = 0; i < 25; ++i) formula += "CH2";
  // No sub-composition weighs 350, which the search shows within the cap. At 14 the matches fill the peak's lines.
  const std::string report = Assign(Request("100", formula, "350 14"), {true, false, 100, kLanguageEnglish});
  const std::string header = Header("MASS******FORMULA");
  ASSERT_EQ(report.substr(0, header.size() + 31), header + "14.0269   CH2\t\t\t\r\n14.0269   H2C");
  EXPECT_EQ(report.substr(report.size() - 9), ".......\r\n");

  // 60 groups of one hydrogen atom, every mass shifted by 25 u: none weighs 38.7, which the cap leaves unshown.
  const std::string hydrogens = std::string(60, 'H') + "-45573";
  EXPECT_EQ(Assign(Request("20", hydrogens, "38.7"), {true, false, 100, kLanguageEnglish}),
            header + "Search stopped at peak 38.7: work limit reached\r\n");
  EXPECT_EQ(Assign(Request("20", hydrogens, "38.7"), {true, false, 100, kLanguageNorwegian}),
            Header("MASSE*****FORMEL") + "S\xF8ket stoppet ved topp 38.7: arbeidsgrensen er n\xE5" "dd\r\n");
}

TEST_F(SpectrumAssignment, FragmentLookUpReportsARecordUnderItsFirstPeakOnly) {
  dir_.Write(kFragments, RecordFile({Fragment("CH3", "15.034820", "Metyl"), Fragment("OH", "17.0027", "Hydroksyl")}));
  SpectrumRequest request = Request("100", "", "15 15.03 17");
  EXPECT_EQ(Assign(request, {false, false, 100, kLanguageNorwegian}),
            Header("MASSE*****MS-TILORDNING") + "15.0348   Metyl\r\n17.0027   Hydroksyl\r\n");
  EXPECT_EQ(Assign(request, {false, true, 100, kLanguageNorwegian}),
            Header("MASSE*****FORMEL****************MS-TILORDNING") +
                "15.0348   CH3\t\t\tMetyl\r\n17.0027   OH\t\t\tHydroksyl\r\n");
  // Tolerance 0 still finds a mass equal to the peak.
  EXPECT_EQ(Assign(Request("0", "", "17.0027"), {false, false, 100, kLanguageNorwegian}),
            Header("MASSE*****MS-TILORDNING") + "17.0027   Hydroksyl\r\n");
}

TEST_F(SpectrumAssignment, InfraredBandsTakeOneValueEachAndReportUnderTheFirstHitPeak) {
  dir_.Write(kInfrared, RecordFile({IrRecord("Keton", {"1700", "1750", "2800", "3000"}),
                                    IrRecord("Alkyn", {"2100", "2260"})}));
  struct Case {
    const char* peaks;
    int percent;
    int minimum;
    std::string lines;
  };
  const Case cases[] = {
      {"1720 2900 3300", 100, 1, "1720 (2/2)Keton\r\n"},
      {"1720 1730", 100, 1, ""},
      {"1720 1730", 50, 1, "1720 (1/2)Keton\r\n"},
      {"1720 2900", 100, 3, ""},
      {"2150 1720 2900", 100, 1, "2150 (1/1)Alkyn\r\n1720 (2/2)Keton\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.peaks);
    SpectrumRequest request = Request("", "", "", c.peaks);
    request.minimumCounts = {c.minimum, 1, 1};
    EXPECT_EQ(Assign(request, {false, false, c.percent, kLanguageNorwegian}), Header("CM-1******IR-TILORDNING") + c.lines);
  }
}

TEST_F(SpectrumAssignment, NmrValuesCloserThanTheToleranceCountOnce) {
  dir_.Write(kProton, RecordFile({NmrRecord("CH3", "0.1", {"1.2", "2.3"})}));
  dir_.Write(kCarbon, RecordFile({NmrRecord("C=O", "5", {"200", "", "210"})}));
  SpectrumRequest request = Request("", "", "", "", "1.25 1.28 2.3", "201 209 0 -0.5");
  const std::string carbon = Header("PPM*******C[13]-TILORDNING") + "201  (2/2)C=O\r\n";
  EXPECT_EQ(Assign(request, {false, false, 100, kLanguageNorwegian}),
            Header("PPM*******H[1]-TILORDNING") + "1.25 (2/2)CH3\r\n" + carbon);
  request.minimumCounts = {1, 3, 1};
  EXPECT_EQ(Assign(request, {false, false, 100, kLanguageNorwegian}), Header("PPM*******H[1]-TILORDNING") + carbon);
}

TEST_F(SpectrumAssignment, PeakListsReadDigitsPointsAndMinusOnly) {
  struct Case {
    std::string text;
    bool positiveOnly;
    std::vector<double> peaks;
  };
  const Case cases[] = {
      {"1700 1650", true, {1700, 1650}},
      {"1700,5 1650", true, {17005, 1650}},
      {"1e3", true, {13}},
      {"0 -5 12", true, {12}},
      {"0 -0.5", false, {0, -0.5}},
      {"abc xyz", true, {}},
      {"12\n34", true, {}},
      {"12 34\n", true, {12}},
      {"5 " + std::string(40, '9'), true, {5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadPeakList(c.text, c.positiveOnly), c.peaks);
  }
  std::string many;
  for (int i = 1; i <= 150; ++i) many += std::to_string(i % 10 + 1) + " ";
  EXPECT_EQ(ReadPeakList(many, true).size(), 99u);
}

TEST_F(SpectrumAssignment, SectionsExistForNonEmptyListsAndMissingFilesGiveHeadersOnly) {
  EXPECT_EQ(Assign({}), "");
  EXPECT_EQ(Assign(Request("1", "", "abc", "x", "y", "z"), {false, false, 100, kLanguageEnglish}),
            Header("MASS******MS-ASSIGNMENT") + Header("CM-1******IR-ASSIGNMENT") +
                Header("PPM*******H[1]-ASSIGNMENT") + Header("PPM*******C[13]-ASSIGNMENT"));
}

// A full section names the peaks whose lines found no room; a report that would overflow gets four dots.
TEST_F(SpectrumAssignment, LongSectionsNameThePeaksLeftOutAndAReportThatWouldOverflowGetsFourDots) {
  std::vector<std::string> fragments, infrared, shifts;
  std::string massPeaks, irPeaks;
  const std::string assignment(60, 'a');
  for (int i = 1; i <= 99; ++i) {
    const std::string mass = std::to_string(i), wave = std::to_string(1000 + i);
    fragments.push_back(Fragment("C", mass, assignment));
    infrared.push_back(IrRecord(assignment + mass, {wave, wave}));
    shifts.push_back(NmrRecord(assignment + mass, "0.01", {mass}));
    massPeaks += mass + " ";
    irPeaks += wave + " ";
  }
  dir_.Write(kFragments, RecordFile(fragments));
  dir_.Write(kInfrared, RecordFile(infrared));
  dir_.Write(kProton, RecordFile(shifts));
  dir_.Write(kCarbon, RecordFile(shifts));
  const SpectrumOptions options{false, false, 100, kLanguageNorwegian};
  const std::string two = Assign(Request("1", "", massPeaks.substr(0, 251), irPeaks.substr(0, 251)), options);
  const std::size_t second = two.find("CM-1***");
  ASSERT_NE(second, std::string::npos);
  EXPECT_GT(second, 3488u - 80u);
  EXPECT_LT(second, 3990u);
  EXPECT_LT(two.size(), 7990u);
  // The mass section ends with the peaks after the last one reported, up to the last of the list.
  const std::string note = "Ikke rapportert, rapporten er full: ";
  const std::size_t at = two.find(note);
  ASSERT_LT(at, second);
  const std::string left = two.substr(at + note.size(), two.find("\r\n", at) - at - note.size());
  const int first = std::stoi(left);
  EXPECT_NE(two.find("\r\n" + std::to_string(first - 1) + " "), std::string::npos);
  EXPECT_EQ(two.find("\r\n" + std::to_string(first) + " "), std::string::npos);
  std::string expected;
  for (const double peak : ReadPeakList(massPeaks.substr(0, 251), true))
    if (peak >= first) expected += (expected.empty() ? "" : " ") + FormatG(peak);
  EXPECT_EQ(left, expected);
  const std::string four = Assign(
      Request("1", "", massPeaks.substr(0, 251), irPeaks.substr(0, 251), massPeaks.substr(0, 251),
              massPeaks.substr(0, 251)),
      options);
  EXPECT_EQ(four, two + "........");
}

}  // namespace
