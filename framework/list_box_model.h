// A dialog's list box as the list that a list editor edits and reloads.
#pragma once

#include <string>

#include "chemcore/record_list_model.h"
#include "platform/types.h"

class ListBoxModel : public RecordListModel {
 public:
  explicit ListBoxModel(HWND listBox) : list_(listBox) {}
  int Count() const override;
  std::string Text(int index) const override;
  void Insert(int index, const std::string& text) override;
  void Remove(int index) override;
  void Clear() override;
  int SelectedIndex() const override;
  // Programmatic: no selection-change notification.
  void Select(int index) override;

 private:
  HWND list_;
};
