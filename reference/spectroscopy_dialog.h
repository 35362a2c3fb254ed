// The spectroscopy dialog: peak lists in, assignment report out, options kept in the settings, a list of saved
// experiments (EditorRecordPick: one with a line read in pieces is said, and no save is made from it) and the
// buttons that open the reference editors.
#pragma once

#include "chemcore/record_list_editor.h"
#include "framework/list_record_pick.h"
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
  EditorRecordPick pick_;
  DECLARE_MESSAGE_MAP()
};
