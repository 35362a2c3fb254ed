#include "calculators/indicators_dlg.h"

#include <cstdlib>
#include <string>

#include "calculators/indicators_data.h"
#include "calculators/indicators_scale_logic.h"
#include "chemcore/language.h"
#include "framework/spaced_text.h"

namespace {

constexpr int kChartPicture = 100;
constexpr int kPhScaleLabel = 101;

}  // namespace

int Cwm_INDIKATORERDlg::InitUserDialog() {
  PlacePhScale();
  if (LanguageCode != kLanguageEnglish) return 1;
  SetWindowText("INDICATORS");
  for (const IndicatorRow& row : kIndicators)
    SetDlgItemText(row.nameLabelId, std::string(IndicatorName(row, LanguageCode)).c_str());
  SetDlgItemText(109, "Acid-base indicators");
  SetDlgItemText(2, "Close");
  return 1;
}

// The scale's runs of blanks cannot put all fifteen numbers over their ticks with any whole-pixel blank and
// digit: its blanks are counted anew for the font it is drawn in, each number centred over its tick.
void Cwm_INDIKATORERDlg::PlacePhScale() {
  CWnd* chart = GetDlgItem(kChartPicture);
  if (!chart) return;
  CRect picture;
  chart->GetWindowRect(&picture);
  ScreenToClient(&picture);
  RespaceLabel(*this, kPhScaleLabel, [&](std::size_t index, std::string_view piece, int width) -> std::optional<double> {
    if (index == 0) return std::nullopt;  // "pH"
    return PhTickCentre(std::atoi(std::string(piece).c_str()), picture.left, picture.Width()) - width / 2.0;
  });
}
