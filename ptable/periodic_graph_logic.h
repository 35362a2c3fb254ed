// The property graph's geometry: each element's value of the chosen property as a height over the zero line,
// and where its symbol goes, for all elements or for the eight main groups in columns of their own.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

inline constexpr int kFirstGraphProperty = 101;  // relative atomic mass
inline constexpr int kLastGraphProperty = 115;   // number of stable isotopes

// The stored property when it is a radio 101-115, else 101.
int ValidGraphProperty(int stored);
// The main-groups setting after a click on its check box: 1 becomes 0, anything else 1.
int ToggledMainGroups(int stored);
// Only 1 means main-groups mode; any other value draws all elements.
inline bool IsMainGroupsMode(int stored) { return stored == 1; }

// The value of a property radio for element Z from the element tables.
float PeriodicGraphValue(int property, int atomicNumber);
// Exactly -1.0 or -999.0 marks a value as missing; every other value, negative or 0, is drawn.
bool IsMissingGraphValue(float value);

using GraphValueSource = std::function<float(int property, int atomicNumber)>;

struct MainGroupColumn {
  const char* header;
  int baseX;
  int headerX;
  int separatorX;  // 0: no separator line
  std::span<const int> elements;
};
std::span<const MainGroupColumn> MainGroupColumns();

struct GraphSymbol {
  int x;
  int y;
  std::string text;
};

struct PeriodicGraphLayout {
  int maxHeight = 0;                 // height of the largest value over the zero line
  std::string maxLabel;              // the largest value, "%G"
  std::vector<GraphSymbol> symbols;  // the symbols drawn, in order of atomic number
};

PeriodicGraphLayout LayoutPeriodicGraph(int property, bool mainGroups,
                                        const GraphValueSource& values = PeriodicGraphValue);
