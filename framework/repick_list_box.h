// A single-selection list box whose parent hears LBN_SELCHANGE for every click on an entry, also a click on the
// entry already selected: a list whose pick loads a record loads it again, as the file holds it now.
#pragma once

#include "platform/afx/list_box_wnd.h"

class RepickListBox : public CListBox {
 private:
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnCaptureChanged(CWnd* window);

  int selectedAtPress_ = LB_ERR;  // the entry selected when a single press began; LB_ERR when none is pending
  DECLARE_MESSAGE_MAP()
};
