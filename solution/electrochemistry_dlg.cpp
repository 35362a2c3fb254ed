/*
 * Message handlers of the electrochemistry window. Picking a line in either list fills that list's
 * row and may turn it around. Calculate reads both rows, hands them with the balance flags and the
 * three global limits to CalculateCell, and writes the reaction and potential. The shown potential
 * text and its exact sum are kept in cellSum_, so the Gibbs row can compute from the unrounded
 * value while its field still shows that text. HalfCellReverseFlags and RedoxBalanceFlags are
 * shared settings: they are validated at init, mirrored in the check boxes and flipped by them.
 */
#include "solution/electrochemistry_dlg.h"

#include <string>

#include "chemcore/list_changed_flag.h"
#include "framework/dialog_fields.h"
#include "framework/list_box_model.h"
#include "framework/list_record_pick.h"
#include "platform/controls/button.h"
#include "platform/controls/control_messages.h"
#include "settings/settings.h"
#include "solution/electro_thermo_numbers_logic.h"
#include "solution/electrochemistry_logic.h"
#include "solution/electrochemistry_run_functions.h"
#include "solution/redox_data_logic.h"

namespace {

constexpr int kLeftList = 10120, kRightList = 10283;
constexpr int kReactionField = 10291, kCellPotentialField = 10292;
constexpr int kGibbsField = 10301, kMinusElectronsField = 10298, kGibbsPotentialField = 10299;
constexpr int kMinusGibbsField = 10304, kTemperatureField = 10302, kLnKField = 10303, kKField = 10306;
constexpr int kFirstExampleButton = 10247, kLastExampleButton = 10250;

// The two half-cell rows: equation and E0 fields, Turn button, turn-on-pick check box and its option bit.
struct HalfCellRow {
  int equation, potential, turnButton, turnCheck, optionBit;
};
// Entry 0 belongs to the left list and entry 1 to the right list. Each optionBit is the
// HalfCellReverseFlags bit that init mirrors into the row's check box.
constexpr HalfCellRow kRows[] = {{10284, 10288, 10294, 10296, 1}, {10286, 10289, 10295, 10297, 2}};
constexpr int kBalanceChecks[] = {10308, 10309};  // option bits 1 and 2

// What the examples and Erase empty.
constexpr int kErasedFields[] = {kGibbsField, kMinusElectronsField, kGibbsPotentialField, kMinusGibbsField,
                                 kLnKField,   kKField,              10284,                10286,
                                 10288,       10289,                kCellPotentialField,  kReactionField};

constexpr EnglishText kEnglishTexts[] = {
    {10296, "Turn eq. by selection"}, {10297, "Turn eq. by selection"}, {10307, "Half cell reactions"},
    {10294, "Turn"},                  {10295, "Turn"},                  {10260, "Calculate"},
    {139, "Balance-Options"},         {10308, "Remove mult.species"},   {10311, "Water"},
    {10300, "Calculate-->"},          {10305, "Calculate-->"},          {115, "Examples:"},
    {10310, "Erase text"},            {10293, "Electrochemical data"},  {2, "Close"},
    {119, "cell ="},
};

// Written to the reaction field when a row to turn does not hold exactly one ">".
constexpr char kNotOneArrow[] = "..... > .....";
// Set at each init; Erase leaves the temperature field alone, since it is not in kErasedFields.
constexpr char kStandardTemperature[] = "298.15";

}  // namespace

// The turn buttons and turn check boxes arrive as ID ranges, so their handlers work out the row
// from the ID. A double-click on either list runs Calculate.
BEGIN_MESSAGE_MAP(Cwm_REDOKSDlg, Cwm_REDOKSBaseDlg)
  ON_WM_ACTIVATE()
  ON_BN_CLICKED(10260, OnCalculate)
  ON_LBN_SELCHANGE(kLeftList, PickLeftHalfCell)
  ON_LBN_DBLCLK(kLeftList, OnCalculate)
  ON_LBN_SELCHANGE(kRightList, PickRightHalfCell)
  ON_LBN_DBLCLK(kRightList, OnCalculate)
  ON_CONTROL_RANGE(BN_CLICKED, 10294, 10295, TurnRow)
  ON_CONTROL_RANGE(BN_CLICKED, 10296, 10297, FlipTurnOption)
  ON_CONTROL_RANGE(BN_CLICKED, 10308, 10309, FlipBalanceOption)
  ON_BN_CLICKED(10300, SolveGibbsEnergy)
  ON_BN_CLICKED(10305, SolveEquilibriumConstant)
  ON_CONTROL_RANGE(BN_CLICKED, kFirstExampleButton, kLastExampleButton, SetExample)
  ON_BN_CLICKED(10310, EraseFields)
  ON_BN_CLICKED(10293, OpenRedoxData)
END_MESSAGE_MAP()

Cwm_REDOKSDlg::Cwm_REDOKSDlg(const char* name, CWnd* parent)
    : Cwm_REDOKSBaseDlg(name, parent), redox_(RedoxDataEditorConfig()) {}

int Cwm_REDOKSDlg::InitUserDialog() {
  // Cleared before the lists load here, so the first activation after init does not load them a
  // second time.
  ListChangedFlag = 0;
  halfCellLists_[0].SubclassDlgItem(kLeftList, this);
  halfCellLists_[1].SubclassDlgItem(kRightList, this);
  listReads_.Tell(*this, redox_.ShownFileName(), LoadHalfCellLists());
  SetEnglishTexts(*this, "ELECTROCHEMISTRY", kEnglishTexts);
  // Settings outside 0..3 become 0 before the check boxes mirror them, so such a value starts with
  // every box unchecked.
  HalfCellReverseFlags = ValidOptionFlags(HalfCellReverseFlags);
  RedoxBalanceFlags = ValidOptionFlags(RedoxBalanceFlags);
  for (const HalfCellRow& row : kRows) {
    CheckDlgButton(row.turnCheck, (HalfCellReverseFlags & row.optionBit) ? BST_CHECKED : BST_UNCHECKED);
    LimitFieldText(*this, {row.equation}, static_cast<int>(kHalfCellReadLength));
    LimitFieldText(*this, {row.potential}, static_cast<int>(kCellPotentialReadLength));
  }
  // bit starts at 1 and doubles, so the first balance check mirrors bit 1 and the second mirrors
  // bit 2.
  for (int bit = 1; const int check : kBalanceChecks) {
    CheckDlgButton(check, (RedoxBalanceFlags & bit) ? BST_CHECKED : BST_UNCHECKED);
    bit <<= 1;
  }
  SetFieldText(*this, kTemperatureField, kStandardTemperature);
  LimitFieldText(*this,
                 {kGibbsField, kMinusElectronsField, kGibbsPotentialField, kMinusGibbsField, kTemperatureField,
                  kLnKField},
                 static_cast<int>(kFormulaRowReadLength));
  return 1;
}

void Cwm_REDOKSDlg::OnActivate(UINT state, CWnd* other, BOOL minimized) {
  // Reloads only when the data editor set ListChangedFlag and the left list control still exists;
  // the flag is cleared first so one change triggers one reload.
  if (ListChangedFlag != 0 && ::GetDlgItem(m_hWnd, kLeftList)) {
    ListChangedFlag = 0;
    listReads_.TellAfterMessage(*this, redox_.ShownFileName(), LoadHalfCellLists());
  }
  Cwm_REDOKSBaseDlg::OnActivate(state, other, minimized);
}

int Cwm_REDOKSDlg::LoadHalfCellLists() {
  int reason = 0;
  // Both lists get the same data, and the reason returned is the one from the right list's load.
  for (const int id : {kLeftList, kRightList}) {
    ListBoxModel list(GetDlgItem(id)->m_hWnd);
    reason = redox_.Load(list);
  }
  return reason;
}

void Cwm_REDOKSDlg::OnCalculate() {
  WaitCursor wait;
  const HalfCellRows rows{FieldText(*this, kRows[0].equation), FieldText(*this, kRows[0].potential),
                          FieldText(*this, kRows[1].equation), FieldText(*this, kRows[1].potential)};
  // A double-click also lands here, so the rows are read fresh from the fields each time.
  const CellResult result =
      CalculateCell(rows, {RedoxBalanceFlags, BalanceLimitMin, BalanceLimitMid, BalanceLimitMax});
  SetFieldText(*this, kReactionField, result.reaction);
  // When the reaction text is too long, the potential fields and cellSum_ all keep their old
  // contents and stay in step. After a balancing failure or an illegal potential, the potential is
  // empty, so both fields clear and cellSum_ becomes empty with value 0.
  if (!result.keepPotentialFields) {
    SetFieldText(*this, kCellPotentialField, result.potential);
    SetFieldText(*this, kGibbsPotentialField, result.potential);
    cellSum_ = {result.potential, result.potentialValue};
  }
  // The message comes after the reaction is written, so the balanced reaction stays visible behind
  // the box.
  if (result.illegalNumber) ShowTrebinMessage(*this, IllegalNumberMessage());
}

void Cwm_REDOKSDlg::PickLeftHalfCell() { PickHalfCell(kLeftList, 0); }
void Cwm_REDOKSDlg::PickRightHalfCell() { PickHalfCell(kRightList, 1); }

void Cwm_REDOKSDlg::PickHalfCell(int listId, int row) {
  const auto lines = PickListedRecord(*this, redox_, listId, kRows[row].equation, kRedoxPotentialLine);
  // With no record lines returned, the row keeps what it held.
  if (!lines) return;
  const HalfCell halfCell = HalfCellOfRecord(*lines);
  SetFieldText(*this, kRows[row].equation, halfCell.equation);
  SetFieldText(*this, kRows[row].potential, halfCell.potential);
  // The turn runs after both fields are filled, so the equation and the sign of E0 flip together.
  if (IsDlgButtonChecked(kRows[row].turnCheck) == BST_CHECKED) TurnRowAround(row);
}

// Any ID other than the first turn button is taken as row 1.
void Cwm_REDOKSDlg::TurnRow(UINT id) { TurnRowAround(static_cast<int>(id) == kRows[0].turnButton ? 0 : 1); }

// Nothing is written until both the equation and the potential have turned. A row without exactly
// one ">" reports in the reaction field instead of a box, and a bad potential shows the number
// box; in both cases the row's fields stay as they were.
void Cwm_REDOKSDlg::TurnRowAround(int row) {
  const auto equation = TurnHalfCellEquation(FieldText(*this, kRows[row].equation));
  if (!equation) {
    SetFieldText(*this, kReactionField, kNotOneArrow);
    return;
  }
  const auto potential = TurnHalfCellPotential(FieldText(*this, kRows[row].potential));
  if (!potential) {
    ShowTrebinMessage(*this, IllegalNumberMessage());
    return;
  }
  SetFieldText(*this, kRows[row].equation, *equation);
  SetFieldText(*this, kRows[row].potential, *potential);
}

void Cwm_REDOKSDlg::FlipTurnOption(UINT id) {
  // The left row's check box flips bit 1 and the right row's flips bit 2. Out-of-range flags stay
  // unchanged.
  HalfCellReverseFlags = FlipOptionBit(HalfCellReverseFlags, static_cast<int>(id) == kRows[0].turnCheck ? 1 : 2);
}

void Cwm_REDOKSDlg::FlipBalanceOption(UINT id) {
  RedoxBalanceFlags = FlipOptionBit(RedoxBalanceFlags, static_cast<int>(id) == kBalanceChecks[0] ? 1 : 2);
  // Recalculates at once so the reaction follows the new balancing choice.
  OnCalculate();
}

void Cwm_REDOKSDlg::SolveGibbsEnergy() {
  GibbsRow row{FieldText(*this, kGibbsPotentialField), FieldText(*this, kMinusElectronsField),
               FieldText(*this, kGibbsField)};
  // The stored sum is used only while the E0 field holds exactly the text Calculate wrote; an
  // edited or empty field is read as typed. For example, if the field still shows Calculate's
  // "0.75", the unrounded sum is used.
  const bool showsCellSum = !row.potential.empty() && row.potential == cellSum_.text;
  const FormulaRowResult result = SolveGibbsRow(row, showsCellSum ? std::optional(cellSum_.value) : std::nullopt);
  // Neither failure writes any field.
  if (result != FormulaRowResult::kSolved) {
    ShowTrebinMessage(*this, result == FormulaRowResult::kIllegalNumber ? IllegalNumberMessage()
                                                                        : CalculationErrorMessage());
    return;
  }
  SetFieldText(*this, kGibbsPotentialField, row.potential);
  SetFieldText(*this, kMinusElectronsField, row.minusElectrons);
  SetFieldText(*this, kGibbsField, row.gibbs);
}

void Cwm_REDOKSDlg::SolveEquilibriumConstant() {
  // K is only ever a result: a row refused before it was computed shows none.
  EquilibriumRow row{FieldText(*this, kTemperatureField), FieldText(*this, kMinusGibbsField),
                     FieldText(*this, kLnKField), ""};
  const FormulaRowResult result = SolveEquilibriumRow(row);
  // Written before the result is checked; on a refusal row.k is still the empty string it started
  // with, so the K field clears.
  SetFieldText(*this, kKField, row.k);
  if (result == FormulaRowResult::kIllegalNumber) {
    ShowTrebinMessage(*this, IllegalNumberMessage());
    return;
  }
  SetFieldText(*this, kTemperatureField, row.temperature);
  SetFieldText(*this, kMinusGibbsField, row.minusGibbs);
  SetFieldText(*this, kLnKField, row.lnK);
  // With all three fields given, they and K are rewritten and then the calculation-error box
  // appears.
  if (result == FormulaRowResult::kCalculationError) ShowTrebinMessage(*this, CalculationErrorMessage());
}

void Cwm_REDOKSDlg::SetExample(UINT id) {
  // Erasing first keeps old results and fields that an example leaves blank from staying on
  // screen.
  EraseFields();
  // Buttons 10247 to 10250 map to entries 0 to 3.
  const CellExample& example = kCellExamples[id - kFirstExampleButton];
  SetFieldText(*this, kRows[0].equation, example.equation1);
  SetFieldText(*this, kRows[1].equation, example.equation2);
  SetFieldText(*this, kRows[0].potential, example.potential1);
  SetFieldText(*this, kRows[1].potential, example.potential2);
  SetFieldText(*this, kMinusElectronsField, example.minusElectrons);
}

void Cwm_REDOKSDlg::EraseFields() {
  for (const int id : kErasedFields) SetFieldText(*this, id, "");
}

void Cwm_REDOKSDlg::OpenRedoxData() { RunRedoxDataDialog(this); }
