#include "framework/list_box_model.h"

#include "platform/controls/control_messages.h"
#include "platform/core/api.h"

namespace {

WPARAM Index(int index) { return static_cast<WPARAM>(static_cast<std::intptr_t>(index)); }

}  // namespace

int ListBoxModel::Count() const { return static_cast<int>(SendMessage(list_, LB_GETCOUNT, 0, 0)); }

std::string ListBoxModel::Text(int index) const {
  const auto length = SendMessage(list_, LB_GETTEXTLEN, Index(index), 0);
  if (length < 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  SendMessage(list_, LB_GETTEXT, Index(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

void ListBoxModel::Insert(int index, const std::string& text) {
  const int at = index >= Count() ? -1 : index;
  SendMessage(list_, LB_INSERTSTRING, Index(at), reinterpret_cast<LPARAM>(text.c_str()));
}

void ListBoxModel::Remove(int index) { SendMessage(list_, LB_DELETESTRING, Index(index), 0); }

void ListBoxModel::Clear() { SendMessage(list_, LB_RESETCONTENT, 0, 0); }

int ListBoxModel::SelectedIndex() const { return static_cast<int>(SendMessage(list_, LB_GETCURSEL, 0, 0)); }

void ListBoxModel::Select(int index) { SendMessage(list_, LB_SETCURSEL, Index(index), 0); }
