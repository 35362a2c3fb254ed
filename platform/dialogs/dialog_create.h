// Building a dialog window from a template: the window, its font, its controls and WM_INITDIALOG.
#pragma once

#include <string>

#include "platform/dialogs/dialog_state.h"
#include "platform/resources/dialog_template.h"

struct DialogCreateRequest {
  const DialogTemplate* dialog_template = nullptr;
  HWND parent = nullptr;
  DLGPROC proc = nullptr;
  LPARAM param = 0;
  ModalRun* run = nullptr;  // set for a modal run
  // A client form: a child of `parent` with this style and id instead of the template's style, placed at
  // 0,0 with the template's size as its client size, and no focus given after WM_INITDIALOG.
  bool child = false;
  DWORD child_style = 0;
  UINT child_id = 0;
  // Filled during the creation.
  HFONT font = nullptr;
  DialogBaseUnits base_units;
};

// Null when the window or one of its controls cannot be created. A dialog ended during WM_INITDIALOG is
// returned hidden.
HWND CreateDialogFromTemplate(DialogCreateRequest& request);
// The template of a resource name ("NAME", "#12" or MAKEINTRESOURCE(12)); none when it is missing or broken
// (broken ones are reported on standard error).
std::optional<DialogTemplate> FindDialogTemplate(const char* name);
// Where a popup of that size goes on screen: the template's position from the owner's client origin (from the
// screen with DS_ABSALIGN or without an owner), or centred on the owner (or the screen) with DS_CENTER; kept
// on the screen.
RECT PopupRect(DWORD style, HWND owner, RECT pixels);
// Registers the dialog window class unless it exists.
void RegisterDialogClass();
// Called by the dialog window procedure at WM_NCCREATE: takes over what the request made.
void AdoptDialogCreation(HWND dialog, const CREATESTRUCT& create);
