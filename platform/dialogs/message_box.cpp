#include "platform/dialogs/message_box.h"

#include <algorithm>

#include "platform/controls/button.h"
#include "platform/controls/static.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_navigation.h"
#include "platform/dialogs/message_box_icons.h"
#include "platform/dialogs/message_box_layout.h"
#include "platform/dialogs/modal_loop.h"

namespace {

constexpr int kTextId = 0xFFFF;

struct OpenBox {
  MessageBoxInfo info;
  UINT flags = 0;
  MessageBoxLayout layout;
};

std::vector<OpenBox*>& Boxes() {
  static std::vector<OpenBox*> boxes;
  return boxes;
}

OpenBox* BoxOf(HWND window) {
  for (OpenBox* box : Boxes()) {
    if (box->info.window == window) return box;
  }
  return nullptr;
}

UINT KnownIcon(UINT flags) {
  UINT icon = flags & MB_ICONMASK;
  bool known = icon == MB_ICONHAND || icon == MB_ICONQUESTION || icon == MB_ICONEXCLAMATION || icon == MB_ICONINFORMATION;
  return known ? icon : 0;
}

HWND AddControl(HWND box, const char* class_name, const std::string& text, DWORD style, const RECT& rect, int id,
                HFONT font) {
  HWND control = CreateWindowEx(0, class_name, text.c_str(), WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                                rect.right - rect.left, rect.bottom - rect.top, box,
                                reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
  if (control) SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

// Sizes the box to its layout, centred on its owner window (or the screen) and kept on the screen.
void PlaceBox(HWND box, SIZE client) {
  RECT window_rect, client_rect;
  GetWindowRect(box, &window_rect);
  GetClientRect(box, &client_rect);
  int width = client.cx + (window_rect.right - window_rect.left) - client_rect.right;
  int height = client.cy + (window_rect.bottom - window_rect.top) - client_rect.bottom;
  RECT rect = PopupRect(DS_CENTER, GetWindow(box, GW_OWNER), {0, 0, width, height});
  SetWindowPos(box, nullptr, rect.left, rect.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void BuildBox(HWND box, OpenBox& data) {
  auto font = reinterpret_cast<HFONT>(SendMessage(box, WM_GETFONT, 0, 0));
  std::vector<MessageBoxButton> buttons = MessageBoxButtons(data.flags);
  data.layout = LayOutMessageBox(data.info.text, data.info.icon != 0, buttons.size(), font);
  PlaceBox(box, data.layout.client);
  AddControl(box, "Static", data.info.text, SS_LEFT | SS_NOPREFIX, data.layout.text, kTextId, font);
  int default_result = MessageBoxDefaultResult(data.flags);
  HWND default_button = nullptr;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    bool is_default = buttons[i].result == default_result;
    DWORD style = WS_TABSTOP | (i == 0 ? WS_GROUP : 0) | (is_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    HWND button = AddControl(box, "Button", buttons[i].label, style, data.layout.buttons[i], buttons[i].result, font);
    if (is_default) default_button = button;
  }
  SendMessage(box, DM_SETDEFID, static_cast<WPARAM>(default_result), 0);
  if (default_button) FocusDialogControl(default_button);
}

LRESULT BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      auto* data = reinterpret_cast<OpenBox*>(lParam);
      data->info.window = box;
      BuildBox(box, *data);
      return FALSE;
    }
    case WM_COMMAND: {
      OpenBox* data = BoxOf(box);
      if (!data || HIWORD(wParam) != BN_CLICKED) return TRUE;
      int id = LOWORD(wParam);
      const std::vector<int>& results = data->info.results;
      if (std::find(results.begin(), results.end(), id) == results.end()) {
        id = id == IDCANCEL ? MessageBoxCancelResult(data->flags) : 0;
      }
      if (id) EndDialog(box, id);
      return TRUE;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(box, &paint);
      if (OpenBox* data = BoxOf(box); data && data->info.icon) {
        DrawMessageBoxIcon(paint.hdc, data->layout.icon.left, data->layout.icon.top, data->info.icon);
      }
      EndPaint(box, &paint);
      return TRUE;
    }
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: return DefWindowProc(box, WM_CTLCOLORMSGBOX, wParam, lParam);
    default: return FALSE;
  }
}

}  // namespace

int MessageBox(HWND owner, const char* text, const char* caption, UINT flags) {
  OpenBox data;
  data.flags = flags;
  data.info.text = text ? text : "";
  data.info.caption = caption ? caption : "Error";
  data.info.icon = KnownIcon(flags);
  for (const MessageBoxButton& button : MessageBoxButtons(flags)) {
    data.info.buttons.push_back(button.label);
    data.info.results.push_back(button.result);
  }

  DialogTemplate box_template;
  box_template.name = "MESSAGEBOX";
  box_template.caption = data.info.caption;
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | ((flags & MB_SYSTEMMODAL) ? DS_SYSMODAL : 0);
  box_template.style = {StyleToken{"", style, false}};
  DialogCreateRequest request;
  request.dialog_template = &box_template;
  request.parent = owner;
  request.proc = &BoxProc;
  request.param = reinterpret_cast<LPARAM>(&data);

  Boxes().push_back(&data);
  INT_PTR result = RunModalDialog(request);
  std::erase(Boxes(), &data);
  return result < 0 ? 0 : static_cast<int>(result);
}

std::vector<MessageBoxInfo> OpenMessageBoxes() {
  std::vector<MessageBoxInfo> open;
  for (auto it = Boxes().rbegin(); it != Boxes().rend(); ++it) {
    if (IsWindow((*it)->info.window)) open.push_back((*it)->info);
  }
  return open;
}

bool PressMessageBoxButton(HWND box, int result) {
  OpenBox* data = BoxOf(box);
  if (!data) return false;
  HWND button = GetDlgItem(box, result);
  if (!button) return false;
  SendMessage(box, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(result), BN_CLICKED), reinterpret_cast<LPARAM>(button));
  return true;
}
