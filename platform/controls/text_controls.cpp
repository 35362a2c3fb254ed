#include "platform/controls/text_controls.h"

#include <array>
#include <utility>

#include "platform/core/cursor.h"
#include "platform/core/message.h"
#include "platform/core/window_class.h"

namespace {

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

constexpr std::array<std::pair<std::string_view, DWORD>, 28> kStyles = {{
    {"ES_LEFT", ES_LEFT},
    {"ES_CENTER", ES_CENTER},
    {"ES_RIGHT", ES_RIGHT},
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
}};

}  // namespace

void RegisterEditClass() { RegisterControlClass("Edit", DefWindowProc, 0, IDC_IBEAM); }
void RegisterListBoxClass() { RegisterControlClass("ListBox", DefWindowProc, CS_DBLCLKS, IDC_ARROW); }
void RegisterComboBoxClass() { RegisterControlClass("ComboBox", DefWindowProc, CS_DBLCLKS, IDC_ARROW); }
void RegisterScrollBarClass() { RegisterControlClass("ScrollBar", DefWindowProc, CS_DBLCLKS, IDC_ARROW); }

std::optional<DWORD> TextControlStyle(std::string_view name) {
  for (const auto& [style_name, value] : kStyles) {
    if (style_name == name) return value;
  }
  return std::nullopt;
}
