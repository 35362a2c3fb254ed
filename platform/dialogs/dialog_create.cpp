/*
 * Turns a dialog template into a live dialog window. CreateDialogFromTemplate resolves the style,
 * makes the template font and base units, and computes the rectangle, then creates the window
 * while g_pending points at the request so that AdoptDialogCreation, called during that creation,
 * can move the request into a new DialogState. It then fits the client area to the template,
 * creates each control with the dialog font, sends WM_INITDIALOG, sets the focus and shows the
 * dialog. Failures are reported on stderr and give a null handle; the dialog state is looked up
 * again after each step that can destroy the dialog.
 */
#include "platform/dialogs/dialog_create.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/controls/button.h"
#include "platform/controls/control_classes.h"
#include "platform/dialogs/dialog_navigation.h"
#include "platform/dialogs/dialog_hooks.h"
#include "platform/dialogs/style_names.h"
#include "platform/gdi/gdi.h"
#include "platform/resources/resource_store.h"

namespace {

// Every program that makes dialogs links this file: its hooks are in place before main runs.
[[maybe_unused]] const bool g_hooks_installed = (InstallDialogHooks(), true);

// The request whose dialog window is being created; its WM_NCCREATE takes it.
DialogCreateRequest* g_pending = nullptr;

// Base style handed to ResolveStyle for every control.
constexpr DWORD kControlBaseStyle = WS_CHILD | WS_VISIBLE;

HFONT CreateTemplateFont(const DialogTemplate& dialog_template) {
  // The template's point size becomes a pixel height through FontHeightForPoints.
  return CreateFont(FontHeightForPoints(dialog_template.pointSize), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                    ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                    dialog_template.faceName.c_str());
}

void Report(const std::string& name, const std::string& problem) {
  std::fprintf(stderr, "dialog %s: %s\n", name.c_str(), problem.c_str());
}

// Grows the window so that its client area has the template's size.
void FitClientArea(HWND dialog, int width, int height) {
  RECT window, client;
  GetWindowRect(dialog, &window);
  GetClientRect(dialog, &client);
  // The client rect starts at 0,0, so its right is the client width: a window 206 wide with a
  // 200-wide client gives extra_x 6, and the window becomes template width plus 6.
  int extra_x = (window.right - window.left) - client.right;
  int extra_y = (window.bottom - window.top) - client.bottom;
  if (extra_x || extra_y) {
    SetWindowPos(dialog, nullptr, 0, 0, width + extra_x, height + extra_y,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

bool CreateControls(HWND dialog, const DialogTemplate& dialog_template, const DialogBaseUnits& units, HFONT font) {
  for (const DialogItemTemplate& item : dialog_template.items) {
    std::string problem;
    std::optional<DWORD> style = ResolveStyle(item.style, kControlBaseStyle, &problem);
    // One bad style string fails the whole dialog.
    if (!style) {
      Report(dialog_template.name, "control " + std::to_string(item.id) + ": " + problem);
      return false;
    }
    RECT rect = DialogRectToPixels(item.x, item.y, item.cx, item.cy, units);
    HWND control = CreateWindowEx(0, item.className.c_str(), item.text.c_str(), *style, rect.left, rect.top,
                                  rect.right - rect.left, rect.bottom - rect.top, dialog,
                                  reinterpret_cast<HMENU>(static_cast<std::intptr_t>(item.id)), nullptr, nullptr);
    if (!control) {
      // Creating a control can destroy the dialog; then the failure is silent.
      if (IsWindow(dialog)) Report(dialog_template.name, "cannot create control " + std::to_string(item.id) + " of class " + item.className);
      return false;
    }
    // Every control gets the same font handle, the one the dialog state owns.
    SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // Looked up again on each pass because creating the control may have destroyed the dialog and
    // its state.
    DialogState* state = FindDialogState(dialog);
    if (!state) return false;
    bool default_button = GetClassNameOf(control) == "Button" && (*style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    // Only the first BS_DEFPUSHBUTTON becomes default_id and look holder; it already has the
    // default style, so no BM_SETSTYLE is needed.
    if (default_button && state->default_id == 0) {
      state->default_id = item.id;
      state->look_holder = control;
    }
  }
  return true;
}

std::string TemplateKey(const char* name) {
  if (!name) return {};
  // Integer names become decimal text: MAKEINTRESOURCE(101) and "#101" both give the key "101".
  if (IS_INTRESOURCE(name)) return std::to_string(reinterpret_cast<std::uintptr_t>(name));
  return name[0] == '#' ? std::string(name + 1) : std::string(name);
}

}  // namespace

RECT PopupRect(DWORD style, HWND owner, RECT pixels) {
  int width = pixels.right - pixels.left;
  int height = pixels.bottom - pixels.top;
  POINT origin{0, 0};
  // Template coordinates are relative to the owner's client origin unless DS_ABSALIGN makes them
  // screen coordinates.
  if (owner && !(style & DS_ABSALIGN)) ClientToScreen(owner, &origin);
  int x = origin.x + pixels.left;
  int y = origin.y + pixels.top;
  // DS_CENTER ignores the template position: on a 640x480 screen with no owner, a 200x100 dialog
  // lands at (220,190).
  if (style & DS_CENTER) {
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (owner) GetWindowRect(owner, &area);
    x = area.left + (area.right - area.left - width) / 2;
    y = area.top + (area.bottom - area.top - height) / 2;
  }
  // Clamps the window onto the screen; one wider than the screen still starts at 0.
  x = std::max(0, std::min(x, GetSystemMetrics(SM_CXSCREEN) - width));
  y = std::max(0, std::min(y, GetSystemMetrics(SM_CYSCREEN) - height));
  return {x, y, x + width, y + height};
}

void AdoptDialogCreation(HWND dialog, const CREATESTRUCT&) {
  // The exchange means only the first creation after g_pending is set adopts the request; with
  // none pending the window gets no dialog state.
  DialogCreateRequest* request = std::exchange(g_pending, nullptr);
  if (!request) return;
  DialogState& state = AddDialogState(dialog);
  state.template_name = request->dialog_template->name;
  state.base_units = request->base_units;
  // The font moves into the state, and the request's copy is nulled so the DeleteObject after
  // CreateWindowEx skips it.
  state.owned_font = std::exchange(request->font, nullptr);
  state.font = state.owned_font;
  state.run = request->run;
  if (request->dialog_template->background) state.background = CreateSolidBrush(*request->dialog_template->background);
  // Set during creation, so messages sent before CreateWindowEx returns already reach the dialog
  // procedure.
  SetWindowLongPtr(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(request->proc));
}

std::optional<DialogTemplate> FindDialogTemplate(const char* name) {
  std::string key = TemplateKey(name);
  // A missing resource gives nullopt silently; only a template that fails to load is reported.
  if (key.empty() || !FindResource(ResourceType::Dialog, key)) return std::nullopt;
  std::string error;
  std::optional<DialogTemplate> found = LoadDialogTemplate(key, &error);
  if (!found) Report(key, error);
  return found;
}

HWND CreateDialogFromTemplate(DialogCreateRequest& request) {
  RegisterDialogClass();
  RegisterStandardControlClasses();
  const DialogTemplate& dialog_template = *request.dialog_template;
  std::string problem;
  std::optional<DWORD> template_style = ResolveStyle(dialog_template.style, 0, &problem);
  if (!template_style) {
    Report(dialog_template.name, problem);
    return nullptr;
  }
  request.font = CreateTemplateFont(dialog_template);
  request.base_units = BaseUnitsForFont(dialog_template.faceName, dialog_template.pointSize, request.font);
  RECT pixels = DialogRectToPixels(dialog_template.x, dialog_template.y, dialog_template.cx, dialog_template.cy,
                                   request.base_units);
  int width = pixels.right - pixels.left;
  int height = pixels.bottom - pixels.top;
  // Child dialogs use the caller's style instead of the template's.
  DWORD style = request.child ? request.child_style : *template_style;
  DWORD ex_style = 0;
  if (style & DS_MODALFRAME) ex_style |= WS_EX_DLGMODALFRAME;
  if (style & DS_SYSMODAL) ex_style |= WS_EX_TOPMOST;
  HWND owner = request.parent ? GetAncestor(request.parent, GA_ROOT) : nullptr;
  // A child dialog sits at the parent's client origin; its id travels in the menu argument.
  RECT rect = request.child ? RECT{0, 0, width, height} : PopupRect(style, owner, pixels);
  HMENU menu = request.child ? reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(request.child_id)) : nullptr;

  // Set only around this CreateWindowEx and cleared right after, whether creation succeeded or
  // not.
  g_pending = &request;
  // WS_VISIBLE is stripped so the dialog stays hidden until its controls and WM_INITDIALOG are
  // done.
  HWND dialog = CreateWindowEx(ex_style, kDialogClassName, dialog_template.caption.c_str(), style & ~WS_VISIBLE,
                               rect.left, rect.top, width, height, request.child ? request.parent : owner, menu,
                               nullptr, nullptr);
  g_pending = nullptr;
  // Deletes the font only when no adoption took it.
  if (request.font) DeleteObject(std::exchange(request.font, nullptr));
  if (!dialog) return nullptr;
  FitClientArea(dialog, width, height);
  DialogState* state = FindDialogState(dialog);
  HFONT font = state ? state->owned_font : nullptr;
  SendMessage(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (!CreateControls(dialog, dialog_template, request.base_units, font)) {
    DestroyWindow(dialog);
    return nullptr;
  }

  state = FindDialogState(dialog);
  if (!state) return nullptr;
  state->in_init = true;
  // wParam carries the first tab-stop control.
  LRESULT focus_answer = SendMessage(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(GetNextDlgTabItem(dialog, nullptr, FALSE)),
                                     request.param);
  state = FindDialogState(dialog);
  if (!state) return nullptr;
  state->in_init = false;
  // EndDialog during WM_INITDIALOG returns the dialog unfocused and hidden.
  if (state->ended) return dialog;
  // A nonzero answer asks for the focus on the first tab landing; child dialogs never take the
  // focus here.
  if (focus_answer && !request.child) {
    if (HWND first = NextTabLanding(dialog, nullptr, false)) FocusDialogControl(first);
  }
  if (!IsWindow(dialog)) return nullptr;
  // Modal runs are shown elsewhere; a child dialog is shown without activation.
  if ((style & WS_VISIBLE) && !request.run) ShowWindow(dialog, request.child ? SW_SHOWNA : SW_SHOWNORMAL);
  return IsWindow(dialog) ? dialog : nullptr;
}
