// The edit, list box, combo box and scroll bar window classes ("Edit", "ListBox", "ComboBox", "ScrollBar").
//
// Each paints through WM_CTLCOLOR to its parent (edit: EDIT, or STATIC when read-only or disabled; list box and
// a combo's list: LISTBOX; scroll bar: SCROLLBAR) and notifies the parent with WM_COMMAND(MAKEWPARAM(id, code),
// handle). A combo box asks its own parent for its parts' colours, passing its own handle.
//
// WM_GETDLGCODE answers (lParam may point to the MSG being looked at):
//   edit: DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL; a multi-line edit adds DLGC_WANTALLKEYS except for
//         Tab without Ctrl, Escape, and Enter without Ctrl when it lacks ES_WANTRETURN (those stay with the dialog);
//   list box: DLGC_WANTARROWS | DLGC_WANTCHARS;
//   combo box (and its edit part, which holds the focus of an editable combo): DLGC_WANTARROWS | DLGC_WANTCHARS,
//         plus DLGC_HASSETSEL for the edit part.
// The focus of an editable combo box sits in its edit part, a grandchild of the dialog: dialog navigation
// should treat it as the combo box (GetParent of the focus, when that is a "ComboBox").
#pragma once

#include <optional>
#include <string_view>

#include "platform/controls/control_messages.h"

// Each registers its class once; later calls do nothing.
void RegisterEditClass();
void RegisterListBoxClass();
void RegisterComboBoxClass();
void RegisterScrollBarClass();

// Values of the ES_, LBS_, CBS_ and SBS_ style names, for dialog templates.
std::optional<DWORD> TextControlStyle(std::string_view name);
