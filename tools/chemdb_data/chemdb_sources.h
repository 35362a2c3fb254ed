// The plain sources of the shipped chemical database: the chemical table and the phrase files.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct Chemical {
  bool inorganic;
  std::string norwegian, english, cas, formula, meltingPoint, boilingPoint, density, flashPoint, appearance, colour,
      health, fire, environment, risk, safety;
};
std::vector<Chemical> ReadChemicals(const std::filesystem::path& path);

struct PhraseSources {
  std::map<std::string, std::string> risk, safety;  // number ("23/24/25") -> text (UTF-8)
  std::vector<std::string> riskOrder, safetyOrder;
  std::map<std::string, std::vector<std::string>> standardLists;  // file -> phrases
};
PhraseSources ReadPhraseSources(const std::filesystem::path& folder);
// "R11 Meget brannfarlig. " per line, in source order, Windows-1252.
std::string PhraseListText(char letter, const std::vector<std::string>& order,
                           const std::map<std::string, std::string>& phrases);

// "64-17-5": digits, the last one the check digit of the others weighted 1, 2, 3, ... from the right.
bool IsValidCasNumber(const std::string& cas);
