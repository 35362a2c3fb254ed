/*
 * Plugs dialog-aware inspectors into the test driver: the top open message box with its buttons
 * paired to their results, the template name a dialog was built from, and a button's check state.
 * InstallDialogHooks reads the current inspector set, replaces those three entries and writes the
 * whole set back, so the other entries stay as they were.
 */
#include "platform/dialogs/dialog_hooks.h"

#include "platform/controls/button_state.h"
#include "platform/dialogs/dialog_state.h"
#include "platform/dialogs/form_hooks.h"
#include "platform/dialogs/message_box.h"
#include "platform/driver/inspectors.h"

namespace {

std::optional<MessageBoxView> TopMessageBox() {
  std::vector<MessageBoxInfo> open = OpenMessageBoxes();
  if (open.empty()) return std::nullopt;
  const MessageBoxInfo& box = open.front();
  MessageBoxView view{box.window, box.caption, box.text, {}};
  // box.results is read at each button's index, so it needs at least as many entries as
  // box.buttons.
  for (std::size_t i = 0; i < box.buttons.size(); ++i) view.buttons.emplace_back(box.buttons[i], box.results[i]);
  return view;
}

std::string TemplateName(HWND window) {
  const DialogState* state = FindDialogState(window);
  return state ? state->template_name : std::string();
}

// -1 when the control is not a Button or is neither a check box nor a radio kind; otherwise the
// BM_GETCHECK answer.
int CheckState(HWND control) {
  if (GetClassNameOf(control) != "Button") return -1;
  DWORD kind = ButtonKind(control);
  bool checkable = IsCheckKind(kind) || IsRadioKind(kind);
  return checkable ? static_cast<int>(SendMessage(control, BM_GETCHECK, 0, 0)) : -1;
}

}  // namespace

void InstallDialogHooks() {
  InstallFormViewHooks();
  DriverInspectors inspectors = GetDriverInspectors();
  inspectors.open_message_box = &TopMessageBox;
  inspectors.template_name = &TemplateName;
  inspectors.check_state = &CheckState;
  SetDriverInspectors(inspectors);
}
