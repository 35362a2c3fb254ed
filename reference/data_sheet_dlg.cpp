#include "reference/data_sheet_dlg.h"

#include <algorithm>
#include <iterator>

#include "base/paths.h"
#include "chemcore/record_files.h"
#include "framework/dialog_fields.h"
#include "framework/dialog_life.h"
#include "framework/list_load.h"
#include "platform/controls/control_messages.h"
#include "reference/chemical_database_state.h"
#include "reference/data_sheet_logic.h"
#include "reference/quick_edit_dlg.h"
#include "settings/settings.h"

Cwm_DatabladDlg* RiskSafetyWindow = nullptr;

namespace {

constexpr int kSectionIds[kDataSheetSections] = {10060, 10061, 10062, 10064, 10063,
                                                 10065, 10066, 10067, 10068, 10074};
// The hazard combos in HazardCodes order, their lists, and whether "+" is kept as "x".
struct HazardList {
  int combo;
  const char* file;
  bool plusAsX;
};
constexpr HazardList kHazardLists[] = {
    {10183, "DATS\\datfiles\\fastedit\\fsyhelse.dat", true},
    {10184, "DATS\\datfiles\\fastedit\\fsybrann.dat", true},
    {10253, "DATS\\datfiles\\fastedit\\fsymiljo.dat", false},
};

}  // namespace

BEGIN_MESSAGE_MAP(Cwm_DatabladDlg, Cwm_DatabladBaseDlg)
  ON_WM_ACTIVATE()
  ON_WM_DESTROY()
  ON_BN_CLICKED(10071, OnTemplate)
  ON_BN_CLICKED(10072, OnClearText)
  ON_BN_CLICKED(10088, OnQuickEdit)
  ON_BN_CLICKED(1, OnSyncButton)
  ON_CONTROL_RANGE(CBN_SELCHANGE, 10183, 10253, OnHazardChosen)
  ON_CONTROL_RANGE(EN_CHANGE, 10060, 10074, OnSectionTyped)
END_MESSAGE_MAP()

int Cwm_DatabladDlg::InitUserDialog() {
  for (int id : kSectionIds) SendDlgItemMessage(id, EM_LIMITTEXT, kSectionReadLimit);
  DataSheetSyncState = 2;
  SyncDataSheet();
  for (const HazardList& list : kHazardLists) {
    HWND combo = ::GetDlgItem(m_hWnd, list.combo);
    const std::filesystem::path file = MapDataPath(list.file);
    int error = 0;
    const auto entries = ReadListFileLines(file, kListFileBufferSize, kAllPieces, &error);
    ShowListReadLimit(*this, file.generic_string(), error);
    for (const std::string& entry : entries.value_or(std::vector<std::string>{}))
      ::SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
  }
  DataSheetSyncState = 1;
  SelectHazardCodes();
  return 1;
}

void Cwm_DatabladDlg::SyncDataSheet() {
  if (DataSheetSyncState == 3) StoreNow();
  if (DataSheetSyncState == 2) SetSections(LoadDataSheet(DataSheetBuffer));
}

void Cwm_DatabladDlg::SetSections(const std::array<std::string, 10>& sections) {
  for (int k = 0; k < kDataSheetSections; ++k) SetSection(k, sections[k]);
}

void Cwm_DatabladDlg::SetSection(int index, const std::string& text) {
  SetFieldText(*this, kSectionIds[index], text);
  accepted_[static_cast<std::size_t>(index)] = text;
}

void Cwm_DatabladDlg::OnSectionTyped(UINT id) {
  const auto* found = std::find(std::begin(kSectionIds), std::end(kSectionIds), static_cast<int>(id));
  if (found == std::end(kSectionIds)) return;
  const auto index = static_cast<std::size_t>(found - std::begin(kSectionIds));
  const std::string text = FieldText(*this, static_cast<int>(id));
  if (SectionCanBeStored(text)) {
    accepted_[index] = text;
    return;
  }
  SetFieldText(*this, static_cast<int>(id), accepted_[index]);
  const auto end = static_cast<LPARAM>(accepted_[index].size());
  SendDlgItemMessage(static_cast<int>(id), EM_SETSEL, static_cast<WPARAM>(end), end);
  ShowTrebinMessage(*this, kSheetTooMuchText);
}

StoredDataSheet Cwm_DatabladDlg::StoreNow() {
  DataSheetSections sections;
  for (int k = 0; k < kDataSheetSections; ++k) sections[k] = FieldText(*this, kSectionIds[k]);
  StoredDataSheet stored = StoreDataSheet(sections);
  // A replaced '|' is noted until the save has asked; text that does not fit as long as the sheet holds it.
  DataSheetResultFlags = (DataSheetResultFlags & kSheetBarReplaced) | stored.flags;
  DataSheetBuffer = stored.buffer;
  return stored;
}

void Cwm_DatabladDlg::OnCancel() {
  if (DataSheetSyncState == 1) ShowTrebinMessage(*this, UnstoredSheetTextMessage(StoreNow()));
  Cwm_DatabladBaseDlg::OnCancel();
}

void Cwm_DatabladDlg::OnActivate(UINT state, CWnd* other, BOOL minimized) {
  if (DataSheetSyncState != 2) DataSheetSyncState = 3;
  SyncDataSheet();
  DataSheetSyncState = 1;
  if (QuickEditPending == 1) {
    if (QuickEditCategory >= 0 && QuickEditCategory < kDataSheetSections) {
      const int id = kSectionIds[QuickEditCategory];
      std::string section = FieldText(*this, id).substr(0, 3997);
      if (AppendToSection(section, QuickEditText)) SetSection(QuickEditCategory, section);
    }
    QuickEditPending = 0;
  }
  SelectHazardCodes();
  Cwm_DatabladBaseDlg::OnActivate(state, other, minimized);
}

void Cwm_DatabladDlg::SelectHazardCodes() {
  for (std::size_t i = 0; i < std::size(kHazardLists); ++i) {
    HWND combo = ::GetDlgItem(m_hWnd, kHazardLists[i].combo);
    int chosen = -1;
    const auto count = static_cast<int>(::SendMessage(combo, CB_GETCOUNT, 0, 0));
    for (int item = 0; item < count && chosen < 0; ++item) {
      std::string text(static_cast<std::size_t>(::SendMessage(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(item), 0)) + 1, 0);
      ::SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(text.data()));
      text.resize(text.size() - 1);
      const std::string code = StoredHazardCode(SymbolCode(text), kHazardLists[i].plusAsX);
      if (!code.empty() && code == HazardCodes[i]) chosen = item;
    }
    ::SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
  }
}

void Cwm_DatabladDlg::OnHazardChosen(UINT id) {
  for (std::size_t i = 0; i < std::size(kHazardLists); ++i) {
    if (kHazardLists[i].combo != static_cast<int>(id)) continue;
    HazardCodes[i] = StoredHazardCode(SymbolCode(FieldText(*this, kHazardLists[i].combo)), kHazardLists[i].plusAsX);
  }
}

void Cwm_DatabladDlg::OnTemplate() {
  SetSections(DataSheetTemplate());
  DataSheetSyncState = 3;
  SyncDataSheet();
  DataSheetSyncState = 1;
}

void Cwm_DatabladDlg::OnClearText() {
  SetSections({});
  DataSheetSyncState = 3;
  SyncDataSheet();
  DataSheetSyncState = 1;
}

void Cwm_DatabladDlg::OnQuickEdit() { ShowQuickEditDialog(this); }

void Cwm_DatabladDlg::OnSyncButton() { SyncDataSheet(); }

void Cwm_DatabladDlg::OnDestroy() {
  DataSheetSyncState = 0;
  Cwm_DatabladBaseDlg::OnDestroy();
}

Cwm_DatabladDlg* ShowRiskSafetyDialog(CWnd* owner) {
  return ShowModelessDialog(RiskSafetyWindow, "DATABLAD", owner);
}

void StoreOpenDataSheet() {
  if (!RiskSafetyWindow || !IsWindow(RiskSafetyWindow->m_hWnd)) return;
  DataSheetSyncState = 3;
  RiskSafetyWindow->SyncDataSheet();
  DataSheetSyncState = 1;
}
