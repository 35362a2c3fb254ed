#include "tools/chemdb_data/chemdb_sources.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "base/cp1252.h"

namespace {

std::vector<std::string> SourceLines(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.front() != '#') lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> Split(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::stringstream stream(line);
  for (std::string field; std::getline(stream, field, separator);) fields.push_back(field == "-" ? "" : field);
  return fields;
}

void ReadPhrases(const std::filesystem::path& path, std::map<std::string, std::string>& phrases,
                 std::vector<std::string>& order) {
  for (const auto& line : SourceLines(path)) {
    const auto fields = Split(line, '\t');
    if (fields.size() != 2 || !phrases.emplace(fields[0], fields[1]).second) {
      throw std::runtime_error(path.string() + ": bad or repeated phrase: " + line);
    }
    order.push_back(fields[0]);
  }
}

}  // namespace

std::vector<Chemical> ReadChemicals(const std::filesystem::path& path) {
  std::vector<Chemical> chemicals;
  for (const auto& line : SourceLines(path)) {
    auto f = Split(line, '\t');
    f.resize(16);
    if (f[0] != "u" && f[0] != "o") throw std::runtime_error("bad chemical line: " + line);
    chemicals.push_back({f[0] == "u", f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12],
                         f[13], f[14], f[15]});
  }
  return chemicals;
}

PhraseSources ReadPhraseSources(const std::filesystem::path& folder) {
  PhraseSources sources;
  ReadPhrases(folder / "r_phrases.tsv", sources.risk, sources.riskOrder);
  ReadPhrases(folder / "s_phrases.tsv", sources.safety, sources.safetyOrder);
  std::vector<std::string>* list = nullptr;
  for (const auto& line : SourceLines(folder / "standard_phrases.txt")) {
    if (line.front() == '[') {
      list = &sources.standardLists[line.substr(1, line.size() - 2)];
    } else if (list) {
      list->push_back(line);
    }
  }
  return sources;
}

std::string PhraseListText(char letter, const std::vector<std::string>& order,
                           const std::map<std::string, std::string>& phrases) {
  std::string text;
  for (const auto& number : order) text += letter + number + " " + Utf8ToCp1252(phrases.at(number)) + " \n";
  return text;
}

bool IsValidCasNumber(const std::string& cas) {
  static const std::regex kShape("[0-9]{2,7}-[0-9]{2}-[0-9]");
  if (!std::regex_match(cas, kShape)) return false;
  std::string digits;
  for (char c : cas) {
    if (c != '-') digits += c;
  }
  int sum = 0;
  for (std::size_t i = 1; i < digits.size(); ++i) sum += static_cast<int>(i) * (digits[digits.size() - 1 - i] - '0');
  return sum % 10 == digits.back() - '0';
}
