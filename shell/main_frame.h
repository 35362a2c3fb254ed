// The main window "TREBIN": fixed size, menu 2, the client form as its one pane. The frame keeps a registry
// of panes that windows reach through BLDPrivateMessage (codes 3 and 4).
#pragma once

#include <array>
#include <string>

#include "framework/service.h"

// The window class registered for the main window (at most once per run); empty until then.
extern std::string MainWindowClassName;

class Cwm_MainBaseWnd : public CFrameWnd {
 public:
  // Creates, shows and paints the window; the client form is made during the creation. 0 when the class or
  // the window cannot be made (the latter after message 4005).
  virtual int CreateMainWindow(CWnd* parent);
  // Registers the main window's class unless that was done; 1 when a class name is held.
  virtual int RegisterMainWindowClass();

  BOOL PreCreateWindow(CREATESTRUCT& create) override;
  void PostNcDestroy() override;

 protected:
  int OnCreate(LPCREATESTRUCT create);
  void OnSetFocus(CWnd* old_focus);
  // 3: the pane at the position in the data's low 16 bits; 4: registers PaneRegistration* (others ignored).
  LRESULT OnPrivateMessage(WPARAM code, LPARAM data);

 private:
  CWnd** PaneSlot(UINT position);

  std::array<CWnd*, 5> panes_{};
  // While set, a window destroyed during its creation leaves the object to its creator.
  bool creating_ = false;

  DECLARE_MESSAGE_MAP()
};

class Cwm_MainWnd : public Cwm_MainBaseWnd {};

// A new main frame with its window; null when the window could not be made.
Cwm_MainWnd* CreateMainFrame(CWnd* parent);
