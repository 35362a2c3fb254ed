/*
 * Drives the spectroscopy dialog, whose options live in shared settings globals. InitUserDialog
 * fills the experiment list, caps field lengths and sets the controls from those globals. Option
 * handlers change the globals, and the check boxes and hit-percent radios then rerun
 * CalculateSpectrumAssignments, which reads the fields into a request and shows
 * AssignSpectrumPeaks's report. Focus-loss handlers store the typed minimum counts, tolerance and
 * formula. The list buttons save the current fields as an experiment through editor_ after pick_
 * allows it, and a double click loads one back and recalculates.
 */
#include "reference/spectroscopy_dialog.h"

#include <array>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "base/refused_read.h"
#include "chemcore/language.h"
#include "framework/dialog_fields.h"
#include "framework/list_box_model.h"
#include "framework/list_edit_buttons.h"
#include "framework/list_load.h"
#include "framework/list_record_pick.h"
#include "platform/controls/button_state.h"
#include "reference/spectral_experiments_logic.h"
#include "reference/spectroscopy_list_buttons.h"
#include "reference/spectroscopy_run_functions.h"
#include "reference/spectrum_assignment_logic.h"
#include "settings/settings.h"

namespace {

constexpr int kReportField = 10313;
constexpr int kCalculateButton = 10260;
constexpr int kMassPeaksField = 10314;
constexpr int kFormulaField = 10315;
constexpr int kToleranceField = 10316;
constexpr int kIterateCheck = 10328;
constexpr int kIsotopeCheck = 10334;
constexpr int kInfraredPeaksField = 10319;
constexpr int kProtonPeaksField = 10324;
constexpr int kCarbonPeaksField = 10325;
constexpr int kRemoveDataButton = 10336;
constexpr int kMinimumFields[] = {10377, 10378, 10379};
constexpr int kMsDataButton = 10317;
constexpr int kIrDataButton = 10318;
constexpr int kUvDataButton = 10323;
constexpr int kProtonDataButton = 10326;
constexpr int kCarbonDataButton = 10327;
constexpr int kExperimentList = 10120;
constexpr int kNameField = 10167;

// Typed-text caps. The formula setting keeps fewer characters than the 78-character field: 69 when
// the field loses focus, and 70 when an experiment is loaded.
constexpr std::size_t kToleranceLength = 35;
constexpr std::size_t kFormulaLength = 78;
constexpr std::size_t kFormulaSettingOnFocusLoss = 69;
constexpr std::size_t kFormulaSettingOnLoad = 70;
constexpr std::size_t kMinimumCountLength = 35;

// Ties each hit-percent radio button to the percentage stored in SpectrumHitPercent.
struct HitPercentRadio {
  int id;
  int percent;
};
constexpr HitPercentRadio kHitPercentRadios[] = {
    {10348, 100}, {10349, 75}, {10350, 50}, {10351, 25}, {10370, 1},
};

constexpr EnglishText kEnglishTexts[] = {
    {2, "Close"},
    {kCalculateButton, "Calculate"},
    {110, "MS (fragment mass)"},
    {kIterateCheck, "Iterate ->"},
    {kIsotopeCheck, "Show iso.formula"},
    {kRemoveDataButton, "Remove spect.data"},
    {125, "Hit%"},
    {131, "LPHV"},
    {121, "Name (experiment)"},
    {kListBeforeButton, "Before"},
    {kListAfterButton, "After"},
    {kListReplaceButton, "Replace"},
    {kListDeleteButton, "Delete"},
    {119, "Add experiment"},
    {120, "Edit list box"},
};

}  // namespace

// The hit-percent radios take two range entries because 10370 does not follow 10351. All of them
// go to SelectHitPercent with the clicked id.
BEGIN_MESSAGE_MAP(Cwm_MASSSPDlg, Cwm_MASSSPBaseDlg)
  ON_BN_CLICKED(kCalculateButton, CalculateSpectrumAssignments)
  ON_BN_CLICKED(kIterateCheck, ToggleCompositionSearch)
  ON_BN_CLICKED(kIsotopeCheck, ToggleIsotopeFormulas)
  ON_CONTROL_RANGE(BN_CLICKED, 10348, 10351, SelectHitPercent)
  ON_CONTROL_RANGE(BN_CLICKED, 10370, 10370, SelectHitPercent)
  ON_BN_CLICKED(kRemoveDataButton, RemoveSpectralData)
  ON_CONTROL_RANGE(EN_KILLFOCUS, 10377, 10379, StoreMinimumCount)
  ON_EN_KILLFOCUS(kToleranceField, StoreTolerance)
  ON_EN_KILLFOCUS(kFormulaField, StoreFormula)
  ON_BN_CLICKED(kMsDataButton, OpenMsEditor)
  ON_BN_CLICKED(kIrDataButton, OpenIrEditor)
  ON_BN_CLICKED(kUvDataButton, OpenIrEditor)
  ON_CONTROL_RANGE(BN_CLICKED, kProtonDataButton, kCarbonDataButton, OpenNmrEditor)
  ON_LIST_BUTTONS(EditExperiments)
  ON_LBN_DBLCLK(kExperimentList, LoadSpectralExperiment)
END_MESSAGE_MAP()

Cwm_MASSSPDlg::Cwm_MASSSPDlg(const char* name, CWnd* parent)
    : Cwm_MASSSPBaseDlg(name, parent), editor_(SpectralExperimentEditorConfig()) {}

int Cwm_MASSSPDlg::InitUserDialog() {
  ListBoxModel list(GetDlgItem(kExperimentList)->m_hWnd);
  // The saved experiments are loaded into the list first, and the outcome of the load goes to
  // ShowListReadLimit together with the shown file name.
  ShowListReadLimit(*this, editor_.ShownFileName(), editor_.Load(list));
  SetEnglishTexts(*this, "SPECTROSCOPY", kEnglishTexts);
  LimitFieldText(*this, {kToleranceField}, static_cast<int>(kToleranceLength));
  LimitFieldText(*this, {kFormulaField}, static_cast<int>(kFormulaLength));
  LimitFieldText(*this, {kMinimumFields[0], kMinimumFields[1], kMinimumFields[2]}, static_cast<int>(kMinimumCountLength));
  // The peak and name fields take the same 251 characters that the editor's check allows for each
  // stored line.
  LimitFieldText(*this, {kMassPeaksField, kInfraredPeaksField, kProtonPeaksField, kCarbonPeaksField, kNameField},
                 static_cast<int>(kSpectralFieldLength));

  SetFieldText(*this, kFormulaField, SpectrumFormulaText);
  SetFieldText(*this, kToleranceField, std::to_string(SpectrumMassTolerance));
  // The setting is inverted: SpectrumNoIteration 0 means the composition search is on, so the
  // Iterate box is checked.
  CheckDlgButton(kIterateCheck, SpectrumNoIteration == 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kIsotopeCheck, SpectrumShowIsotopes != 0 ? BST_CHECKED : BST_UNCHECKED);
  // Starts on 10370, so a stored percent not in the table also lands there. For example, 75 checks
  // 10349, while 60 checks 10370.
  int radio = 10370;
  for (const HitPercentRadio& r : kHitPercentRadios)
    if (r.percent == SpectrumHitPercent && r.percent != 1) radio = r.id;
  // Checks `radio` and clears every other button in the 10348..10370 id range.
  CheckRadioButton(10348, 10370, radio);
  // Each stored limit is written to the minimum field with the same index.
  for (std::size_t i = 0; i < SpectrumMatchLimits.size(); ++i)
    SetFieldText(*this, kMinimumFields[i], std::to_string(SpectrumMatchLimits[i]));
  return 1;
}

void Cwm_MASSSPDlg::CalculateSpectrumAssignments() {
  WaitCursor wait;
  SpectrumRequest request;
  // Each text is cut to its field's cap, so the request never carries more than the field accepts.
  request.tolerance = FieldText(*this, kToleranceField).substr(0, kToleranceLength);
  request.formula = FieldText(*this, kFormulaField).substr(0, kFormulaLength);
  request.massPeaks = FieldText(*this, kMassPeaksField).substr(0, kSpectralFieldLength);
  request.infraredPeaks = FieldText(*this, kInfraredPeaksField).substr(0, kSpectralFieldLength);
  request.protonPeaks = FieldText(*this, kProtonPeaksField).substr(0, kSpectralFieldLength);
  request.carbonPeaks = FieldText(*this, kCarbonPeaksField).substr(0, kSpectralFieldLength);
  // The minimum counts come from SpectrumMatchLimits as StoreMinimumCount last stored them, not
  // from the field texts.
  request.minimumCounts = {SpectrumMatchLimits[0], SpectrumMatchLimits[1], SpectrumMatchLimits[2]};
  SetFieldText(*this, kReportField, "");
  // The composition search is on when SpectrumNoIteration is 0, the same inversion that
  // InitUserDialog uses for the Iterate box.
  const SpectrumOptions options{SpectrumNoIteration == 0, SpectrumShowIsotopes != 0, SpectrumHitPercent,
                                LanguageCode};
  std::vector<UnreadReference> unread;
  // The empty folder leaves the data file names relative to the working folder. Reference files
  // that could not be read are collected in `unread` and noted one by one after the report is
  // shown.
  SetFieldText(*this, kReportField, AssignSpectrumPeaks(request, options, {}, &unread));
  for (const UnreadReference& file : unread) NoteUnreadDataFile(file.name, file.reason);
}

void Cwm_MASSSPDlg::ToggleCompositionSearch() {
  // Flips the stored flag and recalculates at once, so the report follows the check box.
  SpectrumNoIteration = SpectrumNoIteration == 0 ? 1 : 0;
  CalculateSpectrumAssignments();
}

void Cwm_MASSSPDlg::ToggleIsotopeFormulas() {
  SpectrumShowIsotopes = SpectrumShowIsotopes == 0 ? 1 : 0;
  CalculateSpectrumAssignments();
}

void Cwm_MASSSPDlg::SelectHitPercent(UINT id) {
  for (const HitPercentRadio& radio : kHitPercentRadios)
    if (radio.id == static_cast<int>(id)) SpectrumHitPercent = radio.percent;
  CalculateSpectrumAssignments();
}

void Cwm_MASSSPDlg::RemoveSpectralData() {
  // Clears only the four peak lists; the name, formula and tolerance stay as they are.
  for (const int id : {kMassPeaksField, kInfraredPeaksField, kProtonPeaksField, kCarbonPeaksField})
    SetFieldText(*this, id, "");
}

void Cwm_MASSSPDlg::StoreMinimumCount(UINT id) {
  // Does nothing when TakeFieldEdit declines, so the stored limit stays unchanged.
  if (!TakeFieldEdit(*this, static_cast<int>(id))) return;
  // The index is id minus 10377, so 10377..10379 give 0..2, the same range as the message-map
  // entry.
  const std::size_t index = id - static_cast<UINT>(kMinimumFields[0]);
  const int value = MinimumCountFromText(FieldText(*this, static_cast<int>(id)).substr(0, kMinimumCountLength));
  SpectrumMatchLimits[index] = value;
  // Writes the stored number back, so typing "abc" leaves the field showing "1".
  SetFieldText(*this, static_cast<int>(id), std::to_string(value));
}

void Cwm_MASSSPDlg::StoreTolerance() {
  if (!TakeFieldEdit(*this, kToleranceField)) return;
  // Typing "2.7" stores 2 and rewrites the field as "2"; "-4" becomes "0".
  SpectrumMassTolerance = ToleranceFromText(FieldText(*this, kToleranceField).substr(0, kToleranceLength));
  SetFieldText(*this, kToleranceField, std::to_string(SpectrumMassTolerance));
}

void Cwm_MASSSPDlg::StoreFormula() {
  if (!TakeFieldEdit(*this, kFormulaField)) return;
  // Keeps at most 69 characters and leaves the field text untouched, so the field can show more
  // than is stored.
  SpectrumFormulaText = FieldText(*this, kFormulaField).substr(0, kFormulaSettingOnFocusLoss);
}

void Cwm_MASSSPDlg::OpenMsEditor() { RunMsDataDialog(this); }

void Cwm_MASSSPDlg::OpenIrEditor() {
  // SpectrumKind must be set before the editor runs, because the editor reads it to pick its
  // reference file.
  SpectrumKind = 1;
  RunIrDataDialog(this);
}

void Cwm_MASSSPDlg::OpenNmrEditor(UINT id) {
  // The proton button gives 3 (the 1H file) and the carbon button gives 4 (the 13C file), as
  // RunNmrDataDialog expects.
  SpectrumKind = static_cast<int>(id) == kProtonDataButton ? 3 : 4;
  RunNmrDataDialog(this);
}

void Cwm_MASSSPDlg::EditExperiments(UINT id) {
  const ListEditorOperation operation = ListButtonOperation(id);
  // Stops here when pick_ refuses, for example for an experiment that had a line read in pieces,
  // so no partial record is written back.
  if (pick_.RefusesSave(*this, operation)) return;
  // The record is built from the current field texts, not from the stored settings. They are not
  // cut, so a longer text is refused by the editor's 251-character check.
  const SpectralExperiment experiment{FieldText(*this, kNameField),        FieldText(*this, kFormulaField),
                                      FieldText(*this, kToleranceField),   FieldText(*this, kMassPeaksField),
                                      FieldText(*this, kInfraredPeaksField), FieldText(*this, kProtonPeaksField),
                                      FieldText(*this, kCarbonPeaksField)};
  ApplyListEdit(*this, editor_, operation, SpectralExperimentFields(experiment), kExperimentList, kNameField);
}

void Cwm_MASSSPDlg::LoadSpectralExperiment() {
  // Pick returns the record's 19 lines only when an experiment was picked; otherwise the fields
  // are left alone.
  if (const auto lines = pick_.Pick(*this, editor_, kExperimentList, kNameField, kSpectralRecordLines)) {
    const SpectralExperiment experiment = SpectralExperimentFromLines(*lines);
    SetFieldText(*this, kNameField, experiment.name);
    SetFieldText(*this, kFormulaField, experiment.formula);
    // Loading also updates the formula and tolerance settings: the formula is cut to 70
    // characters, and the tolerance takes the leading whole number of its text.
    SpectrumFormulaText = experiment.formula.substr(0, kFormulaSettingOnLoad);
    SetFieldText(*this, kToleranceField, experiment.tolerance);
    SpectrumMassTolerance = AtoI(experiment.tolerance);
    SetFieldText(*this, kMassPeaksField, experiment.massPeaks);
    SetFieldText(*this, kInfraredPeaksField, experiment.infraredPeaks);
    SetFieldText(*this, kProtonPeaksField, experiment.protonPeaks);
    SetFieldText(*this, kCarbonPeaksField, experiment.carbonPeaks);
  }
  // Runs whether or not an experiment was picked.
  CalculateSpectrumAssignments();
}
