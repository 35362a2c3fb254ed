// Entry points of the solubility-product and weak acid/base tools and of their data editors.
#pragma once

class CWnd;

int RunSolubilityProductDialog(CWnd* parent);
int RunWeakAcidBaseDialog(CWnd* parent);
// The editors, run by their tool with the tool as parent.
int RunSolubilityDataDialog(CWnd* parent);
int RunAcidBaseDataDialog(CWnd* parent);
