// The dictionary: the words of the language's file in file order; a double-click shows a word's text
// (EditorRecordPick: an entry with a line read in pieces is said, and no save is made from it), and the list
// editing adds, replaces and deletes entries.
#pragma once

#include "chemcore/record_list_editor.h"
#include "framework/generated_dialog.h"
#include "framework/list_record_pick.h"
#include "framework/sim_modal_dlg.h"

inline constexpr ControlSetup kOrdlisteControls[] = {{101, 105, Grey()}};
inline constexpr DialogSetup kOrdlisteSetup{kOrdlisteControls};

class Cwm_ORDLISTEBaseDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  Cwm_ORDLISTEBaseDlg(const char* name, CWnd* parent) : CGeneratedDialog(kOrdlisteSetup, name, parent) {}
};

class Cwm_ORDLISTEDlg : public Cwm_ORDLISTEBaseDlg {
 public:
  Cwm_ORDLISTEDlg(const char* name, CWnd* parent);
  int InitUserDialog() override;

 private:
  void ShowDictionaryEntry();
  void EraseDictionaryFields();
  void EditDictionary(UINT id);

  RecordListEditor editor_;
  EditorRecordPick pick_;
  DECLARE_MESSAGE_MAP()
};
