#include "platform/controls/list_model.h"

#include <algorithm>
#include <string>

#include "base/cp1252.h"
#include "platform/controls/folded_order.h"

namespace {

// Texts of deleted items kept at least until they take this much room.
constexpr std::size_t kCompactBytes = 64 * 1024;

}  // namespace

bool ListModel::PendingLess::operator()(const Pending& a, const Pending& b) const {
  const int order = FoldedCompare(texts->At(a.address), texts->At(b.address));
  return order != 0 ? order < 0 : a.order < b.order;
}

void ListModel::MergeIn(const std::vector<std::uint32_t>& added) const {
  std::vector<std::uint32_t> starts;
  std::vector<bool> selected;
  std::vector<LPARAM> data;
  starts.reserve(starts_.size() + added.size());
  selected.reserve(starts.capacity());
  if (!data_.empty()) data.reserve(starts.capacity());
  const int current = current_;
  std::size_t old = 0;
  const auto keep_old = [&] {
    if (static_cast<int>(old) == current) current_ = static_cast<int>(starts.size());
    starts.push_back(starts_[old]);
    selected.push_back(selected_[old]);
    if (!data_.empty()) data.push_back(data_[old]);
    ++old;
  };
  for (const std::uint32_t address : added) {
    const std::size_t place = PlaceAfter(texts_.At(address), old);
    while (old < place) keep_old();
    starts.push_back(address);
    selected.push_back(false);
    if (!data_.empty()) data.push_back(0);
  }
  while (old < starts_.size()) keep_old();
  starts_ = std::move(starts);
  selected_ = std::move(selected);
  data_ = std::move(data);
}

std::size_t ListModel::PlaceAfter(const char* text, std::size_t from) const {
  const auto sortsAfter = [this, text](std::uint32_t start) { return !FoldedLess(text, texts_.At(start)); };
  if (in_order_) {
    return static_cast<std::size_t>(std::partition_point(starts_.begin() + static_cast<std::ptrdiff_t>(from),
                                                         starts_.end(), sortsAfter) -
                                    starts_.begin());
  }
  while (from < starts_.size() && sortsAfter(starts_[from])) ++from;
  return from;
}

void ListModel::Flush() const {
  if (pending_.empty()) return;
  std::vector<std::uint32_t> added;
  added.reserve(pending_.size());
  for (const Pending& held : pending_) added.push_back(held.address);
  pending_.clear();
  MergeIn(added);
}

int ListModel::Add(std::string_view text) {
  if (!sorted_) return Insert(-1, text);
  Pending item{0, next_order_++};
  if (!texts_.Append(text, item.address)) return -1;
  // Items in place that sort before or equal to it, and held-back ones before it.
  const char* const added = texts_.At(item.address);
  const auto placed = std::upper_bound(starts_.begin(), starts_.end(), added,
                                       [this](const char* value, std::uint32_t start) {
                                         return FoldedLess(value, texts_.At(start));
                                       });
  const auto index = static_cast<int>((placed - starts_.begin()) + pending_.order_of_key(item));
  pending_.insert(item);
  return index;
}

int ListModel::AddMany(ListTexts texts) {
  Flush();
  std::vector<std::uint32_t> added;
  if (!texts_.Take(std::move(texts), added)) return -1;
  if (!sorted_) {
    starts_.insert(starts_.end(), added.begin(), added.end());
    selected_.resize(starts_.size());
    if (!data_.empty()) data_.resize(starts_.size());
    return Count();
  }
  // Texts that fold alike keep the order they came in, which is the order of their addresses.
  SortFolded(added, texts_);
  if (starts_.empty()) {
    starts_ = std::move(added);
    selected_.assign(starts_.size(), false);
    data_.clear();
  } else {
    MergeIn(added);
  }
  return Count();
}

int ListModel::Insert(int index, std::string_view text) {
  Flush();
  if (index < 0) index = Count();
  if (index > Count()) return -1;
  std::uint32_t address = 0;
  if (!texts_.Append(text, address)) return -1;
  if (sorted_) in_order_ = false;
  starts_.insert(starts_.begin() + index, address);
  selected_.insert(selected_.begin() + index, false);
  if (!data_.empty()) data_.insert(data_.begin() + index, 0);
  if (current_ >= index) ++current_;
  return index;
}

int ListModel::Delete(int index) {
  if (!Valid(index)) return -1;
  Flush();
  const auto i = static_cast<std::size_t>(index);
  deleted_bytes_ += TextAt(starts_[i]).size() + 1;
  starts_.erase(starts_.begin() + index);
  selected_.erase(selected_.begin() + index);
  if (!data_.empty()) data_.erase(data_.begin() + index);
  if (current_ == index) current_ = -1;
  else if (current_ > index) --current_;
  Compact();
  return Count();
}

void ListModel::Compact() {
  if (deleted_bytes_ < kCompactBytes || deleted_bytes_ <= texts_.Bytes() / 2) return;
  ListTexts kept;
  for (std::uint32_t& start : starts_) kept.Append(TextAt(start), start);
  texts_ = std::move(kept);
  deleted_bytes_ = 0;
}

void ListModel::Clear() {
  texts_ = ListTexts();
  starts_ = {};
  selected_ = {};
  data_ = {};
  deleted_bytes_ = 0;
  pending_.clear();
  in_order_ = true;
  current_ = -1;
}

ListItem ListModel::Item(int index) const {
  Flush();
  const auto i = static_cast<std::size_t>(index);
  return {TextAt(starts_[i]), DataAt(i), selected_[i]};
}

void ListModel::SetData(int index, LPARAM data) {
  Flush();
  if (data_.empty()) {
    if (data == 0) return;
    data_.resize(starts_.size());
  }
  data_[static_cast<std::size_t>(index)] = data;
}

int ListModel::Current() const {
  Flush();
  return current_;
}

void ListModel::Select(int index) {
  Flush();
  if (current_ >= 0) selected_[static_cast<std::size_t>(current_)] = false;
  current_ = Valid(index) ? index : -1;
  if (current_ >= 0) selected_[static_cast<std::size_t>(current_)] = true;
}

bool ListModel::IsSelected(int index) const {
  if (!Valid(index)) return false;
  Flush();
  return selected_[static_cast<std::size_t>(index)];
}

void ListModel::SetSelected(int index, bool selected) {
  if (!Valid(index)) return;
  Flush();
  selected_[static_cast<std::size_t>(index)] = selected;
}

void ListModel::SetAllSelected(bool selected) {
  Flush();
  selected_.assign(selected_.size(), selected);
}

int ListModel::SelectedCount() const {
  Flush();
  return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

std::vector<int> ListModel::SelectedItems() const {
  Flush();
  std::vector<int> selected;
  for (std::size_t i = 0; i < selected_.size(); ++i) {
    if (selected_[i]) selected.push_back(static_cast<int>(i));
  }
  return selected;
}

int ListModel::Find(int start, std::string_view text, bool exact) const {
  Flush();
  const int count = Count();
  if (count == 0) return -1;
  const int first = (start < 0 || start >= count) ? 0 : start + 1;
  if (sorted_ && in_order_ && text.find('\0') == std::string_view::npos) {
    // The first match from `first` on, wrapping round to the run's first.
    const auto [begin, end] = MatchingRun(text, exact);
    if (begin == end) return -1;
    return first > begin && first < end ? first : begin;
  }
  for (int step = 0; step < count; ++step) {
    const int index = (first + step) % count;
    const std::string_view item = TextAt(starts_[static_cast<std::size_t>(index)]);
    if (exact ? EqualsIgnoreCase1252(item, text) : StartsWithIgnoreCase1252(item, text)) return index;
  }
  return -1;
}

std::pair<int, int> ListModel::MatchingRun(std::string_view text, bool exact) const {
  const std::string wanted(text);
  const auto order = [&](std::uint32_t start) {
    return exact ? FoldedCompare(texts_.At(start), wanted.c_str()) : FoldedPrefixCompare(texts_.At(start), wanted);
  };
  const auto begin = std::partition_point(starts_.begin(), starts_.end(), [&](std::uint32_t s) { return order(s) < 0; });
  const auto end = std::partition_point(begin, starts_.end(), [&](std::uint32_t s) { return order(s) == 0; });
  return {static_cast<int>(begin - starts_.begin()), static_cast<int>(end - starts_.begin())};
}
