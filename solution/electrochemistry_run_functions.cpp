/*
 * Runs the electrochemistry tool and its redox data editor as modal dialogs, each opened with its
 * template name and the given parent.
 */
#include "solution/electrochemistry_run_functions.h"

#include "framework/dialog_life.h"
#include "solution/electrochemistry_dlg.h"
#include "solution/redox_data_dlg.h"

int RunElectrochemistryDialog(CWnd* parent) { return RunModalDialog<Cwm_REDOKSDlg>("REDOKS", parent); }
int RunRedoxDataDialog(CWnd* parent) { return RunModalDialog<Cwm_REDOXDATDlg>("REDOXDAT", parent); }
