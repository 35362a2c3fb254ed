// The electrochemistry dialog: two half cells picked from redox.dat or typed, turned, balanced into the cell
// reaction with its potential, and the rows that solve dG = -n F E0 and -dG = R T ln K.
#pragma once

#include <string>

#include "chemcore/record_list_editor.h"
#include "framework/list_load.h"
#include "framework/repick_list_box.h"
#include "solution/electrochemistry_setup.h"

class Cwm_REDOKSDlg : public Cwm_REDOKSBaseDlg {
 public:
  Cwm_REDOKSDlg(const char* name, CWnd* parent);
  int InitUserDialog() override;
  // WM_ACTIVATE, gained or lost: both lists reloaded when the redox data editor rewrote the file.
  void OnActivate(UINT state, CWnd* other, BOOL minimized);

 private:
  void OnCalculate();
  void PickLeftHalfCell();
  void PickRightHalfCell();
  void PickHalfCell(int listId, int row);
  void TurnRow(UINT id);
  void TurnRowAround(int row);
  void FlipTurnOption(UINT id);
  void FlipBalanceOption(UINT id);
  void SolveGibbsEnergy();
  void SolveEquilibriumConstant();
  void SetExample(UINT id);
  void EraseFields();
  void OpenRedoxData();
  // Both lists from the file; why it could not be read (0 when it was).
  int LoadHalfCellLists();

  RecordListEditor redox_;
  RepickListBox halfCellLists_[2];  // a click on the half cell shown reads it again
  ListReadReports listReads_;
  // The cell potential Calculate wrote last and the sum it shows: the Gibbs row computes from the sum while its
  // E0 field holds that text.
  struct CellSum {
    std::string text;
    double value = 0.0;
  } cellSum_;
  DECLARE_MESSAGE_MAP()
};
