// The formula combo box of the solubility-product and weak acid/base dialogs: its drop-down list is read
// afresh from line 1 of every record of the dialog's data file each time it drops down.
#pragma once

#include <string_view>

#include "framework/list_load.h"

// Fills the list of combo box `comboId` from `fileName` ("dats\\datfiles\\atomdata\\x.dat"), keeping the text
// typed in it. A file its reader refused leaves the list empty and is said once while the dialog is open.
void RefillRecordKeyCombo(const CWnd& dialog, int comboId, std::string_view fileName, ListReadReports& reports);
