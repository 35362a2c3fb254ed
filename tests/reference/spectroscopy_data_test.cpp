// The shipped spectroscopy references, experiments, dictionaries and analysis files: encoding, layout, and that
// the program reads them as intended.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "base/numbers.h"
#include "chemcore/language.h"
#include "chemcore/record_files.h"
#include "reference/dictionary_entries_logic.h"
#include "reference/qualitative_analysis_logic.h"
#include "reference/spectral_experiments_logic.h"
#include "reference/spectrum_assignment_logic.h"
#include "reference/spectrum_reference_editors_logic.h"
#include "reference/spectrum_reference_files_logic.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

fs::path DataFile(const std::string& name) { return SourceDir() / "dats/datfiles/atomdata" / name; }

std::string Bytes(const std::string& name) {
  std::ifstream in(DataFile(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<FileRecord> Records(const std::string& name, std::size_t lineCount, std::size_t buffer = 254) {
  const std::vector<std::string> lines = ReadListFileLines(DataFile(name), buffer).value();
  EXPECT_EQ(lines.front(), "\\") << name;
  EXPECT_EQ(lines.back(), "\\") << name;
  const RecordFileContent content = SplitRecords(lines);
  EXPECT_TRUE(content.leadingLines.empty()) << name;
  for (const FileRecord& record : content.records) EXPECT_EQ(record.lines.size(), lineCount) << name;
  return content.records;
}

void ExpectUniqueKeys(const std::vector<FileRecord>& records, const std::string& name) {
  for (std::size_t i = 0; i < records.size(); ++i)
    for (std::size_t j = i + 1; j < records.size(); ++j)
      EXPECT_FALSE(EqualsIgnoreCase1252(RecordLine(records[i], 1), RecordLine(records[j], 1)))
          << name << ": " << RecordLine(records[i], 1);
}

struct ShippedFile {
  const char* name;
  std::size_t lineLimit;
  bool belAllowed;
};
constexpr ShippedFile kFiles[] = {
    {"nomsfrag.dat", 251, false}, {"enmsfrag.dat", 251, false}, {"noirdata.dat", 251, false},
    {"enirdata.dat", 251, false}, {"nohnmr.dat", 251, false},   {"enhnmr.dat", 251, false},
    {"nocnmr.dat", 251, false},   {"encnmr.dat", 251, false},   {"spectral.dat", 251, false},
    {"nooliste.dat", 3994, true}, {"enoliste.dat", 3994, true}, {"nounorg1.dat", 9993, true},
    {"enunorg1.dat", 9993, true}, {"uanalys1.dat", 251, false},
};

}  // namespace

TEST(SpectroscopyData, FilesAreWindows1252TextWithinTheirLineLimits) {
  for (const ShippedFile& file : kFiles) {
    SCOPED_TRACE(file.name);
    const std::string bytes = Bytes(file.name);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.back(), '\n');
    std::size_t length = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const auto c = static_cast<unsigned char>(bytes[i]);
      if (c == '\n') {
        EXPECT_LE(length, file.lineLimit);
        length = 0;
        continue;
      }
      ++length;
      const bool allowed = c >= 0x20 || (c == 7 && file.belAllowed);
      EXPECT_TRUE(allowed) << "byte " << int(c) << " at " << i;
      EXPECT_FALSE(c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D);
      if (c == 0xC2 || c == 0xC3) {
        EXPECT_FALSE(i + 1 < bytes.size() && (bytes[i + 1] & 0xC0) == 0x80) << "UTF-8";
      }
    }
  }
}

TEST(SpectroscopyData, ReferenceRecordsPairUpAndParse) {
  // The lines both languages share: formula and mass; wavenumbers; tolerance and shifts.
  struct Kind {
    const char* suffix;
    std::size_t lines;
    int firstShared, lastShared;
  };
  const Kind kinds[] = {{"msfrag.dat", 9, 1, 2}, {"irdata.dat", 19, 4, 19}, {"hnmr.dat", 49, 3, 48},
                        {"cnmr.dat", 49, 3, 48}};
  for (const Kind& kind : kinds) {
    const auto norwegian = Records(std::string("no") + kind.suffix, kind.lines);
    const auto english = Records(std::string("en") + kind.suffix, kind.lines);
    ASSERT_EQ(norwegian.size(), english.size()) << kind.suffix;
    EXPECT_GE(english.size(), 20u) << kind.suffix;
    ExpectUniqueKeys(norwegian, kind.suffix);
    ExpectUniqueKeys(english, kind.suffix);
    for (std::size_t i = 0; i < english.size(); ++i) {
      for (int line = kind.firstShared; line <= kind.lastShared; ++line) {
        EXPECT_EQ(RecordLine(english[i], line), RecordLine(norwegian[i], line)) << kind.suffix;
      }
    }
  }
  // Each stored mass is what the fragment editor computes for the formula.
  for (const FileRecord& record : Records("enmsfrag.dat", 9)) {
    const MsFormulaCheck check = CheckMsFormula(RecordLine(record, 1), kLanguageEnglish);
    ASSERT_TRUE(check.message.empty()) << RecordLine(record, 1);
    EXPECT_NEAR(AtoF(check.massText), AtoF(RecordLine(record, 2)), 1e-5) << RecordLine(record, 1);
  }
  // Every band and shift passes the editors' checks.
  for (const FileRecord& record : Records("enirdata.dat", 19)) {
    IrRanges ranges;
    for (int i = 0; i < kIrRangeFields; ++i) ranges[static_cast<std::size_t>(i)] = RecordLine(record, 4 + i);
    const IrRangeCheck check = CheckIrRanges(ranges, kLanguageEnglish);
    EXPECT_TRUE(check.message.empty()) << RecordLine(record, 1);
    EXPECT_EQ(check.ranges, ranges) << RecordLine(record, 1);
  }
  for (const char* name : {"enhnmr.dat", "encnmr.dat"}) {
    for (const FileRecord& record : Records(name, 49)) {
      std::vector<std::string> shifts;
      for (int line = 4; line <= 48; ++line) shifts.push_back(RecordLine(record, line));
      EXPECT_EQ(CheckNmrFields(RecordLine(record, 3), shifts, kLanguageEnglish), "") << RecordLine(record, 1);
      EXPECT_GT(ReadDecimalText(RecordLine(record, 3)), 0) << RecordLine(record, 1);
    }
  }
}

TEST(SpectroscopyData, EachDemonstrationExplainsSomethingInEverySection) {
  const auto experiments = Records("spectral.dat", kSpectralRecordLines);
  ASSERT_GE(experiments.size(), 3u);
  for (const FileRecord& record : experiments) {
    std::vector<std::string> lines{record.separator};
    lines.insert(lines.end(), record.lines.begin(), record.lines.end());
    const SpectralExperiment experiment = SpectralExperimentFromLines(lines);
    SpectrumRequest request{experiment.tolerance, experiment.formula, experiment.massPeaks,
                            experiment.infraredPeaks, experiment.protonPeaks, experiment.carbonPeaks, {1, 1, 1}};
    for (const int language : {kLanguageEnglish, kLanguageNorwegian}) {
      for (const bool composition : {true, false}) {
        SCOPED_TRACE(experiment.name + (composition ? " composition" : " fragments"));
        const std::string report =
            AssignSpectrumPeaks(request, {composition, false, 100, language}, SourceDir());
        // Four headers and at least one line under each.
        std::vector<std::size_t> headers;
        for (std::size_t at = report.find("***"); at != std::string::npos; at = report.find("***", at + 80))
          headers.push_back(report.rfind('\n', at) == std::string::npos ? 0 : report.rfind('\n', at) + 1);
        ASSERT_EQ(headers.size(), 4u) << report;
        headers.push_back(report.size());
        for (std::size_t s = 0; s < 4; ++s) EXPECT_GT(headers[s + 1] - headers[s], 80u) << report;
      }
    }
  }
}

TEST(SpectroscopyData, InfraredPeaksGetTheirTextbookAssignments) {
  struct Case {
    const char *what, *peaks, *assignment;
  };
  const Case cases[] = {
      {"ethyl acetate's C-H stretch", "2980", "C-H alkane"},
      {"the alkane band's upper end", "3000", "C-H alkane"},
      {"the alkane band's lower end", "2850", "C-H alkane"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SpectrumRequest request{"", "", "", c.peaks, "", "", {1, 1, 1}};
    const std::string report = AssignSpectrumPeaks(request, {false, false, 50, kLanguageEnglish}, SourceDir());
    EXPECT_NE(report.find(c.assignment), std::string::npos) << report;
  }
}

TEST(SpectroscopyData, DictionariesHoldUniqueWordsAndEveryDecayTerm) {
  struct Language {
    const char* file;
    std::vector<const char*> decayTerms;
  };
  const Language languages[] = {
      {"enoliste.dat",
       {"Alpha particle emission", "Beta particle emission", "Positron emission", "Electron capture",
        "Isomeric transition", "Neutron emission", "Fission", "Ground state", "Metastable state", "Half-life"}},
      {"nooliste.dat",
       {"Alfapartikkelemisjon", "Betapartikkelemisjon", "Positronemisjon", "Elektroninnfanging",
        "Isomerisk overgang", "Nøytronemisjon", "Fisjon", "Grunntilstand", "Metastabil tilstand",
        "Halveringstid"}},
  };
  for (const Language& language : languages) {
    const auto records = Records(language.file, kDictionaryEntryLines, kDictionaryBufferSize);
    EXPECT_GE(records.size(), 200u);
    ExpectUniqueKeys(records, language.file);
    std::vector<std::string> words;
    for (const FileRecord& record : records) {
      EXPECT_FALSE(RecordLine(record, 3).empty()) << RecordLine(record, 1);
      words.push_back(RecordLine(record, 1));
    }
    for (const char* term : language.decayTerms)
      EXPECT_NE(std::find(words.begin(), words.end(), Utf8ToCp1252(term)), words.end()) << term;
  }
}

TEST(SpectroscopyData, AnalysisPagesAndTheSolubilityGridAreComplete) {
  for (const char* name : {"enunorg1.dat", "nounorg1.dat"}) {
    const auto lines = ReadListFileLines(DataFile(name), 9998).value();
    EXPECT_EQ(lines.size(), 12u) << name;
    const QualAnalysisPages pages = LoadQualAnalysisPages(DataFile(name));
    for (const int page : {0, 1, 2, 3, 4, 7, 8, 9, 10}) EXPECT_FALSE(pages[static_cast<std::size_t>(page)].empty()) << page;
  }
  for (const int language : {kLanguageEnglish, kLanguageNorwegian}) {
    const SolubilityTable table = LoadSolubilityTable(DataFile("uanalys1.dat"), language);
    EXPECT_EQ(table.texts.size(), 20u);
    for (const auto& row : table.cells) {
      for (const std::string& cell : row) {
        for (std::size_t pair = 0; pair < cell.size(); pair += 2) {
          const int number = AtoI(cell.substr(pair, 2));
          EXPECT_TRUE(number >= 1 && number <= 20) << cell;
        }
      }
    }
    // A silver chloride cell (row 1, column 1) and the sodium flame (row 3, column 14).
    EXPECT_NE(SolubilityCellInfo(table, 34 + 5, 24 + 5), "");
    EXPECT_NE(SolubilityCellInfo(table, 10 + 24 * 14 + 5, 3 * 24 + 5), "");
  }
}
