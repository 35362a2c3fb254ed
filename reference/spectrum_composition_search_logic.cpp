#include "reference/spectrum_composition_search_logic.h"

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/numbers.h"
#include "chemcore/formula_mass.h"
#include "chemcore/formula_parser.h"
#include "chemcore/text_words.h"
#include "reference/spectrum_double_range_logic.h"
#include "reference/spectrum_line_format_logic.h"

namespace {

constexpr float kLargestMolarMass = 99999992.0f;
constexpr int kMaxCompositionCells = 19;
constexpr std::size_t kGroupNameLength = 16;
constexpr std::size_t kLinesLimit = 944;
// A halving test costs the press as much as this many units of work.
constexpr std::uint64_t kTestCost = 4;
// Steps of work between looks at the clock.
constexpr unsigned kStepsPerClockLook = 64;

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

std::chrono::nanoseconds ThreadProcessorTime() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

struct FormulaMass {
  float mass = -1;     // as the parser gives it
  double atoms = 0;    // the same summed in double
  float charge = 0;
  int cells = 0;
};

FormulaMass WeighQuietly(std::string formula) {
  constexpr std::uint8_t kParseType = 2;
  FormulaCounts counts{};
  IsotopeFlags flags{};
  FormulaResultKind kind = 0;
  FormulaMass result;
  float value = 0;
  result.mass = ParseFormula(counts, kParseNormal, formula, flags, 1, kParseType, kind, result.charge, value);
  result.atoms = ParsedFormulaMass(counts, kParseType, kind, result.charge, result.mass);
  for (const auto& row : counts)
    result.cells += static_cast<int>(std::count_if(row.begin(), row.end(), [](float c) { return c != 0; }));
  return result;
}

// "C[13]H3" and n = {1, 3} give "C[13]H3"; without isotopes every bracketed part goes: "CH3".
std::string RemoveBracketedParts(const std::string& text) {
  std::string result;
  char closing = 0;
  for (const char c : text) {
    if (closing) {
      if (c == closing) closing = 0;
    } else if (c == '[' || c == '(') {
      closing = c == '[' ? ']' : ')';
    } else {
      result += c;
    }
  }
  return result;
}

struct Group {
  std::string name;
  double mass = 0;
  std::int64_t choices = 0;  // multiplicities 0 .. choices - 1
};

// A group's term as the sum adds it; 0 adds nothing.
double Add(double sum, std::int64_t n, const Group& group) {
  return n == 0 ? sum : sum + static_cast<double>(n) * group.mass;
}

// The most combinations of the first groups whose partial sums are listed.
constexpr std::size_t kTableSize = 4096;

// The first n of 0 .. choices - 1 for which `test` (true up to some n, false after) fails; choices for none.
// Both ends are tried first: often every n passes or none does.
template <typename Test>
std::int64_t FirstFailing(Test test, std::int64_t choices) {
  if (choices == 0 || !test(0)) return 0;
  if (test(choices - 1)) return choices;
  std::int64_t lo = 1, hi = choices - 1;
  while (lo < hi) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    if (test(mid)) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

// The combinations are visited in odometer order, but whole blocks of them (the first groups free, the rest
// fixed) are passed over without being summed where none can fall into the window. The mass is a chain of
// double additions in formula order, each rounding monotonically, so with the groups from j on fixed, the
// partial sums after the first j groups that end in the window are a range of doubles
// (`DoubleRange::Preimage`). The partial sums of the first groups' combinations are listed once; in a block,
// the multiplicities of the next group that bring each listed sum into the range are a run, found by halving.
// A line's mass is summed as ever, so the lines are those of summing every combination one by one.
// The work counted against the cap is what is looked at: each block entered, each listed sum and each
// combination of a pass over them; passed-over blocks cost nothing. Work stops before a step that would pass
// the cap, so the lines found are the first lines of the whole search. The press's budget stops it the same way.
class CompositionSearch {
 public:
  CompositionSearch(std::vector<Group> groups, double offset, double peak, double tolerance, bool showIsotopes,
                    std::uint64_t cap, CompositionPressBudget* press)
      : groups_(std::move(groups)), offset_(offset), low_(peak - tolerance), high_(peak + tolerance),
        showIsotopes_(showIsotopes), cap_(cap), press_(press), counts_(groups_.size(), 0),
        windows_(groups_.size() + 1) {
    highest_.push_back(start_);
    for (const Group& group : groups_) highest_.push_back(Add(highest_.back(), group.choices - 1, group));
    windows_.back() = DoubleRange::Between(low_, high_);
    ChooseListedGroups();
  }

  CompositionLines Run() {
    if (groups_.empty()) {
      VisitSingle();
    } else {
      Visit(groups_.size());
    }
    return {lines_, capReached_, leftForTime_};
  }

 private:
  // As many first groups as keep their combinations within kTableSize are listed, with the group after them
  // searched by halving.
  void ChooseListedGroups() {
    std::size_t size = 1;
    while (tableLevel_ < groups_.size() &&
           groups_[tableLevel_].choices <= static_cast<std::int64_t>(kTableSize / size))
      size *= static_cast<std::size_t>(groups_[tableLevel_++].choices);
    leafLevel_ = std::min(tableLevel_ + 1, groups_.size());
  }

  // The partial sums of every combination of the listed groups, first group fastest.
  void ListFirstGroups() {
    table_ = {start_};
    for (std::size_t g = 0; g < tableLevel_; ++g) {
      const std::size_t size = table_.size();
      table_.resize(size * static_cast<std::size_t>(groups_[g].choices));
      for (std::size_t n = 1; n < table_.size() / size; ++n)
        for (std::size_t i = 0; i < size; ++i)
          table_[n * size + i] = Add(table_[i], static_cast<std::int64_t>(n), groups_[g]);
    }
    firsts_.resize(table_.size());
  }

  // Groups `level` and above are fixed; the partial sums after the first `level` groups that end in the
  // window are windows_[level]. The groups below run through all their values.
  void Visit(std::size_t level) {
    if (!Spend(1)) return;
    const DoubleRange& window = windows_[level];
    if (!window.Meets(start_, highest_[level])) return;
    if (level == leafLevel_) return VisitLeaf(window);
    const std::size_t g = level - 1;
    const Group& group = groups_[g];
    const std::int64_t first =
        FirstFailing([&](std::int64_t n) { return ++tests_, Add(highest_[g], n, group) < window.lo; }, group.choices);
    for (std::int64_t n = first; n < group.choices && !ended_; ++n) {
      if (Add(start_, n, group) > window.hi) break;
      counts_[g] = n;
      windows_[g] = n == 0 ? window : window.Preimage(static_cast<double>(n) * group.mass);
      Visit(g);
    }
    counts_[g] = 0;
  }

  // The block of the listed groups and the one after them (if any), in odometer order: each listed sum comes
  // into the window from the first multiplicity of that group found by halving, and stays there for a run.
  void VisitLeaf(const DoubleRange& window) {
    if (table_.empty()) {
      if (!Spend(TableSize())) return;
      ListFirstGroups();
    }
    const Group* next = tableLevel_ < groups_.size() ? &groups_[tableLevel_] : nullptr;
    const std::int64_t choices = next ? next->choices : 1;
    if (!Spend(table_.size())) return;
    const auto inWindow = [&](std::size_t i, std::int64_t n) {
      return window.Holds(next ? Add(table_[i], n, *next) : table_[i]);
    };
    std::int64_t n = choices;
    for (std::size_t i = 0; i < table_.size(); ++i) {
      const double listed = table_[i];
      std::int64_t& first = firsts_[i] = choices;
      if (!window.Meets(listed, next ? Add(listed, choices - 1, *next) : listed)) continue;
      first = next ? FirstFailing([&](std::int64_t k) { return ++tests_, Add(listed, k, *next) < window.lo; }, choices)
                   : 0;
      if (first < choices && !inWindow(i, first)) first = choices;
      n = std::min(n, first);
    }
    while (n < choices) {
      if (!Spend(table_.size())) return;
      std::int64_t after = choices;
      for (std::size_t i = 0; i < table_.size(); ++i) {
        if (firsts_[i] > n) {
          after = std::min(after, firsts_[i]);
          continue;
        }
        if (!inWindow(i, n)) {
          firsts_[i] = choices;  // its run has ended
          continue;
        }
        SetListedCounts(i);
        if (next) counts_[tableLevel_] = n;
        Check(Sum());
        if (ended_) return;
        after = std::min(after, n + 1);
      }
      n = after;
    }
    std::fill_n(counts_.begin(), leafLevel_, 0);
  }

  // The number of partial sums the listed groups give.
  std::size_t TableSize() const {
    std::size_t size = 1;
    for (std::size_t g = 0; g < tableLevel_; ++g) size *= static_cast<std::size_t>(groups_[g].choices);
    return size;
  }

  // The combination of the listed groups at `index` of the table.
  void SetListedCounts(std::size_t index) {
    for (std::size_t g = 0; g < tableLevel_; ++g) {
      const auto choices = static_cast<std::size_t>(groups_[g].choices);
      counts_[g] = static_cast<std::int64_t>(index % choices);
      index /= choices;
    }
  }

  void VisitSingle() {
    if (Spend(1)) Check(offset_);
  }

  // Counts `work` against the cap and the press's budget; false when it would pass either (the search then
  // ends) or has ended.
  bool Spend(std::uint64_t work) {
    if (ended_) return false;
    if (work > cap_ - visited_) {
      ended_ = capReached_ = true;
      return false;
    }
    const std::uint64_t cost = work + kTestCost * std::exchange(tests_, 0);
    if (press_ && (cost > press_->work || OutOfTime())) {
      ended_ = leftForTime_ = press_->spent = true;
      return false;
    }
    visited_ += work;
    if (press_) press_->work -= cost;
    return true;
  }

  bool OutOfTime() {
    return ++steps_ % kStepsPerClockLook == 0 && ThreadProcessorTime() >= press_->deadline;
  }

  // The combination's mass summed in formula order in double; a partial sum that reaches the upper end of the
  // window rejects it (the sum only grows).
  double Sum() const {
    double sum = start_;
    for (std::size_t i = 0; i < groups_.size() && sum < high_; ++i) sum = Add(sum, counts_[i], groups_[i]);
    return sum;
  }

  void Check(double mass) {
    if (!(low_ < mass && mass < high_)) return;
    std::string composition;
    for (std::size_t i = 0; i < groups_.size(); ++i) {
      if (counts_[i] == 0) continue;
      composition += groups_[i].name;
      if (counts_[i] > 1) composition += std::to_string(counts_[i]);
    }
    if (!showIsotopes_) composition = RemoveBracketedParts(composition);
    lines_ += MassColumn(mass) + composition + TabsAfter(composition) + " \n";
    if (lines_.size() > kLinesLimit) {
      lines_ += "....... \n";
      ended_ = true;
    }
  }

  std::vector<Group> groups_;
  double offset_, low_, high_;
  double start_ = offset_ + 0.0;  // -0 becomes 0 as the first group's term would make it
  bool showIsotopes_;
  std::uint64_t cap_;
  CompositionPressBudget* press_;
  unsigned steps_ = 0;
  std::uint64_t tests_ = 0;  // halving tests since the last step of work, which the press pays for too
  std::vector<std::int64_t> counts_;
  std::vector<DoubleRange> windows_;       // [j]: partial sums after group j - 1 that end in the window
  std::vector<double> highest_;           // [j]: the largest partial sum after group j - 1
  std::vector<double> table_;             // partial sums after the first tableLevel_ groups, first fastest
  std::size_t tableLevel_ = 0;
  std::size_t leafLevel_ = 0;             // the listed groups and the one after them
  std::vector<std::int64_t> firsts_;      // per listed sum: the next group's multiplicity taking it in
  std::uint64_t visited_ = 0;
  std::string lines_;
  bool ended_ = false;
  bool capReached_ = false;
  bool leftForTime_ = false;
};

}  // namespace

CompositionPressBudget StartCompositionPress() {
  return {kCompositionPressWork, ThreadProcessorTime() + kCompositionPressTime};
}

std::optional<std::vector<CompositionGroup>> SplitElementGroups(const std::string& formula) {
  enum class State { Name, Count, Bracket };
  const std::string part = formula.substr(0, formula.find_first_of("+-\n"));
  std::vector<CompositionGroup> groups;
  std::size_t i = 0;
  while (i < part.size() && !IsUpper(part[i])) ++i;
  while (i < part.size()) {
    CompositionGroup group{std::string(1, part[i++]), {}};
    State state = State::Name;
    for (; i < part.size() && !IsUpper(part[i]); ++i) {
      const char c = part[i];
      if (group.name.size() >= kGroupNameLength) return std::nullopt;
      if (state == State::Name && c >= '0' && c <= '9') state = State::Count;
      (state == State::Count ? group.countText : group.name) += c;
      if (c == '[' || c == '(') state = State::Bracket;
      if (c == ']' || c == ')') state = State::Count;
    }
    groups.push_back(std::move(group));
  }
  return groups;
}

CompositionLines SearchSubCompositions(const std::string& formula, double peak, double tolerance, bool showIsotopes,
                                       std::uint64_t workCap, CompositionPressBudget* press) {
  std::string text = formula;
  RemoveBlanks(text);
  const FormulaMass whole = WeighQuietly(text);
  if (!(whole.mass > 0) || whole.mass > kLargestMolarMass || whole.cells > kMaxCompositionCells) return {};
  const auto split = SplitElementGroups(text);
  if (!split) return {};

  const double offset = -static_cast<double>(whole.charge) * kElectronMassU;
  const double high = peak + tolerance;
  std::vector<Group> groups;
  for (const CompositionGroup& part : *split) {
    Group group{part.name, WeighQuietly(part.name).atoms, 2};
    if (!(group.mass > 0)) return {};
    const long count = StrToL(part.countText);
    if (count > 0) group.choices = static_cast<std::int64_t>(std::min<long>(count, INT64_MAX - 1)) + 1;
    // Multiplicities stop below the first that alone passes the window's upper end.
    double sum = offset;
    const std::int64_t steps = std::min<std::int64_t>(group.choices - 1, static_cast<std::int64_t>(workCap) + 1);
    std::int64_t k = 1;
    for (; k <= steps; ++k) {
      sum += group.mass;
      if (sum > high) {
        group.choices = k;
        break;
      }
    }
    if (press) press->work -= std::min(press->work, static_cast<std::uint64_t>(k - 1));
    groups.push_back(std::move(group));
  }
  return CompositionSearch(std::move(groups), offset, peak, tolerance, showIsotopes, workCap, press).Run();
}
