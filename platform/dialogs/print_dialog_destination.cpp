/*
 * Makes the DC for a chosen destination. Saving writes the PDF straight to the user's path. A
 * printer gets a PDF in a fresh temporary folder, plus a delivery callback that submits it with lp
 * and then deletes the folder.
 */
#include "platform/dialogs/print_dialog_destination.h"

#include <stdlib.h>

#include <optional>
#include <system_error>

#include "platform/dialogs/print_dialog_printers.h"
#include "platform/gdi/gdi.h"

namespace fs = std::filesystem;

namespace {

// A folder only this user can enter, for the PDF on its way to the printer.
std::optional<fs::path> MakeScratchFolder() {
  std::error_code error;
  std::string pattern = (fs::temp_directory_path(error) / "trebin-print-XXXXXX").string();
  // mkdtemp replaces XXXXXX in place and creates the folder with mode 0700.
  if (error || !mkdtemp(pattern.data())) return std::nullopt;
  return fs::path(pattern);
}

}  // namespace

HDC CreateDestinationDC(const PrintDestination& destination) {
  if (destination.printer.empty()) return CreatePdfDC(destination.pdf_path, A4Page());
  std::optional<fs::path> folder = MakeScratchFolder();
  if (!folder) return nullptr;
  HDC dc = CreatePdfDC(*folder / "document.pdf", A4Page());
  if (!dc) {
    std::error_code ignored;
    // The empty folder is removed so that a failed DC leaves nothing behind.
    fs::remove_all(*folder, ignored);
    return nullptr;
  }
  // The callback runs after this function returns, so it captures the destination and the folder
  // by value. The folder is removed whether or not lp took the file.
  SetPrintDelivery(dc, [dc, destination, folder = *folder](const fs::path& pdf) {
    std::optional<std::string> refusal =
        SubmitToPrinter(destination.printer, destination.copies, PrintDocumentName(dc), pdf);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return refusal;
  });
  return dc;
}
