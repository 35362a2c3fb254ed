// The items of a list box (or a combo box's list) and their selection. A sorted list keeps its items in order
// ignoring case (Windows-1252 letters folded); items added to it are held back in an ordered set and merged in
// at the next read, so filling a list of 100,000 names stays fast while each add still returns the index the
// item will have.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include "platform/types.h"

struct ListItem {
  std::string text;
  LPARAM data = 0;
  bool selected = false;
};

class ListModel {
 public:
  ListModel(bool sorted, bool multiple) : sorted_(sorted), multiple_(multiple) {}

  bool sorted() const { return sorted_; }
  bool multiple() const { return multiple_; }
  int Count() const { return static_cast<int>(items_.size() + pending_.size()); }
  bool Valid(int index) const { return index >= 0 && index < Count(); }

  // In order for a sorted list (after equal texts), else at the end. Returns the index.
  int Add(std::string_view text);
  // Many at once, as one Add each would place them: a sorted list folds each text once, sorts them and merges
  // them in. Returns the count.
  int AddMany(std::vector<std::string> texts);
  // At `index` (-1: the end) whether sorted or not; -1 for an index past the end.
  int Insert(int index, std::string_view text);
  // Returns the count left, -1 for a bad index.
  int Delete(int index);
  void Clear();

  const ListItem& Item(int index) const;
  void SetData(int index, LPARAM data);

  // Single selection: the selected item or -1. Select(-1) clears it.
  int Current() const;
  void Select(int index);
  // Multiple selection.
  bool IsSelected(int index) const;
  void SetSelected(int index, bool selected);
  void SetAllSelected(bool selected);
  int SelectedCount() const;
  std::vector<int> SelectedItems() const;

  // The first item after `start` (-1: from the top), wrapping round to `start` itself, whose text equals
  // `text` (exact) or begins with it, ignoring case; -1 when none does.
  int Find(int start, std::string_view text, bool exact) const;

 private:
  struct Pending {
    std::string text;
    std::uint64_t order;
  };
  struct PendingLess {
    bool operator()(const Pending& a, const Pending& b) const;
  };
  using PendingSet = __gnu_pbds::tree<Pending, __gnu_pbds::null_type, PendingLess, __gnu_pbds::rb_tree_tag,
                                      __gnu_pbds::tree_order_statistics_node_update>;

  // Merges the held-back items into place.
  void Flush() const;

  bool sorted_;
  bool multiple_;
  mutable std::vector<ListItem> items_;
  mutable PendingSet pending_;
  std::uint64_t next_order_ = 0;
  mutable int current_ = -1;  // single selection
};

// Ordering of sorted lists: case folded as Windows-1252, then byte order.
bool ListTextLess(std::string_view a, std::string_view b);
