// The printer DC of a print dialog's choice: a PDF file of the user's, or a private scratch PDF that goes to
// a printer at EndDoc and is removed afterwards.
#pragma once

#include <filesystem>
#include <string>

#include "platform/types.h"

struct PrintDestination {
  std::string printer;             // empty: save as PDF
  std::filesystem::path pdf_path;  // for saving
  int copies = 1;
};

// Null when no DC can be made (no scratch folder, say).
HDC CreateDestinationDC(const PrintDestination& destination);
