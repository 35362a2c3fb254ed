// What the dialog code keeps per dialog window, from its creation to its WM_NCDESTROY.
#pragma once

#include <string>
#include <vector>

#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_units.h"

// A modal run in progress (it lives on the stack of the run).
struct ModalRun {
  bool ended = false;
  INT_PTR result = 0;
  std::vector<HWND> disabled;  // windows the run disabled, to enable again at the end
};

struct DialogState {
  std::string template_name;
  DialogBaseUnits base_units;
  HFONT font = nullptr;        // the font in use (WM_SETFONT)
  HFONT owned_font = nullptr;  // the template's font, deleted with the dialog
  HBRUSH background = nullptr;  // the template's own background colour, owned
  int default_id = 0;          // 0: no default button
  HWND look_holder = nullptr;  // the push button drawn as the default one
  HWND saved_focus = nullptr;  // restored when the dialog is activated
  bool in_init = false;        // WM_INITDIALOG is being handled
  bool ended = false;          // EndDialog ran
  ModalRun* run = nullptr;
};

DialogState* FindDialogState(HWND dialog);
DialogState& AddDialogState(HWND dialog);
// Frees what the state owns.
void RemoveDialogState(HWND dialog);
