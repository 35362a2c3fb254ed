// The calculators' entry points: the menu commands and the client form's buttons call these with their window.
#pragma once

class CWnd;
class Cwm_FORMELINFODlg;

int RunBalanceDialog(CWnd* parent);
int RunCalculatorDialog(CWnd* parent);
int RunMolecularCalculatorDialog(CWnd* parent);
int RunFormulaNamesDialog(CWnd* parent);
int RunConvertDialog(CWnd* parent);
int RunGasEquationsDialog(CWnd* parent);
int RunIndicatorsDialog(CWnd* parent);

// Shows and focuses the formula information window, or creates it owned by `parent`; null when it cannot be made.
Cwm_FORMELINFODlg* ShowFormulaInfo(CWnd* parent);
