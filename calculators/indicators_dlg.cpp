#include "calculators/indicators_dlg.h"

#include <string>

#include "calculators/indicators_data.h"
#include "chemcore/language.h"

int Cwm_INDIKATORERDlg::InitUserDialog() {
  if (LanguageCode != kLanguageEnglish) return 1;
  SetWindowText("INDICATORS");
  for (const IndicatorRow& row : kIndicators)
    SetDlgItemText(row.nameLabelId, std::string(IndicatorName(row, LanguageCode)).c_str());
  SetDlgItemText(109, "Acid-base indicators");
  SetDlgItemText(2, "Close");
  return 1;
}
