// Writes the chemical database and its phrase lists under dats/ from the plain sources in this folder, or with
// --check reports the shipped files that differ. Every record goes through the engine's own write preparation,
// so loading and saving a shipped record gives its bytes back. Checks: CAS check digits, formulas that parse,
// fields of at most 48 characters, numbers that read as numbers, phrase numbers that exist, hazard codes of the
// symbol lists, data sheets of ten sections below 3990 characters.
//
//   chemdb-data SOURCE_DIR REPOSITORY_ROOT [--check]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "reference/data_sheet_logic.h"
#include "reference/database_query_logic.h"
#include "reference/database_record_logic.h"
#include "tools/chemdb_data/chemdb_sources.h"

namespace fs = std::filesystem;

namespace {

// Symbol lists of the data-sheet window: "code-description".
const std::vector<std::string> kHealthSymbols = {"T+-Meget giftig", "T-Giftig", "Xn-Helseskadelig",
                                                  "Xi-Irriterende", "C-Etsende"};
const std::vector<std::string> kFireSymbols = {"E-Eksplosiv", "O-Oksiderende", "F+-Ekstremt brannfarlig",
                                                "F-Meget brannfarlig"};
const std::vector<std::string> kEnvironmentSymbols = {"N-Miljøskadelig"};

std::string Cp(const std::string& utf8) { return Utf8ToCp1252(utf8); }

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += Cp(line) + "\n";
  return text;
}

void CheckHazardCode(const std::string& code, const std::vector<std::string>& symbols, bool plusAsX,
                     const std::string& who) {
  if (code.empty()) return;
  for (const auto& entry : symbols) {
    if (StoredHazardCode(SymbolCode(entry), plusAsX) == code) return;
  }
  throw std::runtime_error(who + ": hazard code " + code + " is in no symbol list");
}

std::string PhraseTexts(char letter, const std::string& numbers, const std::map<std::string, std::string>& phrases,
                        const std::string& who) {
  std::string text;
  std::stringstream list(numbers);
  for (std::string number; std::getline(list, number, '-');) {
    const auto found = phrases.find(number);
    if (found == phrases.end()) throw std::runtime_error(who + ": no phrase " + letter + number);
    text += letter + number + " " + found->second + " ";
  }
  return text;
}

// The data sheet: R and S phrases, standard advice by hazard, and the supplier's sheet as the one that holds.
std::string DataSheet(const Chemical& c, const PhraseSources& phrases) {
  DataSheetSections sections;
  sections[0] = "Se leverandørens sikkerhetsdatablad og kontakt Giftinformasjonen ved forgiftning.";
  sections[1] = PhraseTexts('R', c.risk, phrases.risk, c.english);
  sections[2] = PhraseTexts('S', c.safety, phrases.safety, c.english);
  static const std::map<std::string, std::string> kHealth = {
      {"Tx", "Meget giftig"}, {"T", "Giftig"}, {"Xn", "Helseskadelig"}, {"Xi", "Irriterende"}, {"C", "Etsende"}};
  static const std::map<std::string, std::string> kFire = {{"E", "Eksplosiv"}, {"O", "Oksiderende"},
                                                           {"Fx", "Ekstremt brannfarlig"},
                                                           {"F", "Meget brannfarlig"}};
  const auto health = kHealth.find(c.health);
  sections[3] = "GENERELT> " + (health != kHealth.end() ? health->second : "Ikke klassifisert som helsefarlig") + ". ";
  const auto fire = kFire.find(c.fire);
  sections[4] = (fire != kFire.end() ? fire->second : "Ikke brannfarlig") + ". ";
  sections[5] = "ØYE> Skyll straks med rikelig vann i minst 15 minutter. SVELGING> Skyll munnen og drikk vann. "
                "INNÅNDING> Frisk luft og ro. HUDKONTAKT> Vask med rikelig vann. ";
  if (!c.health.empty()) sections[5] += "Kontakt lege. ";
  sections[6] = "Bruk vernebriller og vernehansker. ";
  if (!c.fire.empty()) sections[6] += "Hold vekk fra antennelseskilder. ";
  sections[7] = "Oppbevares i tett lukket emballasje. ";
  if (c.fire == "O") sections[7] += "Oppbevares adskilt fra brennbare stoffer. ";
  if (c.fire == "F" || c.fire == "Fx") sections[7] += "Oppbevares i brannskap. ";
  if (c.health == "Tx" || c.health == "T") sections[7] += "Oppbevares innelåst. ";
  sections[8] = c.health.empty() && c.fire.empty() && c.environment.empty()
                    ? "AVFALLSGRUPPE> Ufarlig. SPILL/SØL> Tørk opp. "
                    : "AVFALLSGRUPPE> Leveres som farlig avfall. SPILL/SØL> Samles opp, hindre utslipp til avløp. ";
  sections[9] = "Leverandørens sikkerhetsdatablad gjelder.";
  std::string sheet;
  for (auto& section : sections) sheet += Cp(section) + "|";
  DataSheetSections stored = LoadDataSheet(sheet);
  if (StoreDataSheet(stored).flags != 0) throw std::runtime_error(c.english + ": data sheet too long");
  return sheet;
}

void SetNumber(ChemRecord& record, int slot, const std::string& text, const std::string& who) {
  if (text.empty()) return;
  double value = 0.0;
  if (!ReadSearchNumber(text, value)) throw std::runtime_error(who + ": not a number: " + text);
  record.slots[slot] = text;
}

ChemRecord MakeRecord(const Chemical& c, int number, const PhraseSources& phrases) {
  if (!c.cas.empty() && !IsValidCasNumber(c.cas)) throw std::runtime_error(c.english + ": bad CAS number " + c.cas);
  ChemRecord record;
  record.slots[chem_slot::kName] = Cp(c.norwegian);
  record.slots[chem_slot::kCas] = c.cas;
  record.slots[chem_slot::kEnglishName] = Cp(c.english);
  record.slots[chem_slot::kFormula] = c.formula;
  record.slots[14] = Cp(c.colour);
  record.slots[22] = Cp(c.appearance);
  SetNumber(record, 54, c.meltingPoint, c.english);
  SetNumber(record, 73, c.boilingPoint, c.english);
  if (!c.density.empty() && c.density.front() == 'L') {
    SetNumber(record, 45, c.density.substr(1), c.english);
  } else {
    SetNumber(record, 41, c.density, c.english);
  }
  SetNumber(record, 88, c.flashPoint, c.english);
  record.slots[157] = "Wikidata; PubChem; dir. 67/548/EEC";
  record.slots[159] = std::to_string(number);
  record.slots[160] = "2026-12-14, TREBIN";
  record.slots[181] = c.inorganic ? "UORGANISK" : "ORGANISK";
  CheckHazardCode(c.health, kHealthSymbols, true, c.english);
  CheckHazardCode(c.fire, kFireSymbols, true, c.english);
  CheckHazardCode(c.environment, kEnvironmentSymbols, false, c.english);
  record.slots[chem_slot::kHealthHazard] = c.health;
  record.slots[chem_slot::kFireHazard] = c.fire;
  record.slots[chem_slot::kEnvironmentHazard] = c.environment;
  record.dataSheet = DecodeDataSheet(EncodeDataSheet(DataSheet(c, phrases)));
  ChemWriteOptions options;
  options.quiet = 1;
  PrepareRecordForWrite(record, options);
  if (!c.formula.empty() && record.slots[chem_slot::kNormalisedFormula].empty()) {
    throw std::runtime_error(c.english + ": formula does not parse: " + c.formula);
  }
  for (int slot = kFirstFieldSlot; slot <= kLastFieldSlot; ++slot) {
    if (record.slots[slot].size() > kMaxFieldLength) {
      throw std::runtime_error(c.english + ": slot " + std::to_string(slot) + " longer than 48 characters");
    }
  }
  return record;
}

std::map<std::string, std::string> ShippedFiles(const fs::path& sources) {
  const PhraseSources phrases = ReadPhraseSources(sources);
  std::map<std::string, std::string> files;
  std::string inorganic, organic;
  int number = 0;
  for (const Chemical& c : ReadChemicals(sources / "chemicals.tsv")) {
    (c.inorganic ? inorganic : organic) += RecordText(MakeRecord(c, ++number, phrases));
  }
  files["dats/kjemdb/uorganisk.dat"] = inorganic + "\\\n";
  files["dats/kjemdb/organisk.dat"] = organic + "\\\n";
  files["dats/opendats.dat"] =
      "* Kjemikaliedatabasen: uorganiske og organiske stoffer\ndats\\kjemdb\\uorganisk.dat\n"
      "dats\\kjemdb\\organisk.dat\ndats\\avslutt.dat\n*\n";
  files["dats/avslutt.dat"] = "";
  files["dats/datfiles/fastedit/fsyhelse.dat"] = Lines(kHealthSymbols);
  files["dats/datfiles/fastedit/fsybrann.dat"] = Lines(kFireSymbols);
  files["dats/datfiles/fastedit/fsymiljo.dat"] = Lines(kEnvironmentSymbols);
  files["dats/datfiles/fastedit/rsetn.dat"] = PhraseListText('R', phrases.riskOrder, phrases.risk);
  files["dats/datfiles/fastedit/ssetn.dat"] = PhraseListText('S', phrases.safetyOrder, phrases.safety);
  for (const auto& [file, lines] : phrases.standardLists) {
    std::string text;
    for (const auto& line : lines) text += Cp(line) + ". \n";
    files["dats/datfiles/fastedit/" + file] = text;
  }
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: chemdb-data SOURCE_DIR REPOSITORY_ROOT [--check]\n";
    return 2;
  }
  const bool check = argc > 3 && std::string(argv[3]) == "--check";
  try {
    std::vector<std::string> stale;
    for (const auto& [name, content] : ShippedFiles(argv[1])) {
      const fs::path target = fs::path(argv[2]) / name;
      if (check) {
        std::ifstream in(target, std::ios::binary);
        const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.is_open() || shipped != content) stale.push_back(name);
        continue;
      }
      fs::create_directories(target.parent_path());
      std::ofstream(target, std::ios::binary) << content;
    }
    for (const auto& name : stale) std::cerr << "out of date, run chemdb-data: " << name << "\n";
    return stale.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "chemdb-data: " << error.what() << "\n";
    return 1;
  }
}
