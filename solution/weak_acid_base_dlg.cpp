#include "solution/weak_acid_base_dlg.h"

#include <string>

#include "framework/dialog_fields.h"
#include "platform/controls/control_messages.h"
#include "solution/balance_limits_setting.h"
#include "solution/equilibria_run_functions.h"
#include "solution/form_fields.h"
#include "solution/record_key_combo.h"

namespace {

using Form = WeakAcidBaseForm;

constexpr int kFormula = 10193;
constexpr int kCalculate = 10260;
constexpr int kErase = 167;
constexpr int kFirstExample = 160, kLastExample = 165;
constexpr int kAcidBaseData = 100;

// The dialog reads its fields as they stand; Calculate cleans what it reads.
constexpr FormField<Form> kFields[] = {
    {kFormula, [](Form& f) -> std::string& { return f.formula; }, false},
    {10197, [](Form& f) -> std::string& { return f.conjugate; }, false},
    {10196, [](Form& f) -> std::string& { return f.ion; }, false},
    {10194, [](Form& f) -> std::string& { return f.englishName; }, false},
    {10195, [](Form& f) -> std::string& { return f.norwegianName; }, false},
    {10199, [](Form& f) -> std::string& { return f.temperature; }, false},
    {10215, [](Form& f) -> std::string& { return f.lineFive; }, false},
    {10261, [](Form& f) -> std::string& { return f.h; }, false},
    {10262, [](Form& f) -> std::string& { return f.a; }, false},
    {10263, [](Form& f) -> std::string& { return f.c; }, false},
    {10198, [](Form& f) -> std::string& { return f.k; }, false},
    {10264, [](Form& f) -> std::string& { return f.ph; }, false},
    {10265, [](Form& f) -> std::string& { return f.q; }, false},
    {10266, [](Form& f) -> std::string& { return f.r; }, false},
    {10257, [](Form& f) -> std::string& { return f.expressionIon; }, false},
    {10258, [](Form& f) -> std::string& { return f.expressionConjugate; }, false},
    {10259, [](Form& f) -> std::string& { return f.expressionFormula; }, false},
    {10268, [](Form& f) -> std::string& { return f.resultH; }, false},
    {10269, [](Form& f) -> std::string& { return f.resultA; }, false},
    {10270, [](Form& f) -> std::string& { return f.resultC; }, false},
    {10271, [](Form& f) -> std::string& { return f.resultK; }, false},
    {10277, [](Form& f) -> std::string& { return f.resultPK; }, false},
    {10267, [](Form& f) -> std::string& { return f.resultPH; }, false},
};
constexpr int kInputFields[] = {10197, 10196, 10261, 10262, 10263, 10198, 10264, 10265, 10266};

constexpr EnglishText kEnglishTexts[] = {
    {2, "Close"},
    {159, "Examples:"},
    {102, "Trivial name etc.:"},
    {101, "Name:"},
    {169, "Equation of dissociation"},
    {kCalculate, "Calculate"},
    {144, "Common ion effect (buffer)"},
    {kErase, "Erase text"},
    {166, "->Before dissoc."},
    {156, "Calculated values"},
    {117, "Formula                                          "
          "                                          H3O+ / OH-"},
    {kAcidBaseData, "Acid/base data"},
};

std::string AsRead(const std::string& text) { return text; }

}  // namespace

BEGIN_MESSAGE_MAP(Cwm_SYREBASEDlg, Cwm_SYREBASEBaseDlg)
  ON_CBN_DROPDOWN(kFormula, RefillFormulaList)
  ON_CBN_SELCHANGE(kFormula, LoadSelectedFormula)
  ON_BN_CLICKED(kCalculate, Calculate)
  ON_CONTROL_RANGE(BN_CLICKED, kFirstExample, kLastExample, LoadExample)
  ON_BN_CLICKED(kErase, EraseValues)
  ON_BN_CLICKED(kAcidBaseData, OpenAcidBaseData)
END_MESSAGE_MAP()

int Cwm_SYREBASEDlg::InitUserDialog() {
  SetEnglishTexts(*this, "WEAK ACID/BASE", kEnglishTexts);
  SendDlgItemMessage(kFormula, CB_LIMITTEXT, kWeakAcidBaseFieldLength);
  for (const int id : kInputFields) LimitFieldText(*this, {id}, static_cast<int>(kWeakAcidBaseFieldLength));
  return 1;
}

WeakAcidBaseForm Cwm_SYREBASEDlg::Read() const { return ReadForm<Form>(*this, kFields, &AsRead); }

void Cwm_SYREBASEDlg::Write(const WeakAcidBaseForm& before, const WeakAcidBaseForm& after) {
  WriteChangedFields<Form>(*this, kFields, before, after);
}

void Cwm_SYREBASEDlg::Calculate() {
  WeakAcidBaseCalculation calculation;
  const Form before = Read();
  {
    WaitCursor wait;
    calculation = CalculateWeakAcidBase(before, CurrentBalanceLimits());
    Write(before, calculation.form);
  }
  for (const std::string& message : calculation.messages) ShowTrebinMessage(*this, message);
}

void Cwm_SYREBASEDlg::LoadSelectedFormula() {
  const auto index = SendDlgItemMessage(kFormula, CB_GETCURSEL, 0, 0);
  if (index == CB_ERR) return;
  std::string key(static_cast<std::size_t>(SendDlgItemMessage(kFormula, CB_GETLBTEXTLEN, index, 0)) + 1, '\0');
  SendDlgItemMessage(kFormula, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(key.data()));
  key.resize(key.size() - 1);
  const Form before = Read();
  Form after = before;
  LoadWeakAcidBaseRecord(after, key, {});
  Write(before, after);
  Calculate();
}

void Cwm_SYREBASEDlg::RefillFormulaList() { RefillRecordKeyCombo(*this, kFormula, kAcidConstantsFileName, listReads_); }

void Cwm_SYREBASEDlg::LoadExample(UINT id) {
  const Form before = Read();
  Form after = before;
  LoadWeakAcidBaseExample(after, static_cast<int>(id) - kFirstExample + 1);
  Write(before, after);
}

void Cwm_SYREBASEDlg::EraseValues() {
  const Form before = Read();
  Form after = before;
  EraseWeakAcidBaseValues(after);
  Write(before, after);
}

void Cwm_SYREBASEDlg::OpenAcidBaseData() { RunAcidBaseDataDialog(this); }
