// Printer device contexts: each page is drawn into a PDF file through cairo.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/types.h"

struct PageSetup {
  int dotsPerInchX = 300;
  int dotsPerInchY = 300;
  // Paper in millimetres and the printable width in inches; the drawing origin is the printable area's
  // top-left, centred across the paper.
  double paperWidthMm = 210.0;
  double paperHeightMm = 297.0;
  double printableWidthInches = 8.0;
  double printableHeightInches = 10.5;
};
PageSetup A4Page();
PageSetup LetterPage();

// A printer DC writing `pdfPath` when the document ends. HORZRES = printable width x dpi. Null when the
// setup is unusable.
HDC CreatePdfDC(const std::filesystem::path& pdfPath, const PageSetup& setup);

struct DOCINFO {
  int cbSize = sizeof(DOCINFO);
  const char* lpszDocName = nullptr;
  const char* lpszOutput = nullptr;
};

// Return > 0 on success, <= 0 on failure (never a faked success).
int StartDoc(HDC dc, const DOCINFO* info);
int StartPage(HDC dc);
int EndPage(HDC dc);
// Finishes and writes the PDF.
int EndDoc(HDC dc);
int AbortDoc(HDC dc);

// The old printing escapes: STARTDOC (data: document name), NEWFRAME (ends the page), ENDDOC, ABORTDOC.
constexpr int NEWFRAME = 1;
constexpr int ABORTDOC = 2;
constexpr int STARTDOC = 10;
constexpr int ENDDOC = 11;
int Escape(HDC dc, int escape, int inputSize, const char* input, void* output);

// Hands the finished PDF on (to a printer, say) once EndDoc or the ENDDOC escape has written it. It returns
// nothing when the PDF was taken, else why not (the text told to the user), which makes that call fail.
// FALSE for a DC that is not a PDF printer DC.
using PrintDelivery = std::function<std::optional<std::string>(const std::filesystem::path& pdf)>;
BOOL SetPrintDelivery(HDC dc, PrintDelivery deliver);

// Why the last document of a printer DC failed: the PDF file it was writing and the errno value of the file
// work that failed; reason 0 when that did not fail. A printer that refused the finished file says why in
// `refusal` (Windows-1252, in the program's language).
struct PrintFailure {
  std::filesystem::path pdf;
  int reason = 0;
  std::string refusal;
};
PrintFailure PrintFailureOf(HDC dc);

// The document name given to StartDoc, empty before.
std::string PrintDocumentName(HDC dc);
