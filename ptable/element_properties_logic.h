// What the element properties window shows for one element: the 22 upper fields, the column headings of a
// pane and the rows of its list, and the help text on the decay symbols.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Panes of the lower half (PropertiesPaneMode); pane p has the radio 186 + p.
enum PropertiesPane : int {
  kStableIsotopesPane = 0,
  kHistoryPane = 1,
  kSusceptibilityPane = 2,
  kUnstableIsotopesPane = 3,
  kDecayPane = 4,
};
inline constexpr int kPaneRadioBaseId = 186;
inline constexpr int kPaneCount = 5;

inline constexpr std::size_t kIsotopeRowLength = 78;
inline constexpr int kHistoryRowsShown = 98;
inline constexpr int kSusceptibilityRowCount = 6;

struct ControlText {
  int id;
  std::string text;
};

// The texts of fields 100-121 for element Z, in the order the window fills them.
std::vector<ControlText> ElementPropertyFields(int atomicNumber);

// Every heading edit that the pane names, with its text in the program's language.
std::vector<ControlText> PaneHeadings(int pane);

// One row of the stable-isotope pane: symbol, mass number, abundance, mass and the isotope.dat values.
std::string StableIsotopeRow(int atomicNumber, int slot, const std::filesystem::path& base = {});

// The six rows of the susceptibility pane from the 20 lines of an element's record: substance, temperature
// and susceptibility, a tab after each of the first two.
std::vector<std::string> SusceptibilityRows(int atomicNumber, const std::filesystem::path& base = {});

// The list rows of a pane for element Z read from the data files; no rows for an unknown pane.
std::vector<std::string> PaneRows(int pane, int atomicNumber, const std::filesystem::path& base = {});

// The decay symbols' help: Norwegian when the language is Norwegian, else English; lines joined by "\n".
std::string DecaySymbolsHelpText();
