#include "ptable/element_properties_logic.h"

#include <algorithm>
#include <span>

#include "base/cp1252_literal.h"
#include "base/numbers.h"
#include "chemcore/element_tables.h"
#include "chemcore/language.h"
#include "ptable/element_data_files.h"
#include "ptable/element_texts_logic.h"

namespace {

struct FloatField {
  int id;
  float ElementRecord::*value;
  MissingBound bound;
};

constexpr FloatField kFloatFields[] = {
    {101, &ElementRecord::atomicWeight, MissingBound::kNever},
    {102, &ElementRecord::meltingPoint, MissingBound::kNoTemperature},
    {103, &ElementRecord::density, MissingBound::kNoValue},
    {104, &ElementRecord::covalentRadius, MissingBound::kZero},
    {106, &ElementRecord::atomicVolume, MissingBound::kZero},
    {107, &ElementRecord::heatOfVaporisation, MissingBound::kZero},
    {108, &ElementRecord::thermalConductivity, MissingBound::kZero},
    {113, &ElementRecord::boilingPoint, MissingBound::kNoTemperature},
    {114, &ElementRecord::electronegativity, MissingBound::kNoValue},
    {115, &ElementRecord::atomicRadius, MissingBound::kZero},
    {116, &ElementRecord::ionisationPotential, MissingBound::kZero},
    {117, &ElementRecord::specificHeat, MissingBound::kZero},
    {118, &ElementRecord::heatOfFusion, MissingBound::kZero},
    {119, &ElementRecord::electricalConductivity, MissingBound::kZero},
};

struct Heading {
  int id;
  const char* english;
  const char* norwegian;
};

constexpr Heading kStableIsotopeHeadings[] = {
    {184, "Stable", "Stabile"},
    {185, "isotopes", "isotoper"},
    {558, "Abundance", "Naturlig"},
    {559, "     (%)", "forekomst(%)"},
    {560, "   Atomic", "Atommasse"},
    {561, "mass(u)", "    (u)"},
    {562, "Spin", "Spinn"},
    {563, "  (I)", "   (I)"},
    {569, "Resonance", "Resonans"},
    {570, "freq.(MHz)", "frekv.(MHz)"},
    {564, "Relative", "Relativ"},
    {565, "receptivity", "reseptivitet"},
    {571, "Magnetic", "Magnetisk"},
    {572, "moment", "moment"},
    {575, "Quadropole", "Kvadropol"},
    {576, "moment", "moment"},
    {573, "Magnetogyric", "Magnetogyrisk"},
    {574, "ratio (rad/T s)", "forhold(rad/T s)"},
};

constexpr Heading kSusceptibilityHeadings[] = {
    {184, "Element", "Gr.stoff"},      {558, "Temperature", "Temperature"},
    {559, "(Kelvin)", "(Kelvin)"},     {560, "Susceptibility", "Susceptibilitet"},
    {561, "(10-4 cgs)", "(10-4 cgs)"},
};

constexpr Heading kUnstableIsotopeHeadings[] = {
    {184, "Isotopes", "Isotoper"},
    {558, "    Atomic", "    Atom-"},
    {559, "    mass(u)", "   masse(u)"},
    {560, "    Half-life", "Halveringstid"},
    {562, "Decay", "Ned-"},
    {563, "Modes", "brytn."},
    {569, "   Decay", "Nedbrytn."},
    {570, "energy(MeV)", "energi(MeV)"},
    {564, "   Particle", " Partikkel"},
    {565, "energy(MeV)", "energi(MeV)"},
    {571, "  Particle", "Partikkel"},
    {572, "intensities", "intensitet"},
    {575, "      Spin", "    Spinn"},
    {576, "      (I)", "     (I)"},
    {573, "  Magnetic", " Magnetisk"},
    {574, "   moment", "   moment"},
};

constexpr int kHistoryHeadingId = 185;
constexpr int kHistoryRowWidth = 77;

constexpr const char* kNorwegianHelpLines[] = {
    "USTABILE ISOTOPER/NEDBRYTNING - TEGN & SYMBOLER:",
    "^  = Pil opp",
    "|   = Pil ned",
    "a  = alfapartikkelemisjon",
    "b+ = positronemisjon",
    "b- = betapartikkelemisjon",
    "EC = orbital elektoninnfanging",
    "IT = isomerisk transisjon fra lavere til høyere isomerisk tilstand"_cp,
    "n = nøytronemisjon"_cp,
    "SF = spontan fisjon",
    "gs = grunntilstand",
    "m = metastabil (eksitert) tilstand",
    "Halveringstider: ms=millisekunder;s=sekunder;m=minutter;h=timer;d=dager;y=år"_cp,
    "",
    "For mer informasjon - benytt TREBIN ordlisten",
};

constexpr const char* kEnglishHelpLines[] = {
    "UNSTABLE ISOTOPES/DECAY MODES - SIGNS & SYMBOLS:",
    "^  = Up arrow",
    "|   = Down arrow",
    "a  = alpha particle emission",
    "b+ = positron emission",
    "b-  = negative beta emission",
    "EC = orbital electron capture",
    "IT = isomeric transition from upper to lower isomeric state",
    "n  = neutron emission",
    "SF = spontaneous fission ",
    "gs = gr.state",
    "m = metastable (exited) state",
    "Half-life: ms=milliseconds;s=seconds;m=minutes;h=hours;d=days;y=years",
    "",
    "For more info - use the TREBIN dictionary",
};

std::vector<ControlText> HeadingTexts(std::span<const Heading> headings) {
  const bool english = LanguageCode == kLanguageEnglish;
  std::vector<ControlText> texts;
  for (const Heading& heading : headings) texts.push_back({heading.id, english ? heading.english : heading.norwegian});
  return texts;
}

// An empty isotope.dat value is shown as three blanks.
const std::string& ShownValue(const std::string& value) {
  static const std::string kBlanks = "   ";
  return value.empty() ? kBlanks : value;
}

}  // namespace

std::vector<ControlText> ElementPropertyFields(int atomicNumber) {
  const ElementRecord& element = ElementTable[atomicNumber - 1];
  std::vector<ControlText> fields{
      {100, ElementNameText(atomicNumber)},
      {105, ElectronConfigTable[atomicNumber - 1].configuration},
      {109, AcidBaseText(element.acidBaseCode)},
      {110, OxidationStatesText(element)},
      {111, element.symbol},
      {112, FormatPrintf("%d", atomicNumber)},
      {120, CrystalStructureText(element.crystalStructure)},
      {121, FormatPrintf("%d", IsotopeTable[atomicNumber - 1].count)},
  };
  for (const FloatField& field : kFloatFields) {
    fields.push_back({field.id, FloatValueText(element.*field.value, "%.4f", field.bound)});
  }
  std::ranges::sort(fields, {}, &ControlText::id);
  return fields;
}

std::vector<ControlText> PaneHeadings(int pane) {
  switch (pane) {
    case kStableIsotopesPane:
      return HeadingTexts(kStableIsotopeHeadings);
    case kSusceptibilityPane:
      return HeadingTexts(kSusceptibilityHeadings);
    case kUnstableIsotopesPane:
      return HeadingTexts(kUnstableIsotopeHeadings);
    case kHistoryPane:
      if (LanguageCode == kLanguageNorwegian) return {{kHistoryHeadingId, "Historikk"}};
      if (LanguageCode == kLanguageEnglish) return {{kHistoryHeadingId, "History"}};
      return {};
    default:
      return {};
  }
}

std::string StableIsotopeRow(int atomicNumber, int slot, const std::filesystem::path& base) {
  const ElementRecord& element = ElementTable[atomicNumber - 1];
  const IsotopeRecord& isotopes = IsotopeTable[atomicNumber - 1];
  const int massNumber = IsotopeMassNumber(isotopes, slot);
  const auto values = ReadIsotopeNmrRecord(FormatPrintf("%s[%d]", element.symbol, massNumber), base);
  std::string mass = FormatPrintf("%.6f", static_cast<double>(isotopes.mass[slot]));
  if (mass.size() >= 5 && mass.size() <= 10) mass.resize(11, ' ');
  // Record lines 2 (spin), 8 (frequency), 5 (receptivity), 6 (moment), 7 (quadrupole) and 4 (ratio).
  std::string row =
      FormatPrintf("%s[%d]\t%.3f\t%s%s\t%s\t%s\t%s\t%s\t%s", element.symbol, massNumber,
                   static_cast<double>(isotopes.abundance[slot]), mass.c_str(), ShownValue(values[0]).c_str(),
                   ShownValue(values[6]).c_str(), ShownValue(values[3]).c_str(), ShownValue(values[4]).c_str(),
                   ShownValue(values[5]).c_str(), ShownValue(values[2]).c_str());
  if (row.size() > kIsotopeRowLength) row.resize(kIsotopeRowLength);
  return row;
}

std::vector<std::string> SusceptibilityRows(int atomicNumber, const std::filesystem::path& base) {
  const auto lines = ReadSusceptibilityRecord(atomicNumber, base);
  std::vector<std::string> rows;
  for (int r = 0; r < kSusceptibilityRowCount; ++r) {
    rows.push_back(lines[3 * r] + '\t' + lines[3 * r + 1] + '\t' + lines[3 * r + 2]);
  }
  return rows;
}

std::vector<std::string> PaneRows(int pane, int atomicNumber, const std::filesystem::path& base) {
  switch (pane) {
    case kStableIsotopesPane: {
      std::vector<std::string> rows;
      const IsotopeRecord& isotopes = IsotopeTable[atomicNumber - 1];
      if (isotopes.count == 0) return rows;
      for (int slot = 0; slot < kIsotopeSlotCount && isotopes.mass[slot] != 0.0f; ++slot) {
        rows.push_back(StableIsotopeRow(atomicNumber, slot, base));
      }
      return rows;
    }
    case kHistoryPane: {
      std::vector<std::string> rows = ReadElementHistory(atomicNumber, kHistoryRowWidth, base);
      if (rows.size() > static_cast<std::size_t>(kHistoryRowsShown)) rows.resize(kHistoryRowsShown);
      return rows;
    }
    case kSusceptibilityPane:
      return SusceptibilityRows(atomicNumber, base);
    case kUnstableIsotopesPane:
      return ReadScrambledElementRecord(kUnstableIsotopeFile, atomicNumber, base);
    case kDecayPane:
      return ReadScrambledElementRecord(kDecayFile, atomicNumber, base);
    default:
      return {};
  }
}

std::string DecaySymbolsHelpText() {
  const std::span<const char* const> lines =
      LanguageCode == kLanguageNorwegian ? std::span(kNorwegianHelpLines) : std::span(kEnglishHelpLines);
  std::string text = lines.front();
  for (const char* line : lines.subspan(1)) text.append("\n").append(line);
  return text;
}
