// Quick edit ("HURTIGREDIGERING"): the phrase list of a category, the text composed of the selected
// phrases, handed to the data-sheet window for the section of the category; phrases are added and deleted
// in the list file. Modeless, one window at a time, owned by the data-sheet window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/generated_dialog.h"
#include "framework/sim_modeless_dlg.h"
#include "reference/chemical_database_setup.h"
#include "reference/quick_edit_logic.h"

inline constexpr ControlSetup kPlakatControls[] = {
    {100, 101, Grey()},   {10063, 10064, Grey()}, {10092, 10096, Grey()}, {10099, 10100, Grey()},
    {10091, 10091, White(&kDbHelv11)}, {10090, 10090, FontOnly(&kDbHelv11)},
};
inline constexpr DialogSetup kPlakatSetup{kPlakatControls};

class Cwm_PLAKATBaseDlg : public CGeneratedDialog<CSimModelessDlg> {
 public:
  Cwm_PLAKATBaseDlg() : CGeneratedDialog(kPlakatSetup) {}
};

class Cwm_PLAKATDlg : public Cwm_PLAKATBaseDlg {
 public:
  int InitUserDialog() override;

 private:
  void LoadList();
  void OnSelectionChanged();
  void OnTransfer();
  void OnShowDataSheet();
  void OnDeletePhrases();
  void OnAddBefore();
  void OnAddAfter();
  void AddPhrase(bool after);
  // The list file of the first checked category button, or null.
  const char* CheckedFile();
  std::vector<std::string> Items() const;
  std::vector<int> SelectedItems() const;
  // The list box shows `edit`'s phrases with its selection, and its message.
  void ShowEdit(const PhraseListEdit& edit);
  void ShowPhrases(const std::vector<std::string>& phrases);

  std::optional<PhraseListFile> phrases_;  // the list of the checked category

  DECLARE_MESSAGE_MAP()
};

extern Cwm_PLAKATDlg* QuickEditWindow;

Cwm_PLAKATDlg* ShowQuickEditDialog(CWnd* owner);
