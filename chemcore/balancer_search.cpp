#include "chemcore/balancer_search.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "chemcore/element_tables.h"
#include "chemcore/error_texts.h"

namespace {

constexpr ErrorTextCode kErrorNoSolution = 27;
constexpr ErrorTextCode kErrorTooManyGroups = 32;

constexpr double kRatioTolerance = 1e-5;
constexpr double kContinuedFractionLimit = 1.00001;
constexpr int kContinuedFractionRounds = 64;
constexpr float kNetCountTolerance = 1e-5f;
constexpr float kChargeTolerance = 1e-5f;
constexpr double kLargestMultiplier = 2147483647.0;

struct Group {
  std::vector<int> members;
  std::vector<float> ratios;
  std::vector<long long> multipliers;
  std::array<float, kElementCount> net{};  // net atoms, first side positive; 0 where within the tolerance
  float total = 0.0f;
  float electronSum = 0.0f;
  float pivot = 0.0f;
  long long coefficient = 0;
};

float CountOf(const BalanceSpecies& species, int column) {
  for (const ElementCount& element : species.elements)
    if (element.column == column) return element.count;
  return 0.0f;
}

// A species opens a group; an element of it that only one later, unassigned species holds links that species in
// with the ratio of their counts of the element.
std::vector<Group> FormGroups(const std::vector<BalanceSpecies>& species) {
  std::vector<Group> groups;
  std::vector<int> groupOf(species.size(), -1);
  std::array<bool, kElementCount> used{};
  for (std::size_t w = 0; w < species.size(); ++w) {
    if (groupOf[w] >= 0) continue;
    groupOf[w] = static_cast<int>(groups.size());
    Group group;
    group.members.push_back(static_cast<int>(w));
    group.ratios.push_back(1.0f);
    for (const ElementCount& element : species[w].elements) {
      if (used[element.column]) continue;
      used[element.column] = true;
      int holder = -1;
      int holders = 0;
      for (std::size_t s = w + 1; s < species.size(); ++s) {
        if (CountOf(species[s], element.column) == 0.0f) continue;
        holder = static_cast<int>(s);
        ++holders;
      }
      if (holders != 1 || groupOf[holder] >= 0) continue;
      groupOf[holder] = groupOf[w];
      group.members.push_back(holder);
      group.ratios.push_back(element.count / CountOf(species[holder], element.column));
    }
    groups.push_back(std::move(group));
  }
  return groups;
}

// Continued-fraction reduction of a group's ratios to whole multipliers; false when they do not fit a coefficient.
bool ReduceToWholeMultipliers(Group& group) {
  std::vector<float>& ratios = group.ratios;
  for (int round = 0; round < kContinuedFractionRounds; ++round) {
    double factor = 0.0;
    for (const float x : ratios) {
      const double fraction = x - std::floor(static_cast<double>(x));
      if (fraction > x * kRatioTolerance) factor = std::max(factor, 1.0 / fraction);
    }
    if (!(factor > kContinuedFractionLimit)) break;
    for (float& x : ratios) x = static_cast<float>(x * factor);
  }
  for (const float x : ratios) {
    const double whole = std::floor(x + kRatioTolerance);
    if (!(whole >= 1.0 && whole <= kLargestMultiplier)) return false;
    group.multipliers.push_back(static_cast<long long>(whole));
  }
  return true;
}

void SumGroup(Group& group, const std::vector<BalanceSpecies>& species) {
  for (std::size_t m = 0; m < group.members.size(); ++m) {
    const BalanceSpecies& member = species[group.members[m]];
    const float multiplier = static_cast<float>(group.multipliers[m]);
    for (const ElementCount& element : member.elements) {
      if (member.firstSide) {
        group.net[element.column] += multiplier * element.count;
      } else {
        group.net[element.column] -= multiplier * element.count;
      }
    }
    group.electronSum += multiplier * member.electrons;
  }
  for (float& net : group.net) {
    if (std::fabs(net) <= kNetCountTolerance) net = 0.0f;
    group.total += net;
  }
}

void SetPivots(std::vector<Group>& groups) {
  for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
    for (int column = kElementCount - 1; column >= 0; --column) {
      if (group->net[column] == 0.0f) continue;
      for (Group& each : groups) each.pivot = each.net[column];
      return;
    }
  }
}

struct SearchOrder {
  std::vector<int> groupAt;  // group index at each position
  int firstBlock = 0;        // groups of the minority sign, placed from position 0
};

// Groups of one sign from the front, the others from the back; the smallest magnitude of the front block ends
// it, the largest magnitude of the back block stands second to last.
SearchOrder OrderGroups(const std::vector<Group>& groups) {
  const int count = static_cast<int>(groups.size());
  int nonNegative = 0;
  for (const Group& group : groups) nonNegative += group.total >= 0.0f ? 1 : 0;
  const bool frontNonNegative = nonNegative < count - nonNegative;
  SearchOrder order;
  order.groupAt.assign(count, -1);
  int front = 0;
  int back = count - 1;
  for (int g = 0; g < count; ++g) {
    const bool inFront = (groups[g].total >= 0.0f) == frontNonNegative;
    order.groupAt[inFront ? front++ : back--] = g;
  }
  order.firstBlock = front;
  const auto magnitude = [&](int position) { return std::fabs(groups[order.groupAt[position]].total); };
  const int f = order.firstBlock;
  if (f > 1) {
    for (int p = 0; p <= f - 2; ++p)
      if (magnitude(p) < magnitude(f - 1)) std::swap(order.groupAt[p], order.groupAt[f - 1]);
  }
  if (count >= 2) {
    for (int p = f; p <= count - 1; ++p)
      if (p != count - 2 && magnitude(p) > magnitude(count - 2)) std::swap(order.groupAt[p], order.groupAt[count - 2]);
  }
  return order;
}

enum class Trial { kRejected, kPassed, kSkip, kEndRun };

// The odometer over the group coefficients, box by box, with the running sums of TryCoefficients.
class CoefficientSearch {
 public:
  CoefficientSearch(std::vector<Group>& groups, const SearchOrder& order, const std::vector<int>& elementList)
      : groups_(groups), order_(order), elementList_(elementList), count_(static_cast<int>(groups.size())),
        counter_(count_), lower_(count_), upper_(count_) {}

  bool Run(const SearchLimits& limits) {
    long long top;
    long long mid;
    if (limits.high >= 0) {
      top = static_cast<long long>(limits.mid) + 1;
      mid = limits.mid;
    } else {
      top = static_cast<long long>(std::pow(-static_cast<double>(limits.high), 1.0 / count_) + limits.low);
      if (top > -static_cast<long long>(limits.mid)) top = static_cast<long long>(limits.low) - limits.mid;
      mid = top - 1;
    }
    const long long boxes = 1LL << (count_ - 1);
    for (long long box = 0; box <= boxes; ++box) {
      for (int p = 0; p < count_; ++p) {
        const bool high = box < boxes && ((box >> (count_ - 1 - p)) & 1) != 0;
        if (box == boxes) {
          lower_[p] = p == 0 ? mid : limits.low;
          upper_[p] = top;
        } else {
          lower_[p] = high ? mid - 1 : limits.low;
          upper_[p] = high ? top : mid;
        }
      }
      if (SearchBox()) return true;
    }
    return false;
  }

 private:
  bool SearchBox() {
    const int last = count_ - 1;
    counter_ = lower_;
    while (counter_[0] < upper_[0]) {
      for (int p = last; p >= 1; --p) {
        if (counter_[p] < upper_[p]) continue;
        counter_[p] = lower_[p];
        ++counter_[p - 1];
      }
      for (counter_[last] = lower_[last]; counter_[last] < upper_[last]; ++counter_[last]) {
        const Trial trial = TryCoefficients();
        if (trial == Trial::kPassed) return true;
        if (trial == Trial::kSkip) {
          ++counter_[order_.firstBlock];
          for (int p = order_.firstBlock + 1; p < count_; ++p) counter_[p] = lower_[p];
          break;
        }
        if (trial == Trial::kEndRun) {
          counter_[last] = upper_[last];
          break;
        }
      }
    }
    return false;
  }

  const Group& At(int position) const { return groups_[order_.groupAt[position]]; }
  float C(int position) const { return static_cast<float>(counter_[position]); }

  Trial TryCoefficients() {
    const int last = count_ - 1;
    Trial trial = Trial::kRejected;
    float total;
    if (counter_[last] == lower_[last]) {
      partialSum_ = 0.0f;
      for (int p = 0; p < last; ++p) partialSum_ += C(p) * At(p).total;
      total = partialSum_ + C(last) * At(last).total;
      const bool awayFromZero =
          (partialSum_ <= 0.0f && total < partialSum_) || (partialSum_ >= 0.0f && total > partialSum_);
      if (awayFromZero && order_.firstBlock + 1 <= last) trial = Trial::kSkip;
    } else {
      total = partialSum_ + C(last) * At(last).total;
      if ((previousTotal_ >= 0.0f && total < 0.0f) || (previousTotal_ <= 0.0f && total > 0.0f)) trial = Trial::kEndRun;
    }
    if (total != 0.0f) {
      previousTotal_ = total;
      return trial;
    }
    previousTotal_ = 0.0f;
    if (!Balances()) return trial;
    for (int p = 0; p < count_; ++p) groups_[order_.groupAt[p]].coefficient = counter_[p];
    return Trial::kPassed;
  }

  bool Balances() const {
    float pivotSum = 0.0f;
    for (int p = 0; p < count_; ++p) pivotSum += C(p) * At(p).pivot;
    if (pivotSum != 0.0f) return false;
    for (const int column : elementList_) {
      float sum = 0.0f;
      for (int p = 0; p < count_; ++p) sum += C(p) * At(p).net[column];
      if (sum != 0.0f) return false;
    }
    float charge = 0.0f;
    for (int p = 0; p < count_; ++p) charge += C(p) * At(p).electronSum;
    return charge >= -kChargeTolerance && charge <= kChargeTolerance;
  }

  std::vector<Group>& groups_;
  const SearchOrder& order_;
  const std::vector<int>& elementList_;
  int count_;
  std::vector<long long> counter_;
  std::vector<long long> lower_;
  std::vector<long long> upper_;
  float partialSum_ = 0.0f;
  float previousTotal_ = 0.0f;
};

BalanceStatus NoSolution() {
  FormatErrorText(kErrorNoSolution, "");
  return kNoSolution;
}

}  // namespace

BalanceStatus FindCoefficients(EquationSpecies& prepared, int groupCapacity, const SearchLimits& limits) {
  std::vector<Group> groups = FormGroups(prepared.species);
  if (static_cast<int>(groups.size()) > groupCapacity) {
    FormatErrorText(kErrorTooManyGroups, "");
    return kTooManyGroups;
  }
  for (Group& group : groups) {
    if (!ReduceToWholeMultipliers(group)) return NoSolution();
    SumGroup(group, prepared.species);
  }
  SetPivots(groups);

  const SearchOrder order = OrderGroups(groups);
  CoefficientSearch search(groups, order, prepared.elementList);
  search.Run(limits);
  for (const Group& group : groups)
    if (group.coefficient < 1) return NoSolution();
  for (const Group& group : groups)
    for (std::size_t m = 0; m < group.members.size(); ++m)
      prepared.species[group.members[m]].coefficient = group.coefficient * group.multipliers[m];
  return kBalanced;
}
