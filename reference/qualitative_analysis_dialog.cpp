#include "reference/qualitative_analysis_dialog.h"

#include "base/atomic_file.h"
#include "base/cp1252_literal.h"
#include "base/paths.h"
#include "chemcore/language.h"
#include "chemcore/record_list_messages.h"
#include "framework/dialog_fields.h"
#include "framework/dialog_life.h"

QualAnalysisPages QualAnalysisPageTexts;
int QualAnalysisCurrentPage = 0;
Cwm_UORG1TeClicked100Dlg* SolubilityTableWindow = nullptr;

namespace {

constexpr int kPageField = 10461;
constexpr int kFirstPageRadio = 102;
constexpr int kLastPageRadio = 113;
constexpr int kInfoField = 10460;

// The charges and subscripts that stand over and under the anion captions.
struct AnionLabel {
  int id;
  const char* text;
};
constexpr AnionLabel kAnionLabels[] = {
    {114, "-"}, {115, "-"},  {116, "-"},  {117, "2"},  {118, "-3"}, {119, "4"},  {120, "-2"}, {121, "-"},
    {122, "3"}, {123, "3"},  {124, "-2"}, {125, "-"},  {126, "3"},  {127, "-"},  {128, "2"},  {129, "4"},
    {130, "-2"}, {131, "-2"}, {132, "2"}, {133, "7"},  {134, "-2"}, {137, "3"},
};

constexpr EnglishText kEnglishTexts[] = {
    {2, "Close"},   {101, "Save"},      {100, "Solvability"},       {102, "Group I"},        {103, "Group II"},
    {104, "Group III"}, {105, "Group IV"}, {106, "Group V"},        {112, "Preliminary tests"}, {113, "Notes/Results"},
    {135, "Anions:"}, {136, "Cations:"},
};
constexpr EnglishText kTableEnglishTexts[] = {{2, "Close"}, {106, "Flame Test"}};

SolubilityTable LoadedSolubilityTable;

bool ShowsAnionLabels(int page) { return page <= 4 || page >= 7; }

}  // namespace

BEGIN_MESSAGE_MAP(Cwm_UORG1Dlg, Cwm_UORG1BaseDlg)
  ON_CONTROL_RANGE(BN_CLICKED, kFirstPageRadio, kLastPageRadio, ShowPage)
  ON_EN_KILLFOCUS(kPageField, StoreCurrentPage)
  ON_BN_CLICKED(101, SaveQualAnalysisPages)
  ON_BN_CLICKED(100, OpenSolubilityTable)
  ON_BN_CLICKED(138, RestoreAnionLabels)
END_MESSAGE_MAP()

int Cwm_UORG1Dlg::InitUserDialog() {
  QualAnalysisPageTexts = LoadQualAnalysisPages(MapDataPath(QualAnalysisPageFileName(LanguageCode)));
  QualAnalysisCurrentPage = 0;
  LimitFieldText(*this, {kPageField}, static_cast<int>(kQualPageReadLength));
  SetFieldText(*this, kPageField, QualAnalysisPageTexts[0]);
  CheckRadioButton(kFirstPageRadio, kLastPageRadio, kFirstPageRadio);
  SetEnglishTexts(*this, "INORGANIC QUALITATIVE ANALYSIS", kEnglishTexts);
  return 1;
}

void Cwm_UORG1Dlg::ShowPage(UINT id) {
  const int page = static_cast<int>(id) - kFirstPageRadio;
  SetFieldText(*this, kPageField, QualAnalysisPageTexts[static_cast<std::size_t>(page)]);
  QualAnalysisCurrentPage = page;
  if (ShowsAnionLabels(page)) RestoreAnionLabels();
}

void Cwm_UORG1Dlg::StoreCurrentPage() {
  if (!TakeFieldEdit(*this, kPageField)) return;
  QualAnalysisPageTexts[static_cast<std::size_t>(QualAnalysisCurrentPage)] =
      FieldText(*this, kPageField).substr(0, kQualPageReadLength);
}

void Cwm_UORG1Dlg::SaveQualAnalysisPages() {
  const std::string name = QualAnalysisPageFileName(LanguageCode);
  const auto path = MapDataPath(name);
  int reason = 0;
  if (!RewriteFileKeepingByteOrderMark(path, QualAnalysisPagesFileText(QualAnalysisPageTexts), nullptr, &reason))
    ShowTrebinMessage(*this, WriteErrorMessage(path.generic_string(), reason));
}

void Cwm_UORG1Dlg::OpenSolubilityTable() { ShowSolubilityTableDialog(this); }

void Cwm_UORG1Dlg::RestoreAnionLabels() {
  for (const AnionLabel& label : kAnionLabels) SetDlgItemText(label.id, label.text);
}

BEGIN_MESSAGE_MAP(Cwm_UORG1TeClicked100Dlg, Cwm_UORG1TeClicked100BaseDlg)
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

int Cwm_UORG1TeClicked100Dlg::InitUserDialog() {
  LoadedSolubilityTable = LoadSolubilityTable(MapDataPath(kSolubilityTableFile), LanguageCode);
  SetEnglishTexts(*this, "QUALITATIVE INORGANIC ANALYSIS - SOLVABILITY", kTableEnglishTexts);
  return 1;
}

void Cwm_UORG1TeClicked100Dlg::OnLButtonDown(UINT flags, CPoint point) {
  SetFieldText(*this, kInfoField, SolubilityCellInfo(LoadedSolubilityTable, point.x, point.y));
  Cwm_UORG1TeClicked100BaseDlg::OnLButtonDown(flags, point);
}

Cwm_UORG1TeClicked100Dlg* ShowSolubilityTableDialog(CWnd* owner) {
  return ShowModelessDialog(SolubilityTableWindow, "UORG2", owner);
}
