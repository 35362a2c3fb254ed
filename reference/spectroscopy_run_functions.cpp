/*
 * Defines one modal runner for each of the spectroscopy dialog, its reference editors, the
 * dictionary and the qualitative analysis. Each runner calls RunModalDialog with its dialog class
 * and template name. The file also defines SpectrumKind, the global that chooses the NMR editor's
 * file.
 */
#include "reference/spectroscopy_run_functions.h"

#include "framework/dialog_life.h"
#include "reference/dictionary_dialog.h"
#include "reference/qualitative_analysis_dialog.h"
#include "reference/spectroscopy_dialog.h"
#include "reference/spectrum_reference_editors.h"

// Starts at 0; the spectroscopy dialog's data buttons set it just before they open an editor.
std::int32_t SpectrumKind = 0;

int RunSpectroscopyDialog(CWnd* parent) { return RunModalDialog<Cwm_MASSSPDlg>("MASSSP", parent); }
int RunIrDataDialog(CWnd* parent) { return RunModalDialog<Cwm_MASSIRDATDlg>("MASSIRDAT", parent); }
int RunMsDataDialog(CWnd* parent) { return RunModalDialog<Cwm_MASSMSDATDlg>("MASSMSDAT", parent); }
int RunNmrDataDialog(CWnd* parent) { return RunModalDialog<Cwm_MASSNMRDlg>("MASSNMR", parent); }
int RunDictionaryDialog(CWnd* parent) { return RunModalDialog<Cwm_ORDLISTEDlg>("ORDLISTE", parent); }
int RunQualitativeAnalysisDialog(CWnd* parent) { return RunModalDialog<Cwm_UORG1Dlg>("UORG1", parent); }
