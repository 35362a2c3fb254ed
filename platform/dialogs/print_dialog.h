// The print dialog: a modal dialog of ours offering the CUPS printers (`lpstat -e`, the default one chosen at
// the start) and "Save as PDF" with a file name, and the number of copies. A print server that does not answer
// is told in a box before it. On OK it can return a printer DC: it draws into a PDF (cairo) at 300 dots per
// inch, 8 inches wide on A4; for a printer the finished PDF goes to `lp` at EndDoc.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/handles.h"
#include "platform/types.h"

struct DrawingLog;

constexpr DWORD PD_ALLPAGES = 0x00000000;
constexpr DWORD PD_SELECTION = 0x00000001;
constexpr DWORD PD_PAGENUMS = 0x00000002;
constexpr DWORD PD_NOSELECTION = 0x00000004;
constexpr DWORD PD_NOPAGENUMS = 0x00000008;
constexpr DWORD PD_PRINTSETUP = 0x00000040;
constexpr DWORD PD_RETURNDC = 0x00000100;
constexpr DWORD PD_USEDEVMODECOPIES = 0x00040000;
constexpr DWORD PD_HIDEPRINTTOFILE = 0x00100000;

// Memory handles of printer set-ups. The dialog hands none out; freeing a null one succeeds.
using HGLOBAL = void*;
HGLOBAL GlobalFree(HGLOBAL memory);

struct PRINTDLG {
  DWORD lStructSize = sizeof(PRINTDLG);
  HWND hwndOwner = nullptr;
  HGLOBAL hDevMode = nullptr;
  HGLOBAL hDevNames = nullptr;
  HDC hDC = nullptr;  // out, with PD_RETURNDC: the caller deletes it
  DWORD Flags = 0;
  WORD nFromPage = 0;
  WORD nToPage = 0;
  WORD nMinPage = 0;
  WORD nMaxPage = 0;
  WORD nCopies = 0;   // out: 1 with PD_USEDEVMODECOPIES (the printer makes the copies), else the copies
  HINSTANCE hInstance = nullptr;
  LPARAM lCustData = 0;
  void* lpfnPrintHook = nullptr;
  void* lpfnSetupHook = nullptr;
  const char* lpPrintTemplateName = nullptr;
  const char* lpSetupTemplateName = nullptr;
  HGLOBAL hPrintTemplate = nullptr;
  HGLOBAL hSetupTemplate = nullptr;
};

// TRUE on OK; Cancel starts nothing.
BOOL PrintDlg(PRINTDLG* pd);

// Tests and scripts: while set, the dialog is not shown and the answer decides. A recording answer returns a
// recording printer DC (the capabilities of the PDF one) writing into `recording`.
struct PrintDialogAnswer {
  bool ok = false;
  std::string printer;             // empty: Save as PDF
  std::filesystem::path pdf_path;  // Save as PDF
  int copies = 1;
  std::shared_ptr<DrawingLog> recording;
};
using PrintDialogAnswerer = std::function<PrintDialogAnswer(const PRINTDLG&)>;
void SetPrintDialogAnswerer(PrintDialogAnswerer answerer);
