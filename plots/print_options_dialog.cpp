#include "plots/print_options_dialog.h"

#include "framework/dialog_fields.h"
#include "plots/print_options_logic.h"
#include "settings/settings.h"

namespace {

constexpr int kPointsField = 100;
constexpr ControlSetup kPrintoptControls[] = {{101, 101, Grey()}};
constexpr DialogSetup kPrintoptSetup{kPrintoptControls, LTGRAY_BRUSH};

}  // namespace

Cwm_PRINTOPTBaseDlg::Cwm_PRINTOPTBaseDlg(const char* name, CWnd* parent)
    : CGeneratedDialog(kPrintoptSetup, name, parent) {}

BEGIN_MESSAGE_MAP(Cwm_PRINTOPTDlg, Cwm_PRINTOPTBaseDlg)
  ON_EN_KILLFOCUS(kPointsField, StorePrintPoints)
END_MESSAGE_MAP()

int Cwm_PRINTOPTDlg::InitUserDialog() {
  LimitFieldText(*this, {kPointsField}, 47);
  SetFieldText(*this, kPointsField, PrintPointsText(PrintPointsX));
  return 1;
}

void Cwm_PRINTOPTDlg::StorePrintPoints() {
  PrintPointsX = PrintPointsFromText(FieldText(*this, kPointsField));
  SetFieldText(*this, kPointsField, PrintPointsText(PrintPointsX));
}

int RunPrintOptionsDialog(CWnd* parent) { return RunModalDialog<Cwm_PRINTOPTDlg>("PRINTOPT", parent); }
