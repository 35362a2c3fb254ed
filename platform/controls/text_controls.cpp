#include "platform/controls/text_controls.h"

#include "platform/controls/combo_box_control.h"
#include "platform/controls/edit_control.h"
#include "platform/controls/list_box_control.h"
#include "platform/controls/list_driver_hooks.h"
#include "platform/controls/scroll_bar_control.h"
#include "platform/core/cursor.h"
#include "platform/core/message.h"
#include "platform/core/style_name.h"
#include "platform/core/window_class.h"

namespace {

// Every program that makes these controls links this file: the driver's hooks are in place before main runs.
[[maybe_unused]] const bool g_driver_hooks_installed = (InstallListDriverHooks(), true);

void RegisterControlClass(const char* name, WNDPROC proc, UINT style, const char* cursor) {
  WNDCLASS info;
  if (GetClassInfo(nullptr, name, &info)) return;
  info.style = style | CS_GLOBALCLASS;
  info.lpfnWndProc = proc;
  info.cbWndExtra = sizeof(LONG_PTR);
  info.hCursor = LoadCursor(nullptr, cursor);
  info.lpszClassName = name;
  RegisterClass(&info);
}

constexpr StyleName kStyles[] = {
    {"ES_LEFT", ES_LEFT},
    {"ES_MULTILINE", ES_MULTILINE},
    {"ES_AUTOVSCROLL", ES_AUTOVSCROLL},
    {"ES_AUTOHSCROLL", ES_AUTOHSCROLL},
    {"ES_NOHIDESEL", ES_NOHIDESEL},
    {"ES_READONLY", ES_READONLY},
    {"ES_WANTRETURN", ES_WANTRETURN},
    {"LBS_NOTIFY", LBS_NOTIFY},
    {"LBS_SORT", LBS_SORT},
    {"LBS_NOREDRAW", LBS_NOREDRAW},
    {"LBS_MULTIPLESEL", LBS_MULTIPLESEL},
    {"LBS_HASSTRINGS", LBS_HASSTRINGS},
    {"LBS_USETABSTOPS", LBS_USETABSTOPS},
    {"LBS_NOINTEGRALHEIGHT", LBS_NOINTEGRALHEIGHT},
    {"LBS_DISABLENOSCROLL", LBS_DISABLENOSCROLL},
    {"LBS_STANDARD", LBS_STANDARD},
    {"CBS_SIMPLE", CBS_SIMPLE},
    {"CBS_DROPDOWN", CBS_DROPDOWN},
    {"CBS_DROPDOWNLIST", CBS_DROPDOWNLIST},
    {"CBS_AUTOHSCROLL", CBS_AUTOHSCROLL},
    {"CBS_SORT", CBS_SORT},
    {"CBS_HASSTRINGS", CBS_HASSTRINGS},
    {"CBS_NOINTEGRALHEIGHT", CBS_NOINTEGRALHEIGHT},
    {"CBS_DISABLENOSCROLL", CBS_DISABLENOSCROLL},
    {"SBS_HORZ", SBS_HORZ},
    {"SBS_VERT", SBS_VERT},
};

}  // namespace

void RegisterEditClass() { RegisterControlClass("Edit", EditWindowProc, 0, IDC_IBEAM); }
void RegisterListBoxClass() { RegisterControlClass("ListBox", ListBoxWindowProc, CS_DBLCLKS, IDC_ARROW); }
void RegisterComboBoxClass() {
  // A combo box is made of an edit and a list.
  RegisterEditClass();
  RegisterListBoxClass();
  RegisterControlClass("ComboBox", ComboBoxWindowProc, CS_DBLCLKS, IDC_ARROW);
}
void RegisterScrollBarClass() { RegisterControlClass("ScrollBar", ScrollBarWindowProc, 0, IDC_ARROW); }

std::optional<DWORD> TextControlStyle(std::string_view name) { return FindStyleName(kStyles, name); }
