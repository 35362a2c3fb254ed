#include "platform/controls/control_classes.h"

#include "platform/controls/button.h"
#include "platform/controls/static.h"
#include "platform/controls/text_controls.h"
#include "platform/core/style_name.h"

namespace {

constexpr StyleName kStyles[] = {
    {"BS_PUSHBUTTON", BS_PUSHBUTTON},   {"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON},
    {"BS_CHECKBOX", BS_CHECKBOX},       {"BS_AUTOCHECKBOX", BS_AUTOCHECKBOX},
    {"BS_RADIOBUTTON", BS_RADIOBUTTON}, {"BS_3STATE", BS_3STATE},
    {"BS_AUTO3STATE", BS_AUTO3STATE},   {"BS_GROUPBOX", BS_GROUPBOX},
    {"BS_AUTORADIOBUTTON", BS_AUTORADIOBUTTON}, {"BS_OWNERDRAW", BS_OWNERDRAW},
    {"BS_LEFTTEXT", BS_LEFTTEXT},       {"BS_RIGHTBUTTON", BS_RIGHTBUTTON},
    {"BS_TEXT", BS_TEXT},               {"BS_LEFT", BS_LEFT},
    {"BS_RIGHT", BS_RIGHT},             {"BS_CENTER", BS_CENTER},
    {"BS_TOP", BS_TOP},                 {"BS_BOTTOM", BS_BOTTOM},
    {"BS_VCENTER", BS_VCENTER},         {"BS_MULTILINE", BS_MULTILINE},
    {"BS_NOTIFY", BS_NOTIFY},           {"BS_FLAT", BS_FLAT},
    {"SS_LEFT", SS_LEFT},               {"SS_CENTER", SS_CENTER},
    {"SS_RIGHT", SS_RIGHT},             {"SS_BLACKRECT", SS_BLACKRECT},
    {"SS_GRAYRECT", SS_GRAYRECT},       {"SS_WHITERECT", SS_WHITERECT},
    {"SS_BLACKFRAME", SS_BLACKFRAME},   {"SS_GRAYFRAME", SS_GRAYFRAME},
    {"SS_WHITEFRAME", SS_WHITEFRAME},   {"SS_SIMPLE", SS_SIMPLE},
    {"SS_LEFTNOWORDWRAP", SS_LEFTNOWORDWRAP}, {"SS_ETCHEDFRAME", SS_ETCHEDFRAME},
    {"SS_NOPREFIX", SS_NOPREFIX},       {"SS_NOTIFY", SS_NOTIFY},
    {"SS_SUNKEN", SS_SUNKEN},
};

}  // namespace

void RegisterStandardControlClasses() {
  RegisterStaticClass();
  RegisterButtonClass();
  RegisterEditClass();
  RegisterListBoxClass();
  RegisterComboBoxClass();
  RegisterScrollBarClass();
}

std::optional<DWORD> ControlStyleValue(std::string_view name) {
  if (auto value = FindStyleName(kStyles, name)) return value;
  return TextControlStyle(name);
}
