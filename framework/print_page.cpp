#include "framework/print_page.h"

#include "platform/afx/print_dialog.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/printing.h"

int PrintOnePage(HWND owner, const std::function<void(HDC printer)>& draw) {
  CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                      nullptr);
  PRINTDLG& request = dialog.m_pd;
  request.lStructSize = 66;
  request.hwndOwner = owner;
  request.hDevMode = nullptr;
  request.hDevNames = nullptr;
  request.hDC = nullptr;
  request.Flags |= PD_RETURNDC;
  request.nFromPage = request.nToPage = request.nMinPage = request.nMaxPage = request.nCopies = 0;
  if (dialog.DoModal() != IDOK) return 0;
  HDC printer = request.hDC;
  int printed = 0;
  if (printer && Escape(printer, STARTDOC, 8, "Test-Doc", nullptr) > 0) {
    draw(printer);
    const bool pageEnded = Escape(printer, NEWFRAME, 0, nullptr, nullptr) > 0;
    printed = Escape(printer, ENDDOC, 0, nullptr, nullptr) > 0 && pageEnded ? 1 : 0;
  }
  if (printer) DeleteDC(printer);
  GlobalFree(request.hDevMode);
  GlobalFree(request.hDevNames);
  return printed;
}
