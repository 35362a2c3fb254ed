#include "calculators/calculator_dlg.h"

#include "base/paths.h"
#include "calculators/calculator_constants_logic.h"
#include "calculators/calculator_keys_logic.h"
#include "calculators/calculator_logic.h"
#include "chemcore/field_text.h"
#include "chemcore/list_changed_flag.h"
#include "framework/dialog_fields.h"
#include "framework/list_load.h"
#include "platform/controls/control_messages.h"
#include "settings/settings.h"

namespace {

constexpr int kExpressionField = 10404;
constexpr int kResultField = 10405;
constexpr int kTableField = 10428;
constexpr int kXStartField = 10429;
constexpr int kXStepField = 10430;
constexpr int kConstantList = 10450;
constexpr int kCalculateButton = 10424;
constexpr int kRadiansRadio = 10447;
constexpr int kDegreesRadio = 10448;
constexpr int kXFieldLength = 39;

const EnglishText kEnglishTexts[] = {
    {115, "X-start value"}, {116, "X-step value"},    {117, "X-value          Result"},
    {123, "X-stepped calculation"}, {125, "Constants"}, {kDegreesRadio, "DEG"},
    {kCalculateButton, "Calculate"}, {2, "Close"},
};

}  // namespace

BEGIN_MESSAGE_MAP(Cwm_CALCULATORDlg, Cwm_CALCULATORBaseDlg)
  ON_CONTROL_RANGE(BN_CLICKED, 100, 110, OnCalcKey)
  ON_CONTROL_RANGE(BN_CLICKED, 10406, 10423, OnCalcKey)
  ON_CONTROL_RANGE(BN_CLICKED, 10425, 10427, OnCalcKey)
  ON_CONTROL_RANGE(BN_CLICKED, 10434, 10434, OnCalcKey)
  ON_CONTROL_RANGE(BN_CLICKED, 10440, 10446, OnCalcKey)
  ON_CONTROL_RANGE(BN_CLICKED, 10452, 10452, OnCalcKey)
  ON_BN_CLICKED(kCalculateButton, OnCalculate)
  ON_BN_CLICKED(kCalcClearKey, OnClearKey)
  ON_BN_CLICKED(kCalcDeleteKey, OnDeleteKey)
  ON_BN_CLICKED(kRadiansRadio, OnRadiansRadio)
  ON_BN_CLICKED(kDegreesRadio, OnDegreesRadio)
  ON_LBN_SELCHANGE(kConstantList, OnConstantSelected)
END_MESSAGE_MAP()

int Cwm_CALCULATORDlg::InitUserDialog() {
  ListChangedFlag = 0;
  int error = 0;
  const std::vector<std::string> names = LoadCalculatorConstantList({}, &error);
  ShowListReadLimit(*this, MapDataPath(kCalcConstantsFile).generic_string(), error);
  for (const std::string& name : names)
    SendDlgItemMessage(kConstantList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  if (!names.empty()) SendDlgItemMessage(kConstantList, LB_SETCURSEL, 0);
  LimitFieldText(*this, {kExpressionField}, static_cast<int>(kCalcExpressionLength));
  LimitFieldText(*this, {kXStartField, kXStepField}, kXFieldLength);
  SetFieldText(*this, kXStartField, "0");
  SetFieldText(*this, kXStepField, "1");
  GetDlgItem(kExpressionField)->SetFocus();
  SetEnglishTexts(*this, "CALCULATOR", kEnglishTexts);
  CheckRadioButton(kRadiansRadio, kDegreesRadio, AngleMode != 0 ? kRadiansRadio : kDegreesRadio);
  return 0;
}

void Cwm_CALCULATORDlg::OnCalcKey(UINT id) {
  DWORD start = 0, end = 0;
  SendDlgItemMessage(kExpressionField, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const CalcKeyResult key = PressCalculatorKey(static_cast<int>(id), FieldText(*this, kExpressionField),
                                               static_cast<int>(start), static_cast<int>(end));
  if (key.calculate) Calculate();
  if (key.writeText) SetFieldText(*this, kExpressionField, key.text);
  GetDlgItem(kExpressionField)->SetFocus();
  SendDlgItemMessage(kExpressionField, EM_SETSEL, static_cast<WPARAM>(key.selStart), key.selEnd);
}

void Cwm_CALCULATORDlg::Calculate() {
  const CalculatorResult result = CalculateExpression(
      FieldText(*this, kExpressionField), FieldText(*this, kXStartField), FieldText(*this, kXStepField), AngleMode);
  SetFieldText(*this, kResultField, result.resultText);
  SetFieldText(*this, kTableField, result.tableText);
  if (result.xStartText) SetFieldText(*this, kXStartField, *result.xStartText);
  ShowTrebinMessage(*this, result.message);
}

void Cwm_CALCULATORDlg::OnCalculate() {
  if (HasVisibleCharacter(FieldText(*this, kExpressionField), kCalcVisibleCheckLength))
    OnCalcKey(kCalculateButton);
  else
    ClearResults();
}

void Cwm_CALCULATORDlg::ClearResults() {
  SetFieldText(*this, kResultField, "");
  SetFieldText(*this, kTableField, "");
}

void Cwm_CALCULATORDlg::OnClearKey() {
  OnCalcKey(kCalcClearKey);
  ClearResults();
}

void Cwm_CALCULATORDlg::OnDeleteKey() {
  OnCalcKey(kCalcDeleteKey);
  const std::string text = FieldText(*this, kExpressionField);
  if (!HasVisibleCharacter(text, text.size())) ClearResults();
}

void Cwm_CALCULATORDlg::RecalculateIfVisible() {
  const std::string text = FieldText(*this, kExpressionField);
  if (HasVisibleCharacter(text, text.size())) OnCalculate();
}

void Cwm_CALCULATORDlg::OnRadiansRadio() {
  AngleMode = 1;
  RecalculateIfVisible();
}

void Cwm_CALCULATORDlg::OnDegreesRadio() {
  AngleMode = 0;
  RecalculateIfVisible();
}

void Cwm_CALCULATORDlg::OnConstantSelected() {
  CalcConstantIndex = static_cast<std::int32_t>(SendDlgItemMessage(kConstantList, LB_GETCURSEL));
  OnCalcKey(kConstantList);
}
