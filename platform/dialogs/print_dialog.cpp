/*
 * Implements PrintDlg in one of two ways. An installed answerer decides without any window.
 * Otherwise the printers are listed and a modal dialog offers "Save as PDF" as combo item 0, then
 * each printer, where item i is printers[i-1]. The dialog procedure keeps the PrintDialogRun
 * pointer in DWLP_USER from WM_INITDIALOG on. OK runs ReadChoice, which checks the fields into
 * run.chosen and only then ends the dialog. Afterwards a destination DC is made when PD_RETURNDC
 * asks for one, and Deliver copies the DC and the copy count into the caller's PRINTDLG.
 */
#include "platform/dialogs/print_dialog.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "base/cp1252.h"
#include "base/numbers.h"
#include "platform/controls/text_controls.h"
#include "platform/core/api.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/message_box.h"
#include "platform/dialogs/system_texts.h"
#include "platform/dialogs/print_dialog_destination.h"
#include "platform/dialogs/print_dialog_printers.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/recording.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTemplate = "PRINTDIALOG";
constexpr const char* kSaveAsPdf = "Save as PDF";
constexpr const char* kDefaultPdfName = "trebin.pdf";
constexpr const char* kFolderNotFile = "\nThis names a folder, not a file.\nType the name of the PDF file.";
constexpr const char* kServerSilent =
    "The print server did not answer, so no printer can be chosen.\nThe document can still be saved as PDF.";
constexpr int kDestinationCombo = 1136;
constexpr int kFileEdit = 1152;
constexpr int kCopiesEdit = 1154;
// The upper bound that ReadChoice checks, the same 999 the copies message states.
constexpr int kMaxCopies = 999;

// A function-local static, so it exists on first use; it stays empty until SetPrintDialogAnswerer
// installs one.
PrintDialogAnswerer& Answerer() {
  static PrintDialogAnswerer answerer;
  return answerer;
}

struct PrintDialogRun {
  PRINTDLG* pd = nullptr;
  PrinterList printers;
  PrintDestination chosen;
};

// Null before WM_INITDIALOG stores the run, and PrintDialogProc ignores commands while it is null.
PrintDialogRun* RunOf(HWND dialog) { return reinterpret_cast<PrintDialogRun*>(GetWindowLongPtr(dialog, DWLP_USER)); }

std::string DefaultPdfPath() {
  const char* home = std::getenv("HOME");
  // An unset or empty HOME leaves a bare file name, which ReadChoice later makes absolute against
  // the current directory.
  return home && *home ? (fs::path(home) / kDefaultPdfName).string() : std::string(kDefaultPdfName);
}

// Hands the choice to the caller: the DC when asked for, the copies.
void Deliver(PRINTDLG& pd, const PrintDestination& destination, HDC dc) {
  pd.hDC = dc;
  // No printer set-up memory is handed out, which matches GlobalFree doing nothing.
  pd.hDevMode = nullptr;
  pd.hDevNames = nullptr;
  // Three copies chosen gives nCopies 3 without PD_USEDEVMODECOPIES and 1 with it.
  pd.nCopies = static_cast<WORD>((pd.Flags & PD_USEDEVMODECOPIES) ? 1 : destination.copies);
}

HDC RecordingPrinterDC(const std::shared_ptr<DrawingLog>& log) {
  const PageSetup page = A4Page();
  RecordingOptions options;
  // The size in pixels is printable inches times dots per inch on each axis. For example, 8 inches
  // at 300 dots per inch gives 2400.
  options.caps = PrinterCaps(static_cast<int>(page.printableWidthInches * page.dotsPerInchX),
                             static_cast<int>(page.printableHeightInches * page.dotsPerInchY), page.dotsPerInchX,
                             page.dotsPerInchY);
  options.printer = true;
  return CreateRecordingDC(options, log);
}

// CB_GETCURSEL gives 0 for "Save as PDF" and -1 when nothing is selected; both count as saving a
// PDF.
bool SavingPdf(HWND dialog) { return SendDlgItemMessage(dialog, kDestinationCombo, CB_GETCURSEL, 0, 0) <= 0; }

void ShowDestination(HWND dialog) {
  const bool pdf = SavingPdf(dialog);
  EnableWindow(GetDlgItem(dialog, kFileEdit), pdf);
  // Only the field of the chosen destination can be edited.
  EnableWindow(GetDlgItem(dialog, kCopiesEdit), !pdf);
}

bool Complain(HWND dialog, int control, const std::string& text) {
  MessageBox(dialog, text.c_str(), SystemText("Print"), MB_OK | MB_ICONEXCLAMATION);
  HWND edit = GetDlgItem(dialog, control);
  SetFocus(edit);
  // Selects the whole text for retyping. The false return lets ReadChoice return this call
  // directly as its failure.
  SendMessage(edit, EM_SETSEL, 0, -1);
  return false;
}

// Reads and checks the fields into run.chosen; false (after saying why) when something is wrong.
bool ReadChoice(HWND dialog, PrintDialogRun& run) {
  // Reset first so that a failed read leaves nothing of an earlier choice.
  run.chosen = {};
  const auto index = static_cast<int>(SendDlgItemMessage(dialog, kDestinationCombo, CB_GETCURSEL, 0, 0));
  if (index > 0) {
    // Item 0 is Save as PDF, so combo item i is printers[i-1].
    run.chosen.printer = run.printers.printers[static_cast<std::size_t>(index - 1)];
    const std::string copies = GetWindowTextString(GetDlgItem(dialog, kCopiesEdit));
    const std::optional<int> value = ParseInt(copies);
    // Text that ParseInt rejects, or a value outside 1 to 999 such as "0" or "1000", keeps the
    // dialog open.
    if (!value || *value < 1 || *value > kMaxCopies) {
      return Complain(dialog, kCopiesEdit, SystemText("The number of copies must be from 1 to 999."));
    }
    run.chosen.copies = *value;
    return true;
  }
  const std::string typed = GetWindowTextString(GetDlgItem(dialog, kFileEdit));
  if (typed.empty()) return Complain(dialog, kFileEdit, SystemText("Type the name of the PDF file."));
  // The typed text is Windows-1252, so it is converted to UTF-8, made absolute against the current
  // directory and normalised; "a/../b.pdf" becomes the current directory plus "b.pdf".
  const fs::path path = fs::absolute(Cp1252ToUtf8(typed)).lexically_normal();
  std::error_code error;
  // A trailing separator, as in "out/", leaves no filename. The error code is ignored, so a failed
  // check counts as not a folder.
  if (!path.has_filename() || fs::is_directory(path, error)) {
    return Complain(dialog, kFileEdit, typed + SystemText(kFolderNotFile));
  }
  if (!fs::is_directory(path.parent_path(), error)) {
    return Complain(dialog, kFileEdit, typed + SystemText("\nThis folder does not exist."));
  }
  // Answering No keeps the dialog open with no further message.
  if (fs::exists(path, error)) {
    const std::string question = typed + SystemText(" already exists.\nDo you want to replace it?");
    if (MessageBox(dialog, question.c_str(), SystemText("Print"), MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return false;
  }
  run.chosen.pdf_path = path;
  return true;
}

// The combo's first choice: the default printer, else the first printer, else "Save as PDF" (item 0).
int FirstChoice(const PrinterList& list) {
  const auto& printers = list.printers;
  const auto found = std::find(printers.begin(), printers.end(), list.default_printer);
  // The combo index is the position plus 1. A default printer that is not among the listed ones
  // falls back to the first printer.
  if (!list.default_printer.empty() && found != printers.end()) return static_cast<int>(found - printers.begin()) + 1;
  return printers.empty() ? 0 : 1;
}

void InitDialog(HWND dialog, PrintDialogRun& run) {
  ShowSystemDialogTexts(dialog);
  HWND combo = GetDlgItem(dialog, kDestinationCombo);
  // This must be item 0, because SavingPdf and ReadChoice take index 0 as PDF.
  SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(SystemText(kSaveAsPdf)));
  for (const std::string& printer : run.printers.printers) {
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToCp1252(printer).c_str()));
  }
  SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(FirstChoice(run.printers)), 0);
  SetDlgItemText(dialog, kFileEdit, Utf8ToCp1252(DefaultPdfPath()).c_str());
  ShowDestination(dialog);
}

LRESULT PrintDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    // lParam is the PrintDialogRun given to DialogBoxParam. Storing it first lets RunOf find it
    // for every later message.
    SetWindowLongPtr(dialog, DWLP_USER, lParam);
    InitDialog(dialog, *reinterpret_cast<PrintDialogRun*>(lParam));
    return TRUE;
  }
  PrintDialogRun* run = RunOf(dialog);
  if (message != WM_COMMAND || !run) return FALSE;
  switch (LOWORD(wParam)) {
    case IDOK:
      // When a check fails, the dialog stays open; ReadChoice has already told the user why.
      if (ReadChoice(dialog, *run)) EndDialog(dialog, IDOK);
      return TRUE;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
    case kDestinationCombo:
      // Other notifications from the combo are taken and ignored.
      if (HIWORD(wParam) == CBN_SELCHANGE) ShowDestination(dialog);
      return TRUE;
    default: return FALSE;
  }
}

}  // namespace

// No handle is ever allocated, so freeing just returns null.
HGLOBAL GlobalFree(HGLOBAL) { return nullptr; }

void SetPrintDialogAnswerer(PrintDialogAnswerer answerer) { Answerer() = std::move(answerer); }

BOOL PrintDlg(PRINTDLG* pd) {
  if (!pd) return FALSE;
  PrintDialogRun run;
  run.pd = pd;
  if (Answerer()) {
    PrintDialogAnswer answer = Answerer()(*pd);
    // A refusal, or fewer than one copy, is treated like Cancel.
    if (!answer.ok || answer.copies < 1) return FALSE;
    run.chosen = {answer.printer, answer.pdf_path, answer.copies};
    HDC dc = nullptr;
    if (pd->Flags & PD_RETURNDC) {
      // A recording answer gets a recording DC rather than a real destination.
      dc = answer.recording ? RecordingPrinterDC(answer.recording) : CreateDestinationDC(run.chosen);
    }
    // A DC that was asked for but not made fails silently on this path.
    if ((pd->Flags & PD_RETURNDC) && !dc) return FALSE;
    Deliver(*pd, run.chosen, dc);
    return TRUE;
  }
  run.printers = ListPrinters();
  // The box only warns: the dialog still opens, offering just Save as PDF.
  if (!run.printers.answered) {
    MessageBox(pd->hwndOwner, SystemText(kServerSilent), SystemText("Print"), MB_OK | MB_ICONEXCLAMATION);
  }
  const INT_PTR result =
      DialogBoxParam(nullptr, kTemplate, pd->hwndOwner, PrintDialogProc, reinterpret_cast<LPARAM>(&run));
  // Anything but IDOK returns FALSE, including -1 when the dialog could not be created.
  if (result != IDOK) return FALSE;
  HDC dc = nullptr;
  if (pd->Flags & PD_RETURNDC) {
    dc = CreateDestinationDC(run.chosen);
    if (!dc) {
      MessageBox(pd->hwndOwner, SystemText("The printer cannot be used."), SystemText("Print"), MB_OK | MB_ICONEXCLAMATION);
      return FALSE;
    }
  }
  Deliver(*pd, run.chosen, dc);
  return TRUE;
}
