// What a list editor needs of the list box that shows the keys: an unsorted list with at most one
// selected entry. Dialogs adapt their list box to it; StringListModel keeps the list in memory.
#pragma once

#include <string>
#include <vector>

class RecordListModel {
 public:
  virtual ~RecordListModel() = default;
  virtual int Count() const = 0;
  virtual std::string Text(int index) const = 0;
  // index == Count() appends.
  virtual void Insert(int index, const std::string& text) = 0;
  virtual void Remove(int index) = 0;
  virtual void Clear() = 0;
  // -1 when nothing is selected.
  virtual int SelectedIndex() const = 0;
  virtual void Select(int index) = 0;
};

class StringListModel : public RecordListModel {
 public:
  int Count() const override { return static_cast<int>(entries_.size()); }
  std::string Text(int index) const override { return entries_.at(static_cast<std::size_t>(index)); }
  void Insert(int index, const std::string& text) override;
  void Remove(int index) override;
  void Clear() override;
  int SelectedIndex() const override { return selected_; }
  void Select(int index) override;

  const std::vector<std::string>& Entries() const { return entries_; }

 private:
  std::vector<std::string> entries_;
  int selected_ = -1;
};
