// The periodic table's entry points: the menu command and the client form's button call the table's run
// function with their window; the table calls the other two with itself.
#pragma once

class CWnd;
class Cwm_EgenskaperDlg;

int RunPeriodicTableDialog(CWnd* parent);

// Shows and focuses the element properties window, refilled for SelectedElement, or creates it owned by
// `parent`; null when it cannot be made.
Cwm_EgenskaperDlg* ShowElementPropertiesDialog(CWnd* parent);

int RunPeriodicGraphDialog(CWnd* parent);
