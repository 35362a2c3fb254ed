// One printed page through the print dialog, as the plots print: the dialog owned by `owner` asks for a
// printer, a document "Test-Doc" is started, `draw` draws the page and the page and document end.
#pragma once

#include <functional>
#include <string>

#include "platform/gdi/printing.h"
#include "platform/types.h"

// 1 when the page was printed; 0 when the user left the dialog without OK, the document could not be
// started (nothing is drawn then) or the printer refused it at the end. A failure after OK is told in a box
// owned by `owner`, with the reason.
int PrintOnePage(HWND owner, const std::function<void(HDC printer)>& draw);

// The text of that box in the program's language: the PDF file (a long path with its middle left out: 28
// bytes, "...", 28 bytes) and why it could not be written, or that the document could not be printed and why
// the printer refused it.
std::string PrintFailureMessage(const PrintFailure& failure);
