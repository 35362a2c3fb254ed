/*
 * Runs a one-page print job through the print dialog and builds the text of its failure box in the
 * program's language. PrintOnePage brackets the caller's drawing between the STARTDOC, NEWFRAME
 * and ENDDOC escapes, then frees the returned DC and the dialog's device handles.
 */
#include "framework/print_page.h"

#include "base/shown_path.h"
#include "chemcore/language.h"
#include "chemcore/record_list_messages.h"
#include "platform/afx/print_dialog.h"
#include "platform/dialogs/message_box.h"
#include "platform/gdi/gdi.h"

int PrintOnePage(HWND owner, const std::function<void(HDC printer)>& draw) {
  CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                      nullptr);
  PRINTDLG& request = dialog.m_pd;
  request.lStructSize = 66;
  request.hwndOwner = owner;
  request.hDevMode = nullptr;
  request.hDevNames = nullptr;
  request.hDC = nullptr;
  // The dialog must hand back a DC for the chosen printer; the escapes below draw on it.
  request.Flags |= PD_RETURNDC;
  request.nFromPage = request.nToPage = request.nMinPage = request.nMaxPage = request.nCopies = 0;
  if (dialog.DoModal() != IDOK) return 0;
  HDC printer = request.hDC;
  int printed = 0;
  if (printer && Escape(printer, STARTDOC, 8, "Test-Doc", nullptr) > 0) {
    draw(printer);
    const bool pageEnded = Escape(printer, NEWFRAME, 0, nullptr, nullptr) > 0;
    // ENDDOC is sent even when NEWFRAME failed; a result of 1 needs both to succeed.
    printed = Escape(printer, ENDDOC, 0, nullptr, nullptr) > 0 && pageEnded ? 1 : 0;
  }
  // When OK returned no DC, 0 comes back with no box.
  if (printer && !printed) {
    MessageBox(owner, PrintFailureMessage(PrintFailureOf(printer)).c_str(), "TREBIN", MB_OK);
  }
  if (printer) DeleteDC(printer);
  GlobalFree(request.hDevMode);
  GlobalFree(request.hDevNames);
  return printed;
}

std::string PrintFailureMessage(const PrintFailure& failure) {
  const bool english = LanguageCode == kLanguageEnglish;
  std::string text = english ? "PRINT ERROR\n\n" : "UTSKRIFTSFEIL\n\n";
  // Reason 0 is the printer's failure, with its refusal text appended when there is one; any other
  // reason is the PDF file's error.
  if (failure.reason == 0) {
    text += english ? "The document could not be printed." : "Dokumentet kunne ikke skrives ut.";
    return failure.refusal.empty() ? text : text + "\n\n" + failure.refusal;
  }
  text += english ? "The PDF file could not be written:\n" : "PDF-filen kunne ikke skrives:\n";
  return text + ShownFileSystemPath(failure.pdf.string()) + "\n\n" + FileErrorReason(failure.reason);
}
