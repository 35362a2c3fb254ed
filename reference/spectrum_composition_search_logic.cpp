#include "reference/spectrum_composition_search_logic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/numbers.h"
#include "chemcore/formula_parser.h"
#include "chemcore/text_words.h"
#include "reference/spectrum_line_format_logic.h"

namespace {

constexpr float kElectronMassU = 0.000548572f;
constexpr float kLargestMolarMass = 99999992.0f;
constexpr int kMaxCompositionCells = 19;
constexpr std::size_t kGroupNameLength = 16;
constexpr std::size_t kLinesLimit = 944;

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

struct FormulaMass {
  float mass = -1;
  float charge = 0;
  int cells = 0;
};

FormulaMass WeighQuietly(std::string formula) {
  FormulaCounts counts{};
  IsotopeFlags flags{};
  FormulaResultKind kind = 0;
  FormulaMass result;
  float value = 0;
  result.mass = ParseFormula(counts, kParseNormal, formula, flags, 1, 2, kind, result.charge, value);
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

std::uint64_t SaturatingProduct(std::uint64_t a, std::uint64_t b, std::uint64_t limit) {
  if (a == 0 || b == 0) return 0;
  return a > limit / b ? limit : std::min(a * b, limit);
}

struct Group {
  std::string name;
  float mass = 0;
  std::int64_t choices = 0;  // multiplicities 0 .. choices - 1
};

// The combinations are visited in odometer order, but whole blocks of them (the first groups free, the rest
// fixed) are counted without being summed when bounds show that none can fall into the window. The bounds
// carry a margin for the rounding of the single-precision sums, so the lines are those of visiting every
// combination one by one.
class CompositionSearch {
 public:
  CompositionSearch(std::vector<Group> groups, float offset, float peak, float tolerance, bool showIsotopes,
                    std::uint64_t cap)
      : groups_(std::move(groups)), offset_(offset), low_(peak - tolerance), high_(peak + tolerance),
        showIsotopes_(showIsotopes), cap_(cap), counts_(groups_.size(), 0) {
    headMass_.push_back(0);
    blockSize_.push_back(1);
    for (const Group& group : groups_) {
      headMass_.push_back(headMass_.back() + static_cast<double>(group.choices - 1) * group.mass);
      blockSize_.push_back(SaturatingProduct(blockSize_.back(), static_cast<std::uint64_t>(group.choices), cap_ + 1));
    }
  }

  std::string Run() {
    if (groups_.empty()) {
      VisitSingle();
    } else {
      Visit(groups_.size(), 0.0);
    }
    return lines_;
  }

 private:
  double Margin(double magnitude) const {
    return 4.0 * static_cast<double>(groups_.size() + 2) * std::ldexp(1.0, -24) *
               (std::fabs(static_cast<double>(offset_)) + magnitude) +
           1e-30;
  }

  // Groups `level` and above are fixed and weigh `fixed`; the groups below run through all their values.
  void Visit(std::size_t level, double fixed) {
    if (EntirelyBelow(fixed + headMass_[level]) || EntirelyAbove(fixed)) return Skip(blockSize_[level]);
    if (level == 1) return VisitFirstGroup(fixed);
    const std::size_t g = level - 1;
    const double mass = groups_[g].mass;
    const std::int64_t first =
        FirstFailing([&](std::int64_t n) { return EntirelyBelow(fixed + n * mass + headMass_[g]); }, groups_[g]);
    Skip(SaturatingProduct(static_cast<std::uint64_t>(first), blockSize_[g], cap_ + 1));
    for (std::int64_t n = first; n < groups_[g].choices && !ended_; ++n) {
      if (EntirelyAbove(fixed + n * mass)) {
        Skip(SaturatingProduct(static_cast<std::uint64_t>(groups_[g].choices - n), blockSize_[g], cap_ + 1));
        break;
      }
      counts_[g] = n;
      Visit(g, fixed + n * mass);
    }
    counts_[g] = 0;
  }

  // Whether every combination whose groups weigh at most (at least) `mass` in exact arithmetic lies below
  // (above) the window also when summed in single precision.
  bool EntirelyBelow(double mass) const { return offset_ + mass + Margin(mass) <= low_; }
  bool EntirelyAbove(double mass) const { return offset_ + mass - Margin(mass) >= high_; }

  // The first n of 0 .. choices for which `test` (true up to some n, false after) fails.
  template <typename Test>
  static std::int64_t FirstFailing(Test test, const Group& group) {
    std::int64_t lo = 0, hi = group.choices;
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

  void VisitFirstGroup(double fixed) {
    const Group& group = groups_[0];
    const double mass = group.mass;
    const std::int64_t first = FirstFailing([&](std::int64_t n) { return EntirelyBelow(fixed + n * mass); }, group);
    const std::int64_t end = FirstFailing([&](std::int64_t n) { return !EntirelyAbove(fixed + n * mass); }, group);
    for (std::int64_t n = first; n < end; ++n) {
      if (visited_ + static_cast<std::uint64_t>(n) + 1 > cap_) return Truncate();
      counts_[0] = n;
      Check(Sum());
      if (ended_) return;
    }
    counts_[0] = 0;
    Skip(static_cast<std::uint64_t>(group.choices));
  }

  void VisitSingle() {
    if (cap_ == 0) return Truncate();
    visited_ = 1;
    Check(offset_);
  }

  void Skip(std::uint64_t combinations) {
    if (ended_) return;
    if (visited_ + combinations > cap_) return Truncate();
    visited_ += combinations;
  }

  // The combination's mass summed in formula order in single precision; a partial sum that reaches the upper
  // end of the window rejects it (the sum only grows).
  float Sum() const {
    float sum = offset_ + 0.0f;  // -0 becomes 0 as the first group's term would make it
    for (std::size_t i = 0; i < groups_.size() && sum < high_; ++i)
      if (counts_[i] != 0) sum += static_cast<float>(counts_[i]) * groups_[i].mass;
    return sum;
  }

  void Check(float mass) {
    if (!(low_ < mass && mass < high_)) return;
    std::string composition;
    for (std::size_t i = 0; i < groups_.size(); ++i) {
      if (counts_[i] == 0) continue;
      composition += groups_[i].name;
      if (counts_[i] > 1) composition += std::to_string(counts_[i]);
    }
    if (!showIsotopes_) composition = RemoveBracketedParts(composition);
    lines_ += MassColumn(mass) + composition + TabsAfter(composition) + " \n";
    if (lines_.size() > kLinesLimit) Truncate();
  }

  void Truncate() {
    if (ended_) return;
    lines_ += "....... \n";
    ended_ = true;
  }

  std::vector<Group> groups_;
  float offset_, low_, high_;
  bool showIsotopes_;
  std::uint64_t cap_;
  std::vector<std::int64_t> counts_;
  std::vector<double> headMass_;             // [j]: the most that groups 0 .. j-1 can weigh
  std::vector<std::uint64_t> blockSize_;     // [j]: combinations of groups 0 .. j-1, at most cap + 1
  std::uint64_t visited_ = 0;
  std::string lines_;
  bool ended_ = false;
};

}  // namespace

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

std::string SearchSubCompositions(const std::string& formula, float peak, float tolerance, bool showIsotopes,
                                  std::uint64_t workCap) {
  std::string text = formula;
  RemoveBlanks(text);
  const FormulaMass whole = WeighQuietly(text);
  if (!(whole.mass > 0) || whole.mass > kLargestMolarMass || whole.cells > kMaxCompositionCells) return {};
  const auto split = SplitElementGroups(text);
  if (!split) return {};

  const float offset = -whole.charge * kElectronMassU;
  const float high = peak + tolerance;
  std::vector<Group> groups;
  for (const CompositionGroup& part : *split) {
    Group group{part.name, WeighQuietly(part.name).mass, 2};
    if (!(group.mass > 0)) return {};
    const long count = StrToL(part.countText);
    if (count > 0) group.choices = static_cast<std::int64_t>(std::min<long>(count, INT64_MAX - 1)) + 1;
    // Multiplicities stop below the first that alone passes the window's upper end.
    float sum = offset;
    const std::int64_t steps = std::min<std::int64_t>(group.choices - 1, static_cast<std::int64_t>(workCap) + 1);
    for (std::int64_t k = 1; k <= steps; ++k) {
      sum += group.mass;
      if (sum > high) {
        group.choices = k;
        break;
      }
    }
    groups.push_back(std::move(group));
  }
  return CompositionSearch(std::move(groups), offset, peak, tolerance, showIsotopes, workCap).Run();
}
