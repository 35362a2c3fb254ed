// Entry points of the thermochemistry tool and its data editor.
#pragma once

class CWnd;

int RunThermochemistryDialog(CWnd* parent);
int RunThermoDataDialog(CWnd* parent);
