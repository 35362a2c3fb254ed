#include "platform/controls/list_driver_hooks.h"

#include "platform/controls/combo_box_control.h"
#include "platform/controls/list_box_control.h"
#include "platform/driver/inspectors.h"

namespace {

const ListModel* ModelOf(HWND control) {
  if (ListBoxControl* list = ListBoxControl::From(control)) return &list->model();
  if (ComboBoxControl* combo = ComboBoxControl::From(control)) return &ListBoxControl::From(combo->list())->model();
  return nullptr;
}

std::optional<std::vector<std::string>> Items(HWND control) {
  const ListModel* model = ModelOf(control);
  if (!model) return std::nullopt;
  std::vector<std::string> items;
  for (int i = 0; i < model->Count(); ++i) items.emplace_back(model->Item(i).text);
  return items;
}

// `which` finds the item once the control is ready (a combo's drop-down notice may refill its list).
template <typename Which>
bool Pick(HWND control, Which which) {
  if (ListBoxControl* list = ListBoxControl::From(control)) {
    if (GetFocus() != control) SetFocus(control);
    list = ListBoxControl::From(control);
    const int index = list ? which(list->model()) : -1;
    if (index < 0) return false;
    list->ClickItemByUser(index);
    return true;
  }
  ComboBoxControl* combo = ComboBoxControl::From(control);
  return combo && combo->PickByUser([&which](const ListModel& model) { return which(model); });
}

bool SelectIndex(HWND control, int index) {
  return Pick(control, [index](const ListModel& model) { return model.Valid(index) ? index : -1; });
}

bool SelectText(HWND control, std::string_view text) {
  return Pick(control, [text](const ListModel& model) { return model.Find(-1, text, true); });
}

}  // namespace

void InstallListDriverHooks() {
  DriverInspectors inspectors = GetDriverInspectors();
  inspectors.items = &Items;
  inspectors.select_index = &SelectIndex;
  inspectors.select_text = &SelectText;
  SetDriverInspectors(inspectors);
}
