// What a dialog says when it filled a list from a file the readers' limits refused (larger than a data file
// may be, or more lines than a list may hold): a box naming the file and the limit; the list stays empty.
#pragma once

#include <string_view>

#include "platform/afx/wnd.h"

// `reason` is what the list editor's Load returned; nothing is shown for 0 or another reason.
void ShowListReadLimit(const CWnd& dialog, std::string_view fileName, int reason);
