// The spectroscopy dialog: peak lists in, assignment report out, options kept in the settings, a list of saved
// experiments and the buttons that open the reference editors.
#pragma once

#include "chemcore/record_list_editor.h"
#include "reference/spectroscopy_setup.h"

class Cwm_MASSSPDlg : public Cwm_MASSSPBaseDlg {
 public:
  Cwm_MASSSPDlg(const char* name, CWnd* parent);
  int InitUserDialog() override;

 private:
  void CalculateSpectrumAssignments();
  void ToggleCompositionSearch();
  void ToggleIsotopeFormulas();
  void SelectHitPercent(UINT id);
  void RemoveSpectralData();
  void StoreMinimumCount(UINT id);
  void StoreTolerance();
  void StoreFormula();
  void OpenMsEditor();
  void OpenIrEditor();
  void OpenNmrEditor(UINT id);
  void EditExperiments(UINT id);
  void LoadSpectralExperiment();

  RecordListEditor editor_;
  DECLARE_MESSAGE_MAP()
};
