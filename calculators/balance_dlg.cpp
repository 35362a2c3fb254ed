#include "calculators/balance_dlg.h"

#include <string>

#include "calculators/balance_logic.h"
#include "chemcore/balancer_report.h"
#include "framework/dialog_fields.h"
#include "framework/list_box_model.h"
#include "framework/list_edit_buttons.h"
#include "framework/list_load.h"
#include "framework/spaced_text.h"
#include "platform/afx/paint_dc.h"
#include "platform/controls/control_messages.h"
#include "settings/settings.h"

namespace {

constexpr int kEquationField = 10006;
constexpr int kBalancedField = 10003;
constexpr int kTableField = 10112;
constexpr int kTableHeader = 103;
constexpr int kEquationList = 10120;
constexpr int kBeforeButton = 10146;
constexpr int kAfterButton = 10149;
constexpr int kReplaceButton = 10179;
constexpr int kDeleteButton = 10145;
constexpr ListEditButtons kEditButtons{kBeforeButton, kAfterButton, kReplaceButton, kDeleteButton};

const std::string kEnglishHeader = "Compund" + std::string(66, ' ') + "Mol" + std::string(30, ' ') + "Mass (g)";

const EnglishText kEnglishTexts[] = {
    {2, "Close"},
    {101, "Unbalanced equation"},
    {102, "Balanced equation"},
    {111, "Unbalanced chemical equations"},
    {100, "Calculate"},
    {110, "Examples:"},
    {kTableHeader, kEnglishHeader.c_str()},
    {115, "Edit list box (add/delete equation)"},
    {112, "Add equation"},
    {kBeforeButton, "Before"},
    {kAfterButton, "After"},
    {kDeleteButton, "Delete"},
    {kReplaceButton, "Replace"},
};

}  // namespace

BEGIN_MESSAGE_MAP(Cwm_BalansereDlg, Cwm_BalansereBaseDlg)
  ON_BN_CLICKED(100, OnBalance)
  ON_CONTROL_RANGE(BN_CLICKED, 104, 109, SetBalanceExample)
  ON_LBN_SELCHANGE(kEquationList, ShowSelectedEquation)
  ON_LBN_DBLCLK(kEquationList, OnBalance)
  ON_LIST_EDIT_BUTTONS(kEditButtons, EditEquationList)
END_MESSAGE_MAP()

Cwm_BalansereDlg::Cwm_BalansereDlg(const char* name, CWnd* parent)
    : Cwm_BalansereBaseDlg(name, parent), editor_(StoredEquationEditorConfig()) {}

int Cwm_BalansereDlg::InitUserDialog() {
  ListBoxModel list(GetDlgItem(kEquationList)->m_hWnd);
  ShowListReadLimit(*this, editor_.ShownFileName(), editor_.Load(list));
  SetEnglishTexts(*this, "BALANCE", kEnglishTexts);
  PlaceTableHeader();
  LimitFieldText(*this, {kEquationField}, static_cast<int>(kStoredEquationLength));
  return 1;
}

// The header's runs of blanks were counted for other widths: they are counted anew so that "Mol" and the
// mass header start over the table's amount and mass columns.
void Cwm_BalansereDlg::PlaceTableHeader() {
  CWnd* table = GetDlgItem(kTableField);
  if (!table) return;
  RECT textArea{};
  table->SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&textArea));
  CPoint origin(textArea.left, 0);
  table->ClientToScreen(&origin);
  ScreenToClient(&origin);
  CClientDC dc(table);
  CFont* previous = dc.SelectObject(table->GetFont());
  const int cell = dc.GetTextExtent("0").cx;
  if (previous) dc.SelectObject(previous);
  const int columns[] = {kSpeciesTableAmountColumn, kSpeciesTableMassColumn};
  RespaceLabel(*this, kTableHeader, [&](std::size_t index, std::string_view, int) -> std::optional<double> {
    if (index == 0 || index > std::size(columns)) return std::nullopt;
    return origin.x + columns[index - 1] * cell;
  });
}

void Cwm_BalansereDlg::OnBalance() {
  WaitCursor wait;
  SetFieldText(*this, kTableField, "");
  const BalanceResult result =
      BalanceTypedEquation(FieldText(*this, kEquationField), BalanceLimitMin, BalanceLimitMid, BalanceLimitMax);
  SetFieldText(*this, kBalancedField, result.equationText);
  SetFieldText(*this, kTableField, result.table);
}

void Cwm_BalansereDlg::SetBalanceExample(UINT id) {
  SetFieldText(*this, kEquationField, std::string(BalanceExample(static_cast<int>(id))));
}

void Cwm_BalansereDlg::ShowSelectedEquation() {
  ShowSelectedListLine(*this, editor_, kEquationList, kEquationField);
}

void Cwm_BalansereDlg::EditEquationList(UINT id) {
  ApplyListEdit(*this, editor_, kEditButtons.OperationOf(id), {FieldText(*this, kEquationField)}, kEquationList,
                kEquationField);
}
