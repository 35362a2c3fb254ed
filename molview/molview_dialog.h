// The 3-D molecule viewer (template MOLVIEW): a PDB file's atoms as filled circles in an orthographic view,
// turned by dragging with the left button and scaled with the size buttons; beside it a pane with the
// per-element statistics or the file's descriptive lines.
#pragma once

#include "framework/service.h"

class Cwm_MOLVIEWBaseDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  Cwm_MOLVIEWBaseDlg(const char* name, CWnd* parent);
};

class Cwm_MOLVIEWDlg : public Cwm_MOLVIEWBaseDlg {
 public:
  using Cwm_MOLVIEWBaseDlg::Cwm_MOLVIEWBaseDlg;
  int InitUserDialog() override;

  void OnPaint();
  void OnActivate(UINT state, CWnd* other, BOOL minimized);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);

 private:
  void LoadMolViewParams();
  void OpenPdbFile();
  void ShowMoleculeTexts();
  void ShowPaneText();
  void RedrawMolecule();
  void ZoomIn();
  void ZoomOut();
  void EnlargeAtoms();
  void ShrinkAtoms();
  void ToggleRotateAsPoint();
  void ShowStatistics();
  void ShowFileInfo();

  bool viewerActive_ = false;
  bool skipNextRotation_ = false;
  bool dragging_ = false;
  CPoint lastPoint_{0, 0};
  CPoint downPoint_{0, 0};

  DECLARE_MESSAGE_MAP()
};
