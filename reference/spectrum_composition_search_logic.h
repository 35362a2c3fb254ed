// The mass-spectrum composition search: every sub-composition of a formula whose mass falls inside the window
// around a peak. The formula is split into element groups as written (CH3CH2OH gives C, H3, C, H2, O, H; a
// bracketed isotope stays with its symbol: C[13]H3 gives C[13] and H3); each group contributes 0 up to its count
// of atoms (0 or 1 without a count).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The electron's mass in u: tolerances are given in electron masses, and a charge moves a mass by them.
inline constexpr double kElectronMassU = 0.000548572;
// Work per peak: blocks entered and combinations looked at before the search stops.
inline constexpr std::uint64_t kCompositionWorkCap = 50'000'000;

// What the searches of one press may spend together, over all its peaks: units of work as the cap counts them,
// each halving test weighed as four more and each multiplicity weighed for a group as one (a few tenths of a
// second in all), and the thread's processor time as a guard for what that does not foresee (other programs'
// load does not count). A search that would pass either stops, left for time; so do the searches after it.
struct CompositionPressBudget {
  std::uint64_t work = 0;  // units left
  std::chrono::nanoseconds deadline{};  // of the thread's processor time
  bool spent = false;  // a search stopped on it
};
inline constexpr std::uint64_t kCompositionPressWork = 250'000'000;
inline constexpr std::chrono::milliseconds kCompositionPressTime{3000};

// The budget of a press starting now, on this thread.
CompositionPressBudget StartCompositionPress();

struct CompositionGroup {
  std::string name;       // symbol with any bracketed part, "C[13]", "Ca(", "H)"
  std::string countText;  // "3", "2", or empty
};

// The groups of the part before the first '+', '-' or line feed; none when a group's name would grow past
// 16 characters.
std::optional<std::vector<CompositionGroup>> SplitElementGroups(const std::string& formula);

struct CompositionLines {
  std::string lines;
  bool workCapReached = false;  // the search stopped at the work cap: the lines are its first ones
  bool leftForTime = false;     // the press's budget stopped it: the lines are its first ones
};

// The peak's report lines: mass and composition of each match, in odometer order (first group fastest); the
// masses are summed in double in formula order, with each group at the mass of its atoms in double;
// "....... " ends them after 944 characters. No lines when the formula does not parse, weighs 10^8 or more,
// has more than 19 element/isotope cells, or has a group without a mass. The window
// (peak - tolerance, peak + tolerance) is open at both ends; a cation's removed electrons shift every mass.
// The work is also spent from *press when given.
CompositionLines SearchSubCompositions(const std::string& formula, double peak, double tolerance, bool showIsotopes,
                                       std::uint64_t workCap = kCompositionWorkCap,
                                       CompositionPressBudget* press = nullptr);
