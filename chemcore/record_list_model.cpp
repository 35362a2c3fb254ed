#include "chemcore/record_list_model.h"

void StringListModel::Insert(int index, const std::string& text) {
  entries_.insert(entries_.begin() + index, text);
  if (selected_ >= index) ++selected_;
}

void StringListModel::Remove(int index) {
  entries_.erase(entries_.begin() + index);
  if (selected_ == index) selected_ = -1;
  else if (selected_ > index) --selected_;
}

void StringListModel::Clear() {
  entries_.clear();
  selected_ = -1;
}

void StringListModel::Select(int index) { selected_ = index >= 0 && index < Count() ? index : -1; }
