/*
 * Turns the style names written in dialog templates into values. A name is upper-cased, then
 * looked up first among the window and dialog styles and then among the control-class styles.
 * ResolveStyle folds a list of tokens into one style word. Each token carries a name or a plain
 * number, and is either ORed in or, when negated, cleared.
 */
#include "platform/dialogs/style_names.h"

#include <cctype>
#include <string>

#include "platform/controls/control_classes.h"
#include "platform/core/styles.h"

namespace {

// Combined names such as WS_OVERLAPPEDWINDOW sit next to the single bits, so templates may use
// either.
constexpr StyleName kWindowStyles[] = {
    {"WS_OVERLAPPED", WS_OVERLAPPED}, {"WS_POPUP", WS_POPUP},
    {"WS_CHILD", WS_CHILD},           {"WS_MINIMIZE", WS_MINIMIZE},
    {"WS_VISIBLE", WS_VISIBLE},       {"WS_DISABLED", WS_DISABLED},
    {"WS_CLIPSIBLINGS", WS_CLIPSIBLINGS}, {"WS_CLIPCHILDREN", WS_CLIPCHILDREN},
    {"WS_MAXIMIZE", WS_MAXIMIZE},     {"WS_BORDER", WS_BORDER},
    {"WS_DLGFRAME", WS_DLGFRAME},     {"WS_CAPTION", WS_CAPTION},
    {"WS_VSCROLL", WS_VSCROLL},       {"WS_HSCROLL", WS_HSCROLL},
    {"WS_SYSMENU", WS_SYSMENU},       {"WS_THICKFRAME", WS_THICKFRAME},
    {"WS_GROUP", WS_GROUP},           {"WS_TABSTOP", WS_TABSTOP},
    {"WS_MINIMIZEBOX", WS_MINIMIZEBOX}, {"WS_MAXIMIZEBOX", WS_MAXIMIZEBOX},
    {"WS_OVERLAPPEDWINDOW", WS_OVERLAPPEDWINDOW}, {"WS_POPUPWINDOW", WS_POPUPWINDOW},
    {"DS_ABSALIGN", DS_ABSALIGN},     {"DS_SYSMODAL", DS_SYSMODAL},
    {"DS_LOCALEDIT", DS_LOCALEDIT},   {"DS_SETFONT", DS_SETFONT},
    {"DS_MODALFRAME", DS_MODALFRAME}, {"DS_NOIDLEMSG", DS_NOIDLEMSG},
    {"DS_CENTER", DS_CENTER},
};

}  // namespace

std::optional<DWORD> StyleValue(std::string_view name) {
  std::string key(name);
  // Cast to unsigned char first, because toupper on a negative char value is undefined.
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (auto value = FindStyleName(kWindowStyles, key)) return value;
  return ControlStyleValue(key);
}

std::optional<DWORD> ResolveStyle(const std::vector<StyleToken>& tokens, DWORD base, std::string* error) {
  DWORD style = base;
  for (const StyleToken& token : tokens) {
    // A token without a name uses its numeric value as it stands.
    DWORD value = token.value;
    if (!token.name.empty()) {
      std::optional<DWORD> named = StyleValue(token.name);
      if (!named) {
        if (error) *error = "unknown style " + token.name;
        return std::nullopt;
      }
      value = *named;
    }
    // Tokens apply left to right, so order matters. With base 0, WS_TABSTOP then NOT WS_TABSTOP
    // gives 0, while the reverse order gives WS_TABSTOP.
    style = token.negated ? (style & ~value) : (style | value);
  }
  return style;
}
