#include "solution/solubility_product_dlg.h"

#include <string>

#include "framework/dialog_fields.h"
#include "platform/controls/control_messages.h"
#include "solution/balance_limits_setting.h"
#include "solution/equilibria_run_functions.h"
#include "solution/form_fields.h"
#include "solution/record_key_combo.h"

namespace {

using Form = SolubilityProductForm;

constexpr int kCompound = 10193;
constexpr int kCalculate = 143;
constexpr int kFirstExample = 10247, kLastExample = 10252;
constexpr int kSolubilityData = 100;

// Every field Calculate reads is cleaned (37 characters, blanks removed); names and temperature are shown as read.
constexpr FormField<Form> kFields[] = {
    {kCompound, [](Form& f) -> std::string& { return f.compound; }, true},
    {10196, [](Form& f) -> std::string& { return f.cation; }, true},
    {10197, [](Form& f) -> std::string& { return f.anion; }, true},
    {10215, [](Form& f) -> std::string& { return f.water; }, true},
    {10194, [](Form& f) -> std::string& { return f.englishName; }, false},
    {10195, [](Form& f) -> std::string& { return f.norwegianName; }, false},
    {10199, [](Form& f) -> std::string& { return f.temperature; }, false},
    {10230, [](Form& f) -> std::string& { return f.amounts[0]; }, true},
    {10231, [](Form& f) -> std::string& { return f.amounts[1]; }, true},
    {10232, [](Form& f) -> std::string& { return f.amounts[2]; }, true},
    {10242, [](Form& f) -> std::string& { return f.amounts[3]; }, true},
    {10235, [](Form& f) -> std::string& { return f.masses[0]; }, true},
    {10236, [](Form& f) -> std::string& { return f.masses[1]; }, true},
    {10237, [](Form& f) -> std::string& { return f.masses[2]; }, true},
    {10243, [](Form& f) -> std::string& { return f.masses[3]; }, true},
    {10198, [](Form& f) -> std::string& { return f.ksp; }, true},
    {10200, [](Form& f) -> std::string& { return f.cationConc; }, true},
    {10201, [](Form& f) -> std::string& { return f.anionConc; }, true},
    {10228, [](Form& f) -> std::string& { return f.commonCationConc; }, true},
    {10229, [](Form& f) -> std::string& { return f.commonAnionConc; }, true},
    {10233, [](Form& f) -> std::string& { return f.solvent; }, true},
    {10223, [](Form& f) -> std::string& { return f.cationName; }, false},
    {10224, [](Form& f) -> std::string& { return f.anionName; }, false},
    {10225, [](Form& f) -> std::string& { return f.cationExponent; }, false},
    {10226, [](Form& f) -> std::string& { return f.anionExponent; }, false},
    {10204, [](Form& f) -> std::string& { return f.cationPower; }, false},
    {10205, [](Form& f) -> std::string& { return f.anionPower; }, false},
    {10272, [](Form& f) -> std::string& { return f.resultKsp; }, false},
    {10273, [](Form& f) -> std::string& { return f.resultCation; }, false},
    {10274, [](Form& f) -> std::string& { return f.resultAnion; }, false},
    {10275, [](Form& f) -> std::string& { return f.resultCationExponent; }, false},
    {10276, [](Form& f) -> std::string& { return f.resultAnionExponent; }, false},
};
constexpr int kInputFields[] = {10196, 10197, 10215, 10230, 10235, 10198, 10200, 10201, 10228, 10229, 10233};

struct FocusClearing {
  int id;
  SolubilityNumberField field;
};
constexpr FocusClearing kFocusClearings[] = {
    {10198, SolubilityNumberField::kKsp},          {10200, SolubilityNumberField::kCationConc},
    {10201, SolubilityNumberField::kAnionConc},    {10228, SolubilityNumberField::kCommonCation},
    {10229, SolubilityNumberField::kCommonAnion},  {10230, SolubilityNumberField::kAmount},
    {10235, SolubilityNumberField::kMass},
};

constexpr EnglishText kEnglishTexts[] = {
    {2, "Close"},
    {113, "Name:"},
    {114, "Trivial name etc:"},
    {119, "Equation of dissociation"},
    {110, "Undissociated component"},
    {118, "Formula                                 Cation (+?)      "
          "              Anion (-?)                  crystal water etc."},
    {131, "Additional ion supply (Common Ion Effect)"},
    {143, "Calculate"},
    {150, "Examples:"},
    {149, "Calculated values"},
    {100, "Solubility data"},
    {144, "Mass(g)"},
    {134, "Mass (solvent)"},
};

std::string CleanField(const std::string& text) { return ReadSolubilityField(text); }

}  // namespace

BEGIN_MESSAGE_MAP(Cwm_SOLUPRODDlg, Cwm_SOLUPRODBaseDlg)
  ON_CBN_SELCHANGE(kCompound, LoadSelectedCompound)
  ON_CBN_DROPDOWN(kCompound, RefillCompoundList)
  ON_BN_CLICKED(kCalculate, Calculate)
  ON_CONTROL_RANGE(EN_SETFOCUS, 10198, 10235, ArmClearing)
  ON_CONTROL_RANGE(EN_KILLFOCUS, 10198, 10235, DisarmClearing)
  ON_CONTROL_RANGE(EN_CHANGE, 10198, 10235, ClearForNumberField)
  ON_CONTROL_RANGE(BN_CLICKED, kFirstExample, kLastExample, LoadExample)
  ON_BN_CLICKED(kSolubilityData, OpenSolubilityData)
END_MESSAGE_MAP()

int Cwm_SOLUPRODDlg::InitUserDialog() {
  SetFieldText(*this, 10233, "1");
  SetEnglishTexts(*this, "SOLUBILITY PRODUCT", kEnglishTexts);
  SendDlgItemMessage(kCompound, CB_LIMITTEXT, kSolubilityFieldLength);
  for (const int id : kInputFields) LimitFieldText(*this, {id}, static_cast<int>(kSolubilityFieldLength));
  return 1;
}

SolubilityProductForm Cwm_SOLUPRODDlg::Read() const {
  return ReadForm<Form>(*this, kFields, &CleanField);
}

void Cwm_SOLUPRODDlg::Write(const SolubilityProductForm& before, const SolubilityProductForm& after) {
  writing_ = true;
  WriteChangedFields<Form>(*this, kFields, before, after);
  writing_ = false;
}

void Cwm_SOLUPRODDlg::Calculate() {
  SolubilityCalculation calculation;
  const Form before = Read();
  {
    WaitCursor wait;
    calculation = CalculateSolubility(before, CurrentBalanceLimits());
    Write(before, calculation.form);
  }
  for (const std::string& message : calculation.messages) ShowTrebinMessage(*this, message);
}

void Cwm_SOLUPRODDlg::LoadSelectedCompound() {
  const auto index = SendDlgItemMessage(kCompound, CB_GETCURSEL, 0, 0);
  if (index == CB_ERR) return;
  std::string key(static_cast<std::size_t>(SendDlgItemMessage(kCompound, CB_GETLBTEXTLEN, index, 0)) + 1, '\0');
  SendDlgItemMessage(kCompound, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(key.data()));
  key.resize(key.size() - 1);
  const Form before = Read();
  Form after = before;
  LoadSolubilityRecord(after, key, {});
  Write(before, after);
  Calculate();
}

void Cwm_SOLUPRODDlg::RefillCompoundList() { RefillRecordKeyCombo(*this, kCompound, kSolubilityFileName, listReads_); }

void Cwm_SOLUPRODDlg::ArmClearing(UINT id) { armed_field_ = static_cast<int>(id); }

void Cwm_SOLUPRODDlg::DisarmClearing(UINT id) {
  if (armed_field_ == static_cast<int>(id)) armed_field_ = 0;
}

void Cwm_SOLUPRODDlg::ClearForNumberField(UINT id) {
  if (writing_ || armed_field_ != static_cast<int>(id)) return;
  armed_field_ = 0;
  for (const FocusClearing& clearing : kFocusClearings) {
    if (clearing.id != static_cast<int>(id)) continue;
    const Form before = Read();
    Form after = before;
    ClearForFocus(after, clearing.field);
    Write(before, after);
  }
}

void Cwm_SOLUPRODDlg::LoadExample(UINT id) {
  const Form before = Read();
  Form after = before;
  LoadSolubilityExample(after, static_cast<int>(id) - kFirstExample + 1);
  Write(before, after);
}

void Cwm_SOLUPRODDlg::OpenSolubilityData() { RunSolubilityDataDialog(this); }
