// A single-selection list box whose parent hears LBN_SELCHANGE for every click on an entry, also a click on the
// entry already selected: a list whose pick loads a record loads it again, as the file holds it now, and a list
// that opens with an entry highlighted shows it when the user picks it. It takes a look like the other control
// wrappers (a set-up table gives it with Repicking).
#pragma once

#include "framework/sim_control.h"
#include "platform/afx/list_box_wnd.h"

class RepickListBox : public CSimControl<CListBox> {
 private:
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnCaptureChanged(CWnd* window);

  int selectedAtPress_ = LB_ERR;  // the entry selected when a single press began; LB_ERR when none is pending
  DECLARE_MESSAGE_MAP()
};
