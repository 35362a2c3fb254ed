// What the three framework bases add to every window built from a dialog template: the window's own
// background brush, colour requests passed on to the controls' wrappers, the paint notice to the children,
// owner-drawn "WMP3DBUTTON" buttons without a wrapper drawn as plain 3-D buttons, and commands that no map of
// the window handles routed on to the application.
#pragma once

#include "platform/afx/dc.h"
#include "platform/afx/wnd.h"
#include "platform/gdi/objects.h"

// The behaviours, for the class templates below.
namespace dialog_behaviour {
// The window's own background (CTLCOLOR_DLG) with `background`, else the control's wrapper's answer; null
// when the class library's default should answer.
HBRUSH AnswerColorRequest(HBRUSH background, CDC* dc, CWnd* control, UINT kind);
// Between BeginPaint and EndPaint, the paint notice to every child in z-order; nothing without an update.
void PaintWithNotice(HWND window);
// WM_DRAWITEM of a "WMP3DBUTTON" button (caption compared without regard to case): drawn, true.
bool DrawUnattached3dButton(UINT message, LPARAM lParam);
// The application's command map, when there is an application.
BOOL RouteToApplication(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info);
}  // namespace dialog_behaviour

template <typename Base>
class CSimDialogBehaviour : public Base {
 public:
  using Base::Base;
  ~CSimDialogBehaviour() override {
    if (brush_owned_ && background_brush_) ::DeleteObject(background_brush_);
  }

  // The brush the window's background is painted with; an owned one is deleted with the object.
  void SetBackgroundBrush(HBRUSH brush, BOOL owned) {
    if (brush_owned_ && background_brush_ && background_brush_ != brush) ::DeleteObject(background_brush_);
    background_brush_ = brush;
    brush_owned_ = owned;
  }
  HBRUSH background_brush() const { return background_brush_; }

  BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override {
    return Base::OnCmdMsg(id, code, extra, info) || dialog_behaviour::RouteToApplication(id, code, extra, info);
  }

  // Derived windows that handle these messages themselves call these.
  HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind) {
    HBRUSH brush = dialog_behaviour::AnswerColorRequest(background_brush_, dc, window, kind);
    return brush ? brush : Base::OnCtlColor(dc, window, kind);
  }
  void OnPaint() { dialog_behaviour::PaintWithNotice(this->m_hWnd); }
  BOOL OnSetCursor(CWnd* window, UINT hit_test, UINT message) { return Base::OnSetCursor(window, hit_test, message); }

 protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (dialog_behaviour::DrawUnattached3dButton(message, lParam)) return 1;
    return Base::DefWindowProc(message, wParam, lParam);
  }

  static const AFX_MSGMAP* GetThisMessageMap() {
    using ThisClass = CSimDialogBehaviour;
    static const AFX_MSGMAP_ENTRY entries[] = {
        ON_WM_CTLCOLOR() ON_WM_PAINT() ON_WM_SETCURSOR() {0, 0, 0, 0, nullptr, nullptr},
    };
    static const AFX_MSGMAP map = {&Base::GetThisMessageMap, entries};
    return &map;
  }
  const AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }

 private:
  HBRUSH background_brush_ = nullptr;
  BOOL brush_owned_ = FALSE;
};
