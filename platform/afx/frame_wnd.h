// CFrameWnd: a top-level window holding one pane (the child with id AFX_IDW_PANE_FIRST) that fills its client
// area. Commands go to the pane, then the frame, then the application. The frame deletes itself after its window
// is destroyed; destroying the application's main window ends the message loop.
#pragma once

#include "platform/afx/wnd.h"

constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;

struct CCreateContext {
  void* m_pNewViewClass = nullptr;
  void* m_pCurrentDoc = nullptr;
  void* m_pNewDocTemplate = nullptr;
  void* m_pLastView = nullptr;
  void* m_pCurrentFrame = nullptr;
};

class CFrameWnd : public CWnd {
 public:
  static const RECT rectDefault;

  using CWnd::Create;  // the child-window form stays callable
  // `menu_name` is loaded through the menu code; the frame goes on without a menu when it cannot be loaded.
  virtual BOOL Create(const char* class_name, const char* window_name, DWORD style = WS_OVERLAPPEDWINDOW,
                      const RECT& rect = rectDefault, CWnd* parent = nullptr, const char* menu_name = nullptr,
                      DWORD ex_style = 0, CCreateContext* context = nullptr);

  // The pane: the view set by SetActiveView, else the attached child with id AFX_IDW_PANE_FIRST.
  CWnd* GetActiveView() const;
  void SetActiveView(CWnd* view) { m_pViewActive = view; }
  // Fits the pane to the client area.
  virtual void RecalcLayout(BOOL notify = TRUE);

  BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) override;
  void PostNcDestroy() override;

 protected:
  int OnCreate(LPCREATESTRUCT create);
  void OnSetFocus(CWnd* old_focus);
  void OnActivate(UINT state, CWnd* other, BOOL minimized);
  void OnSize(UINT type, int width, int height);
  void OnNcDestroy();

  CWnd* m_pViewActive = nullptr;

  DECLARE_MESSAGE_MAP()
};
