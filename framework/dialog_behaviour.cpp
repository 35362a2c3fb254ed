#include "framework/dialog_behaviour.h"

#include "base/cp1252.h"
#include "framework/draw_3d.h"
#include "framework/private_message.h"
#include "platform/afx/win_app.h"
#include "platform/gdi/gdi.h"

namespace dialog_behaviour {

namespace {

// The caption of the fallback 3-D buttons; captions are read up to 19 characters.
constexpr const char* k3dButtonCaption = "WMP3DBUTTON";
constexpr int kCaptionBuffer = 20;

}  // namespace

HBRUSH AnswerColorRequest(HBRUSH background, CDC* dc, CWnd* control, UINT kind) {
  if (kind == CTLCOLOR_DLG) {
    if (!background) return nullptr;
    UnrealizeObject(background);
    SelectObject(dc->m_hDC, background);
    return background;
  }
  if (!control) return nullptr;
  return reinterpret_cast<HBRUSH>(
      SendPrivateMessage(control->m_hWnd, kColorRequest, reinterpret_cast<LPARAM>(dc->m_hDC)));
}

void PaintWithNotice(HWND window) {
  if (!GetUpdateRect(window, nullptr, FALSE)) return;
  PAINTSTRUCT paint;
  if (!BeginPaint(window, &paint)) return;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    SendPrivateMessage(child, kPaintNotice, reinterpret_cast<LPARAM>(&paint));
  EndPaint(window, &paint);
}

bool DrawUnattached3dButton(UINT message, LPARAM lParam) {
  if (message != WM_DRAWITEM) return false;
  const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
  if (item->CtlType != ODT_BUTTON) return false;
  char caption[kCaptionBuffer] = "";
  GetWindowText(item->hwndItem, caption, kCaptionBuffer);
  if (!EqualsIgnoreCase1252(caption, k3dButtonCaption)) return false;
  Draw3dButton(item, "", 1);
  return true;
}

BOOL RouteToApplication(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) {
  CWinApp* app = AfxGetApp();
  return app && app->OnCmdMsg(id, code, extra, info);
}

}  // namespace dialog_behaviour
