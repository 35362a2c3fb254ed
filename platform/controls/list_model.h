// The items of a list box (or a combo box's list) and their selection. The texts lie in a ListTexts with one
// 32-bit address per item, so a list of a million names costs little more than its text. A sorted list keeps
// its items in order ignoring case (Windows-1252 letters folded); items added to it one by one are held back in
// an ordered set and merged in at the next read, so each add still returns the index the item will have. While
// no item was put in place by Insert, a search of a sorted list finds its matches, which lie together, by halving.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include "platform/controls/list_texts.h"
#include "platform/types.h"

// An item as the list holds it; the text (followed by a NUL) stays valid until the list changes.
struct ListItem {
  std::string_view text;
  LPARAM data = 0;
  bool selected = false;
};

class ListModel {
 public:
  ListModel(bool sorted, bool multiple) : sorted_(sorted), multiple_(multiple) {}
  // The held-back items' order refers to the texts of this model.
  ListModel(const ListModel&) = delete;
  ListModel& operator=(const ListModel&) = delete;

  bool sorted() const { return sorted_; }
  bool multiple() const { return multiple_; }
  int Count() const { return static_cast<int>(starts_.size() + pending_.size()); }
  bool Valid(int index) const { return index >= 0 && index < Count(); }

  // A text is taken up to its first NUL. Adding fails (-1) only when the texts' addresses are used up.
  // In order for a sorted list (after equal texts), else at the end. Returns the index.
  int Add(std::string_view text);
  // Many at once, as one Add each would place them (the texts are taken over whole): a sorted list sorts them
  // once and merges them in. Returns the count.
  int AddMany(ListTexts texts);
  // At `index` (-1: the end) whether sorted or not; -1 for an index past the end.
  int Insert(int index, std::string_view text);
  // Returns the count left, -1 for a bad index.
  int Delete(int index);
  void Clear();

  ListItem Item(int index) const;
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
    std::uint32_t address;
    std::uint64_t order;
  };
  struct PendingLess {
    const ListTexts* texts;
    bool operator()(const Pending& a, const Pending& b) const;
  };
  using PendingSet = __gnu_pbds::tree<Pending, __gnu_pbds::null_type, PendingLess, __gnu_pbds::rb_tree_tag,
                                      __gnu_pbds::tree_order_statistics_node_update>;

  std::string_view TextAt(std::uint32_t address) const { return texts_.At(address); }
  // Merges new items (their starts, in order) into a sorted list: each goes after the items that sort before
  // or equal to it.
  void MergeIn(const std::vector<std::uint32_t>& added) const;
  // The end of the items from `from` on that sort before or equal to `text`.
  std::size_t PlaceAfter(const char* text, std::size_t from) const;
  // The items of a sorted list in order that equal `text` (exact) or begin with it, ignoring case: [first, end).
  std::pair<int, int> MatchingRun(std::string_view text, bool exact) const;
  LPARAM DataAt(std::size_t index) const { return data_.empty() ? 0 : data_[index]; }
  // Merges the held-back items into place.
  void Flush() const;
  // Drops the texts of deleted items once they take more room than the rest.
  void Compact();

  bool sorted_;
  bool multiple_;
  bool in_order_ = true;  // no item of a sorted list put in place by Insert since it was last cleared
  ListTexts texts_;                            // every item's text, and deleted ones until compacted
  mutable std::vector<std::uint32_t> starts_;  // the address of each item's text, in list order
  mutable std::vector<bool> selected_;         // per item
  mutable std::vector<LPARAM> data_;           // per item; empty while every item's data is 0
  std::size_t deleted_bytes_ = 0;              // of texts no item uses
  mutable PendingSet pending_{PendingLess{&texts_}};
  std::uint64_t next_order_ = 0;
  mutable int current_ = -1;  // single selection
};
