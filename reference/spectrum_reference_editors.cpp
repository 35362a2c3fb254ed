/*
 * Builds the IR band, MS fragment and NMR shift editors on the shared CReferenceEditorDlg. Each
 * gets a layout table (the field that shows each record line, the fields its erase button empties,
 * its English control texts) and a list-editor configuration from the logic file. Each CheckFields
 * reads its fields, runs the matching check, and may write corrected text back into fields before
 * the base stores the record. LineAsShown lets a check leave lines of the record last shown as
 * they are. The NMR editor's file comes from the global SpectrumKind when it is constructed, so
 * that value must be set first.
 */
#include "reference/spectrum_reference_editors.h"

#include <array>
#include <vector>

#include "chemcore/language.h"
#include "chemcore/stored_lengths.h"
#include "reference/spectroscopy_list_buttons.h"
#include "reference/spectroscopy_run_functions.h"
#include "reference/spectrum_reference_editors_logic.h"
#include "reference/spectrum_reference_editors_setup.h"

namespace {

constexpr int kAssignmentField = 10167;
constexpr int kCommentField = 10321;
constexpr int kFormulaField = 10165;
constexpr int kMassField = 10375;
constexpr int kToleranceField = 10344;

constexpr EnglishText kListButtonTexts[] = {
    {2, "Close"},
    {kListBeforeButton, "Before"},
    {kListAfterButton, "After"},
    {kListReplaceButton, "Replace"},
    {kListDeleteButton, "Delete"},
};

// Record lines: assignment, empty, comment, then lower/upper fields 115 to 130.
constexpr std::size_t kFirstRangeLine = 3;
constexpr std::array<int, 19> kIrLineFields = {kAssignmentField, 0, kCommentField, 115, 116, 117, 118, 119, 120,
                                               121, 122, 123, 124, 125, 126, 127, 128, 129, 130};
constexpr std::array<int, 18> kIrErased = {kCommentField, kAssignmentField, 115, 116, 117, 118, 119, 120, 121,
                                           122, 123, 124, 125, 126, 127, 128, 129, 130};
constexpr EnglishText kIrEnglishTexts[] = {
    kListButtonTexts[0], kListButtonTexts[1], kListButtonTexts[2], kListButtonTexts[3], kListButtonTexts[4],
    {100, "Assignment :"}, {105, "Comment :"}, {112, "Absorb.area (wave numbers)"}, {113, "Edit list box"},
    {114, "Add assignment"}, {10335, "Erase text"},
};
constexpr ReferenceEditorLayout kIrLayout{kIrLineFields, 10335, kIrErased, kIrEnglishTexts};

constexpr std::array<int, 9> kMsLineFields = {kFormulaField, kMassField, 0, kAssignmentField, 0, 0, 0, 0, 0};
constexpr std::array<int, 3> kMsErased = {kAssignmentField, kFormulaField, kMassField};
constexpr EnglishText kMsEnglishTexts[] = {
    kListButtonTexts[0], kListButtonTexts[1], kListButtonTexts[2], kListButtonTexts[3], kListButtonTexts[4],
    {107, "Iso.formula :"}, {108, "Assignment :"}, {111, "Calc. mass :"}, {109, "Add iso.formula"},
    {110, "Edit list box"}, {10337, "Erase text"},
};
constexpr ReferenceEditorLayout kMsLayout{kMsLineFields, 10337, kMsErased, kMsEnglishTexts};

// Record lines: assignment, comment, tolerance, the 45 shift fields 118 to 162, an empty line.
constexpr std::array<int, 49> NmrLineFields() {
  std::array<int, 49> fields{kAssignmentField, kCommentField, kToleranceField};
  for (int i = 0; i < 45; ++i) fields[3 + i] = 118 + i;
  return fields;
}
constexpr std::array<int, 49> kNmrLineFields = NmrLineFields();
constexpr std::array<int, 48> NmrErased() {
  // The loop fills indices 3 to 47, the whole rest of this 48-entry array.
  std::array<int, 48> fields{kCommentField, kAssignmentField, kToleranceField};
  for (int i = 0; i < 45; ++i) fields[3 + i] = 118 + i;
  return fields;
}
constexpr std::array<int, 48> kNmrErased = NmrErased();
constexpr EnglishText kNmrEnglishTexts[] = {
    kListButtonTexts[0], kListButtonTexts[1], kListButtonTexts[2], kListButtonTexts[3], kListButtonTexts[4],
    {100, "Assignment :"}, {105, "Comment :"}, {112, "Resonance area (ppm)"}, {113, "Edit list box"},
    {114, "Add assignment"}, {10176, "Erase text"},
};
constexpr ReferenceEditorLayout kNmrLayout{kNmrLineFields, 10176, kNmrErased, kNmrEnglishTexts};

// Reads SpectrumKind at each call, so the caption follows its value at that moment.
bool CarbonKind() { return SpectrumKind == kSpectrumKindCarbon; }

}  // namespace

Cwm_MASSIRDATDlg::Cwm_MASSIRDATDlg(const char* name, CWnd* parent)
    : CReferenceEditorDlg(kMassirdatSetup, kIrLayout, IrBandEditorConfig(LanguageCode), name, parent) {}

std::string Cwm_MASSIRDATDlg::CheckFields() {
  IrRanges ranges;
  // Fields 115 to 130 fill the sixteen slots in record order: lower and upper of band 1, then band
  // 2, and so on.
  for (int i = 0; i < kIrRangeFields; ++i) ranges[static_cast<std::size_t>(i)] = FieldText(*this, 115 + i);
  const IrRangeCheck check = CheckIrRanges(ranges, LanguageCode);
  if (!check.message.empty()) return check.message;
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    const std::size_t pairLine = kFirstRangeLine + i - i % 2;  // a pair the record shows unchanged stays
    // A corrected text (exchanged or stripped of blanks) is written only when the pair differs
    // from the shown record; the record is accepted either way, since the message is empty.
    if (check.ranges[i] != ranges[i] && !(LineAsShown(pairLine) && LineAsShown(pairLine + 1)))
      SetFieldText(*this, 115 + static_cast<int>(i), check.ranges[i]);
  }
  return {};
}

std::string Cwm_MASSIRDATDlg::TextTooLong() const { return IrTextTooLongMessage(); }

Cwm_MASSMSDATDlg::Cwm_MASSMSDATDlg(const char* name, CWnd* parent)
    : CReferenceEditorDlg(kMassmsdatSetup, kMsLayout, MsFragmentEditorConfig(LanguageCode), name, parent) {}

std::string Cwm_MASSMSDATDlg::CheckFields() {
  // The shown record's formula keeps the mass text the record holds.
  if (LineAsShown(0) && LineAsShown(1)) return {};
  // On success the mass field is overwritten with the computed text; on failure it stays as typed
  // and the message refuses the record.
  const MsFormulaCheck check = CheckMsFormula(FieldText(*this, kFormulaField), LanguageCode);
  if (check.message.empty()) SetFieldText(*this, kMassField, check.massText);
  return check.message;
}

std::string Cwm_MASSMSDATDlg::TextTooLong() const { return MsTextTooLongMessage(); }

Cwm_MASSNMRDlg::Cwm_MASSNMRDlg(const char* name, CWnd* parent)
    : CReferenceEditorDlg(kMassnmrSetup, kNmrLayout, NmrShiftEditorConfig(LanguageCode, SpectrumKind), name,
                          parent) {}

int Cwm_MASSNMRDlg::InitUserDialog() {
  // The base set-up runs first; the caption set after it is the one left in place.
  const int result = CReferenceEditorDlg::InitUserDialog();
  if (LanguageCode != kLanguageEnglish)
    SetWindowText(CarbonKind() ? "SPEKTROSKOPI - C[13] DATA" : "SPEKTROSKOPI - H[1] DATA");
  return result;
}

const char* Cwm_MASSNMRDlg::EnglishCaption() const {
  return CarbonKind() ? "SPECTROSCOPY - C[13] DATA" : "SPECTROSCOPY - H[1] DATA";
}

std::string Cwm_MASSNMRDlg::CheckFields() {
  std::vector<std::string> shifts;
  // Fields 118 to 162, the 45 shifts in record order; this check writes nothing back into the
  // fields.
  for (int id = 118; id <= 162; ++id) shifts.push_back(FieldText(*this, id));
  return CheckNmrFields(FieldText(*this, kToleranceField), shifts, LanguageCode);
}

// Every NMR field takes the same length, matching the 251 characters NmrShiftEditorConfig stores
// for each line.
std::string Cwm_MASSNMRDlg::TextTooLong() const { return FieldTooLongMessage(kReferenceTextLength); }
