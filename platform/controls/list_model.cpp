#include "platform/controls/list_model.h"

#include <algorithm>
#include <iterator>

#include "base/cp1252.h"

bool ListTextLess(std::string_view a, std::string_view b) { return CompareIgnoreCase1252(a, b) < 0; }

bool ListModel::PendingLess::operator()(const Pending& a, const Pending& b) const {
  int order = CompareIgnoreCase1252(a.text, b.text);
  return order != 0 ? order < 0 : a.order < b.order;
}

void ListModel::Flush() const {
  if (pending_.empty()) return;
  const int current = current_;
  std::vector<ListItem> merged;
  merged.reserve(items_.size() + pending_.size());
  auto held = pending_.begin();
  for (std::size_t i = 0; i <= items_.size(); ++i) {
    // Held-back items that sort before items_[i] (equal texts stay after the items already in place).
    while (held != pending_.end() && (i == items_.size() || ListTextLess(held->text, items_[i].text))) {
      merged.push_back({held->text, 0, false});
      ++held;
    }
    if (i == items_.size()) break;
    if (static_cast<int>(i) == current) current_ = static_cast<int>(merged.size());
    merged.push_back(std::move(items_[i]));
  }
  items_ = std::move(merged);
  pending_.clear();
}

int ListModel::Add(std::string_view text) {
  if (!sorted_) {
    Flush();
    items_.push_back({std::string(text), 0, false});
    return Count() - 1;
  }
  Pending item{std::string(text), next_order_++};
  // Items in place that sort before or equal to it, and held-back ones before it.
  auto placed = std::upper_bound(items_.begin(), items_.end(), text,
                                 [](std::string_view value, const ListItem& entry) {
                                   return ListTextLess(value, entry.text);
                                 });
  const auto index = static_cast<int>(std::distance(items_.begin(), placed) + pending_.order_of_key(item));
  pending_.insert(std::move(item));
  return index;
}

int ListModel::AddMany(std::vector<std::string> texts) {
  Flush();
  if (!sorted_) {
    for (std::string& text : texts) items_.push_back({std::move(text), 0, false});
    return Count();
  }
  // The folded texts one after another in one buffer; the sort moves only indexes.
  std::vector<std::uint32_t> order(texts.size());
  {
    std::string folded;
    std::vector<std::size_t> starts;
    starts.reserve(texts.size() + 1);
    for (const std::string& text : texts) {
      starts.push_back(folded.size());
      for (const char c : text) folded += ToLower1252(c);
    }
    starts.push_back(folded.size());
    const auto key = [&](std::uint32_t i) {
      return std::string_view(folded).substr(starts[i], starts[i + 1] - starts[i]);
    };
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
    // Byte order of the folded texts is the list's order; equal ones keep the order they came in.
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return key(a) < key(b); });
  }
  std::vector<ListItem> merged;
  merged.reserve(items_.size() + texts.size());
  std::size_t old = 0;
  for (const std::uint32_t index : order) {
    // Items in place that sort before or equal to it stay before it.
    while (old < items_.size() && !ListTextLess(texts[index], items_[old].text)) {
      if (static_cast<int>(old) == current_) current_ = static_cast<int>(merged.size());
      merged.push_back(std::move(items_[old++]));
    }
    merged.push_back({std::move(texts[index]), 0, false});
  }
  for (; old < items_.size(); ++old) {
    if (static_cast<int>(old) == current_) current_ = static_cast<int>(merged.size());
    merged.push_back(std::move(items_[old]));
  }
  items_ = std::move(merged);
  return Count();
}

int ListModel::Insert(int index, std::string_view text) {
  Flush();
  if (index < 0) index = Count();
  if (index > Count()) return -1;
  items_.insert(items_.begin() + index, {std::string(text), 0, false});
  if (current_ >= index) ++current_;
  return index;
}

int ListModel::Delete(int index) {
  if (!Valid(index)) return -1;
  Flush();
  items_.erase(items_.begin() + index);
  if (current_ == index) current_ = -1;
  else if (current_ > index) --current_;
  return Count();
}

void ListModel::Clear() {
  items_.clear();
  pending_.clear();
  current_ = -1;
}

const ListItem& ListModel::Item(int index) const {
  Flush();
  return items_[static_cast<std::size_t>(index)];
}

void ListModel::SetData(int index, LPARAM data) {
  Flush();
  items_[static_cast<std::size_t>(index)].data = data;
}

int ListModel::Current() const {
  Flush();
  return current_;
}

void ListModel::Select(int index) {
  Flush();
  if (current_ >= 0) items_[static_cast<std::size_t>(current_)].selected = false;
  current_ = Valid(index) ? index : -1;
  if (current_ >= 0) items_[static_cast<std::size_t>(current_)].selected = true;
}

bool ListModel::IsSelected(int index) const { return Valid(index) && Item(index).selected; }

void ListModel::SetSelected(int index, bool selected) {
  if (!Valid(index)) return;
  Flush();
  items_[static_cast<std::size_t>(index)].selected = selected;
}

void ListModel::SetAllSelected(bool selected) {
  Flush();
  for (ListItem& item : items_) item.selected = selected;
}

int ListModel::SelectedCount() const {
  Flush();
  return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const ListItem& i) { return i.selected; }));
}

std::vector<int> ListModel::SelectedItems() const {
  Flush();
  std::vector<int> selected;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].selected) selected.push_back(static_cast<int>(i));
  }
  return selected;
}

int ListModel::Find(int start, std::string_view text, bool exact) const {
  Flush();
  const int count = Count();
  if (count == 0) return -1;
  const int first = (start < 0 || start >= count) ? 0 : start + 1;
  for (int step = 0; step < count; ++step) {
    const int index = (first + step) % count;
    const std::string& item = items_[static_cast<std::size_t>(index)].text;
    if (exact ? EqualsIgnoreCase1252(item, text) : StartsWithIgnoreCase1252(item, text)) return index;
  }
  return -1;
}
