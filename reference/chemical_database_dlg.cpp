#include "reference/chemical_database_dlg.h"

#include "base/cp1252_literal.h"
#include "base/numbers.h"
#include "calculators/formula_info_window.h"
#include "calculators/run_functions.h"
#include "chemcore/error_texts.h"
#include "chemcore/list_read_limit_messages.h"
#include "chemcore/number_parser.h"
#include "chemcore/record_list_messages.h"
#include "framework/click_dialog_button.h"
#include "framework/dialog_fields.h"
#include "framework/dialog_life.h"
#include "platform/controls/control_messages.h"
#include "platform/controls/list_texts.h"
#include "platform/dialogs/message_box.h"
#include "reference/chemical_database_run.h"
#include "reference/chemical_database_state.h"
#include "reference/data_sheet_dlg.h"
#include "reference/data_sheet_logic.h"
#include "reference/database_index_logic.h"
#include "reference/database_index_message_logic.h"
#include "reference/database_write_message_logic.h"
#include "reference/html_export_logic.h"
#include "settings/settings.h"

namespace {

constexpr int kNameCombo = 10143, kCasSearch = 10019, kLabelSearch = 10078, kFormulaSearch = 10011;
constexpr int kPropertyCombo1 = 10150, kPropertyCombo2 = 10151, kValue1 = 10013, kValue2 = 10014;
constexpr int kTolerance = 10012, kStatus = 10054, kAbsolute = 10056, kRecordNumber = 10129, kFileName = 10126;
constexpr int kHasSheet = 10057, kShowSheet = 10058, kShowFormula = 10081, kPageName = 10118;
constexpr int kFormulaField = 10034, kFormulaMassField = 10020;
constexpr int kWholeWords = 10039, kAutoMass = 10047, kSaveAfter = 10048, kDeleteWarning = 10055;
constexpr int kUnitLabels[2][3] = {{162, 190, 191}, {164, 165, 163}};
constexpr int kNumberFields[] = {10012, 10013, 10014, 10016, 10020, 10021, 10022, 10023, 10107,
                                 10109, 10123, 10124, 10130, 10132, 10135, 10140, 10227};
constexpr int kFieldLimit = 49;
constexpr std::size_t kNumberFieldRead = 37;
constexpr std::size_t kPageNameRead = 9;

const char* const kRecordTooLong =
    "TEKSTFELTINNOLD FOR STORT\n\nEtt eller flere tekstfelt\ninneholder for mye tekst.\nReduser tekstmengden før lagring!"_cp;
const char* const kSearchTooLong =
    "TEKSTFELTINNOLD FOR STORT\n\nEtt eller flere søketekstfelt\ninneholder for mye tekst.\nDu må redusere tekstmengden!"_cp;
const char* const kReservedCharacters =
    "FOREKOMST AV RESERVERTE TEGN:\n\nEtt eller flere av søkefeltene\ninneholder reserverte tegn.\nFjern eller erstatt tegnene (|) og (\\)!"_cp;
const char* const kFormulaSearchError =
    "FORMELFEIL I FORMELSØKEFELT:\n\nForsøk på å søke etter en ugyldig formel!\nSøking i kval./kvant.-modus krever korrekt intastet formel.\nErstatt innholdet i formelsøkefeltet med gyldig formel!"_cp;
const char* const kSheetQuestions[] = {
    "RESERVERTE TEGN\n\nLagre, selv om databladets\n'|'-tegn er eller vil bli\nerstattet med '#'-tegn?",
    "TEKSTOVERSKRIDELSE\n\nLagre, selv om tekst er blitt fjernet\nfra RISIKO/SIKKERHET?",
    "TEKSTOVERSKRIDELSE SAMT BRUK AV RESERVERTE TEGN\n\nLagre, selv om tekst er blitt fjernet fra databladet og det reserverte\ntegnet '|' erstattes med det lovlige tegnet '#' ?",
};
const char* const kClearQuestion =
    "FJERNING AV INNHOLDET I TEKSTFELTENE\n\nVil du i denne operasjonen også fjerne\nRISIKO/SIKKERHET tekstfeltinnhold?"_cp;
const char* const kDeleteQuestion = "SLETTING AV POST\n\nVil du virkelig slette denne posten?";
const char* const kPageNameTooLong = "TEGNSTRENGOVERSKRIDELSE:\n\nFilnavn kan ikke inneholde mer enn 7 tegn!";
const char* const kPageNameInvalid =
    "UGYLDIG FILNAVN\n\nFilnavn kan bare inneholde bokstavene A-Z, a-z, sifrene 0-9, '-' og '_'!";
const char* const kNumberError = "TALLFEIL\n\nTREBIN har registrert feilaktig bruk av tallfelt!";
const char* const kWriteError = "SKRIVEFEIL\n\nFilen kunne ikke skrives:\n";

// Parses the formula as the dialog shows it (type 3, not quiet); LastErrorText holds its error. The formula
// mass is the one a save stores.
double ParseShownFormula(std::string formula) {
  bool ok = false;
  double mass = 0.0;
  NormalisedFormula(std::move(formula), ChemWriteOptions{}, &ok, &mass);
  return mass;
}

bool HasDataSheetText(const std::string& sheet) {
  for (const char c : sheet) {
    if (static_cast<unsigned char>(c) > 20 && c != '|') return true;
  }
  return false;
}

}  // namespace

int RunChemicalDatabaseDialog(CWnd* parent) {
  return RunModalDialog<Cwm_KjemikaliedatabaseDlg>("KJEMIKALIEDATABASE", parent);
}

BEGIN_MESSAGE_MAP(Cwm_KjemikaliedatabaseDlg, Cwm_KjemikaliedatabaseBaseDlg)
  ON_BN_CLICKED(221, OnSearch)
  ON_BN_CLICKED(224, OnFindNext)
  ON_BN_CLICKED(170, OnFirst)
  ON_BN_CLICKED(10075, OnPrevious)
  ON_BN_CLICKED(10076, OnNext)
  ON_BN_CLICKED(10080, OnLast)
  ON_BN_CLICKED(10127, OnNextFile)
  ON_BN_CLICKED(10128, OnPreviousFile)
  ON_BN_CLICKED(10042, OnClearSearch)
  ON_BN_CLICKED(10043, OnPrepareNew)
  ON_BN_CLICKED(10046, OnSave)
  ON_BN_CLICKED(10050, OnOverwrite)
  ON_BN_CLICKED(10049, OnDelete)
  ON_BN_CLICKED(10117, OnMakeHtml)
  ON_BN_CLICKED(kShowSheet, OnShowDataSheet)
  ON_BN_CLICKED(kShowFormula, OnShowFormula)
  ON_CONTROL_RANGE(BN_CLICKED, 115, 117, OnFormulaMode)
  ON_CONTROL_RANGE(BN_CLICKED, kWholeWords, kDeleteWarning, OnOption)
  ON_CBN_SETFOCUS(kPropertyCombo1, OnNumericPropertyFocus)
  ON_CBN_SETFOCUS(kPropertyCombo2, OnNumericPropertyFocus)
  ON_CBN_SELCHANGE(kPropertyCombo1, OnNumericPropertyFocus)
  ON_CBN_SELCHANGE(kPropertyCombo2, OnNumericPropertyFocus)
  ON_CONTROL_RANGE(EN_KILLFOCUS, 10012, 10240, OnFieldKillFocus)
END_MESSAGE_MAP()

int Cwm_KjemikaliedatabaseDlg::InitUserDialog() {
  for (const RecordField& field : kRecordFields) SendDlgItemMessage(field.id, EM_LIMITTEXT, kFieldLimit);
  LimitFieldText(*this, {kCasSearch, kLabelSearch, kFormulaSearch, kValue1, kValue2}, kFieldLimit);
  LimitFieldText(*this, {kTolerance}, static_cast<int>(kNumberFieldRead));
  LimitFieldText(*this, {kPageName}, static_cast<int>(kPageNameRead));
  SendDlgItemMessage(kNameCombo, CB_LIMITTEXT, kFieldLimit);
  FillNameCombo();

  const DatabaseDialogOptions options = NormaliseDatabaseDialogOptions(
      {DbFormulaSearchMode, DbNoDeleteWarning, DbSaveAfterRecord, DbWholeWordSearch, DbAutoFormulaMass,
       DbNumericSearchProperty1, DbNumericSearchProperty2});
  DbFormulaSearchMode = options.formulaSearchMode;
  DbNoDeleteWarning = options.noDeleteWarning;
  DbSaveAfterRecord = static_cast<std::uint8_t>(options.saveAfterRecord);
  DbWholeWordSearch = options.wholeWordSearch;
  DbAutoFormulaMass = static_cast<std::uint8_t>(options.autoFormulaMass);
  DbNumericSearchProperty1 = options.property1;
  DbNumericSearchProperty2 = options.property2;
  FillNumericSearchCombos();
  SetFieldText(*this, kTolerance, FormatFixedReadingBack(DbSearchTolerance));
  SetFieldText(*this, kPageName, "compund");
  CheckRadioButton(115, 117, 115 + DbFormulaSearchMode);
  CheckDlgButton(kWholeWords, DbWholeWordSearch == 1);
  CheckDlgButton(kAutoMass, DbAutoFormulaMass == 1);
  CheckDlgButton(kSaveAfter, DbSaveAfterRecord == 1);
  CheckDlgButton(kDeleteWarning, DbNoDeleteWarning == 0);

  DataSheetSyncState = 0;
  DataSheetResultFlags = 0;
  FormulaInfoOpen = 0;
  FormulaInfoText.clear();
  DbSearchKeyLine = 2;
  LastErrorText.clear();
  QuickEditPending = 0;
  ShowRecord(ShowFirstChemRecord(CurrentChemDbContext(), ChemDatabaseCursor, record_));
  ReportSkippedIndexLines();
  return 1;
}

void Cwm_KjemikaliedatabaseDlg::ReportSkippedIndexLines() {
  const ChemDbContext context = CurrentChemDbContext();
  std::vector<std::string> skipped;
  int refused = 0;
  const auto paths =
      ReadDatabaseIndex(context.folder, context.languageCode, kIndexLineBufferEngine, &skipped, &refused);
  const std::string limit =
      ListReadLimitMessage(kShownDatabaseIndexName, refused, kIndexLineLimit, context.languageCode);
  if (!limit.empty()) Message(limit);
  const auto noRegularFiles = IndexPathsOfNoRegularFile(context.folder, paths);
  if (!skipped.empty() || !noRegularFiles.empty())
    Message(SkippedIndexLinesMessage(skipped, context.languageCode, noRegularFiles));
}

void Cwm_KjemikaliedatabaseDlg::FillNameCombo() {
  const std::string typed = FieldText(*this, kNameCombo);
  // The old names go before the new ones are read, so the two lists are never held at once.
  SendDlgItemMessage(kNameCombo, CB_RESETCONTENT, 0, 0);
  ListTexts names;
  ReadChemRecordNames(CurrentChemDbContext(), [&names](std::string_view name) { names.Append(name); });
  SendDlgItemMessage(kNameCombo, CB_ADDSTRINGS, 0, reinterpret_cast<LPARAM>(&names));
  SetFieldText(*this, kNameCombo, typed);
}

void Cwm_KjemikaliedatabaseDlg::FillNumericSearchCombos() {
  const int properties[2] = {DbNumericSearchProperty1, DbNumericSearchProperty2};
  const int combos[2] = {kPropertyCombo1, kPropertyCombo2};
  int chosen[2] = {properties[0], properties[1]};
  // The combos hold seven of the eight properties, so a choice is known by its text.
  for (int c = 0; c < 2; ++c) {
    const std::string text = FieldText(*this, combos[c]);
    for (int p = 0; p < kNumericPropertyCount; ++p) {
      if (text == kNumericProperties[p].text) chosen[c] = p + 1;
    }
  }
  if (chosen[0] == chosen[1]) chosen[1] = properties[1] == chosen[0] ? properties[0] : properties[1];
  DbNumericSearchProperty1 = chosen[0];
  DbNumericSearchProperty2 = chosen[1];
  for (int c = 0; c < 2; ++c) {
    HWND combo = ::GetDlgItem(m_hWnd, combos[c]);
    ::SendMessage(combo, CB_RESETCONTENT, 0, 0);
    int selection = 0;
    for (int p = 1; p <= kNumericPropertyCount; ++p) {
      if (p == chosen[1 - c]) continue;
      const auto index = ::SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kNumericProperties[p - 1].text));
      if (p == chosen[c]) selection = static_cast<int>(index);
    }
    ::SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(selection), 0);
    for (int u = 0; u < 3; ++u) SetFieldText(*this, kUnitLabels[c][u], kNumericProperties[chosen[c] - 1].unit[u]);
  }
}

SearchTexts Cwm_KjemikaliedatabaseDlg::ReadSearchTexts() const {
  return {FieldText(*this, kNameCombo), FieldText(*this, kCasSearch), FieldText(*this, kLabelSearch),
          FieldText(*this, kFormulaSearch), FieldText(*this, kValue1), FieldText(*this, kValue2)};
}

RecordFieldTexts Cwm_KjemikaliedatabaseDlg::CurrentFieldTexts() const {
  RecordFieldTexts texts;
  for (std::size_t i = 0; i < kRecordFieldCount; ++i) texts[i] = FieldText(*this, kRecordFields[i].id);
  for (std::size_t i = 0; i < kHazardCodeCount; ++i) texts[kRecordFieldCount + i] = HazardCodes[i];
  return texts;
}

ChemRecord Cwm_KjemikaliedatabaseDlg::ReadRecordFields() const {
  ChemRecord record;
  RecordFromFieldTexts(record, CurrentFieldTexts(), shownTexts_, record_);
  record.dataSheet = DataSheetBuffer;
  return record;
}

void Cwm_KjemikaliedatabaseDlg::ShowRecord(bool loaded) {
  if (!loaded) record_.Clear();
  showsRecord_ = loaded;
  DataSheetBuffer = record_.dataSheet;
  DataSheetResultFlags = 0;  // what a store dropped belonged to the sheet shown before
  CheckDlgButton(kHasSheet, HasDataSheetText(DataSheetBuffer));
  LastErrorText.clear();
  if (loaded) ParseShownFormula(record_.slots[chem_slot::kFormula]);
  SetFieldText(*this, kFileName, loaded ? ChemDatabaseCursor.fileName : "");
  SetFieldText(*this, kStatus, LastErrorText);
  SetFieldText(*this, kAbsolute, loaded ? std::to_string(ChemDatabaseCursor.Absolute()) : "");
  SetFieldText(*this, kRecordNumber, loaded ? std::to_string(ChemDatabaseCursor.record) : "");
  for (const RecordField& field : kRecordFields) SetFieldText(*this, field.id, record_.slots[field.slot]);
  HazardCodes = {record_.slots[chem_slot::kHealthHazard].substr(0, 3), record_.slots[chem_slot::kFireHazard].substr(0, 3),
                 record_.slots[chem_slot::kEnvironmentHazard].substr(0, 3)};
  shownTexts_ = CurrentFieldTexts();
  HandOverFormula();
  RefreshOpenDataSheet();
}

std::string Cwm_KjemikaliedatabaseDlg::FormulaFieldText() const {
  return FieldText(*this, kFormulaField).substr(0, kFieldLimit);
}

void Cwm_KjemikaliedatabaseDlg::HandOverFormula() {
  FormulaInfoText = FormulaFieldText();
  if (FormulaInfoOpen == 1) ClickDialogButton(m_hWnd, kShowFormula);
}

void Cwm_KjemikaliedatabaseDlg::RefreshOpenDataSheet() {
  if (DataSheetSyncState != 1) return;
  DataSheetSyncState = 2;
  ClickDialogButton(m_hWnd, kShowSheet);
  DataSheetSyncState = 1;
}

void Cwm_KjemikaliedatabaseDlg::SearchAndShow(ChemDbSearchPress press) {
  WaitCursor wait;
  const ChemDbContext context = CurrentChemDbContext();
  const SearchQuery query = BuildSearchQuery(ReadSearchTexts(), DbWholeWordSearch == 1, DbFormulaSearchMode,
                                             DbNumericSearchProperty1, DbNumericSearchProperty2);
  if (query.status == SearchQueryStatus::kReservedCharacters) return Message(kReservedCharacters);
  if (query.status == SearchQueryStatus::kTooLong) return Message(kSearchTooLong);
  ChemDbCursor cursor = ChemDatabaseCursor;
  if (press == ChemDbSearchPress::kSearch || cursor.dataFile == 0) ResetChemDbCursor(cursor);
  LastErrorText.clear();
  ChemRecord found;
  const ChemDbQueryCode code = ExecuteChemDbCommand(context, cursor, query.text, found);
  if (code == kQueryBadFormula) return Message(kFormulaSearchError);
  if (code != kQueryOk) return SetFieldText(*this, kStatus, LastErrorText);
  ChemDatabaseCursor = std::move(cursor);
  if (ChemDatabaseCursor.dataFile != 0) {
    record_ = std::move(found);
    return ShowRecord(true);
  }
  const bool firstShown = ShowFirstChemRecord(context, ChemDatabaseCursor, record_);
  ShowRecord(firstShown);
  if (!firstShown || !ShownChemRecordQualifies(context, ChemDatabaseCursor, query.text))
    SetFieldText(*this, kStatus, NoMatchStatus(press, firstShown, context.languageCode));
}

void Cwm_KjemikaliedatabaseDlg::ShowAfterOperation(const ChemDbWriteResult& written) {
  const ChemDbContext context = CurrentChemDbContext();
  if (ShowChemRecordAfterOperation(context, ChemDatabaseCursor, written, record_)) return ShowRecord(true);
  ShowRecord(ShowFirstChemRecord(context, ChemDatabaseCursor, record_));
}

bool Cwm_KjemikaliedatabaseDlg::ShowsRecordToChange(ChemDbOperation operation) {
  if (showsRecord_ && !(operation == ChemDbOperation::kDelete && record_.IsEmpty())) return true;
  Message(ChemDbNoRecordShownMessage(operation, CurrentChemDbContext().languageCode));
  return false;
}

bool Cwm_KjemikaliedatabaseDlg::RunOperation(Operation operation, ChemRecord& record, ChemDbWriteResult* written) {
  WaitCursor wait;
  if (operation != Operation::kDelete) StoreOpenDataSheet();
  record = ReadRecordFields();
  if ((operation == Operation::kSave || operation == Operation::kOverwrite) && !HasRecordName(record)) {
    Message(ChemDbNoNameMessage(CurrentChemDbContext().languageCode));
    return false;
  }
  if (operation != Operation::kDelete) {
    for (const RecordField& field : kRecordFields) {
      if (GivenFieldLength(record.slots[field.slot]) > kMaxFieldLength) {
        Message(kRecordTooLong);
        return false;
      }
    }
    // The flags stay until another record is shown: after "No" the sheet still holds the text and asks again.
    int flags = DataSheetResultFlags;
    record.dataSheet = DataSheetToStore(record.dataSheet, flags);
    if (!DataSheetFitsItsLine(record.dataSheet)) flags |= kSheetSectionDropped;
    if (flags >= 1 && flags <= 3 &&
        MessageBox(m_hWnd, kSheetQuestions[flags - 1], "TREBIN", MB_YESNO | MB_ICONQUESTION) != IDYES) {
      return false;
    }
  }
  if (operation == Operation::kHtmlStore) return true;
  const ChemDbOperation engineOperation =
      operation == Operation::kDelete      ? ChemDbOperation::kDelete
      : operation == Operation::kOverwrite ? ChemDbOperation::kOverwrite
      : DbSaveAfterRecord == 1             ? ChemDbOperation::kInsertAfter
                                           : ChemDbOperation::kInsertBefore;
  const ChemSlotSet dialogSlots = DialogRecordSlots();
  const ChemDbWriteResult result =
      RunChemDbOperation(CurrentChemDbContext(), ChemDatabaseCursor, engineOperation, record, &dialogSlots);
  if (written) *written = result;
  if (result.ok || result.noRecord) return result.ok;
  Message(ChemDbWriteFailureMessage(result));
  if (result.changedElsewhere) FillNameCombo();
  return false;
}

void Cwm_KjemikaliedatabaseDlg::OnSearch() {
  if (!HasSearchData(ReadSearchTexts())) return SetFieldText(*this, kStatus, "Manglende søkedata"_cp);
  SearchAndShow(ChemDbSearchPress::kSearch);
}

void Cwm_KjemikaliedatabaseDlg::OnFindNext() {
  if (!HasSearchData(ReadSearchTexts())) return SetFieldText(*this, kStatus, "Manglende søkedata"_cp);
  SearchAndShow(ChemDbSearchPress::kFindNext);
}

void Cwm_KjemikaliedatabaseDlg::OnFirst() { MoveAndShow(ShowFirstChemRecord); }

void Cwm_KjemikaliedatabaseDlg::OnPrevious() { MoveAndShow(ShowPreviousChemRecord); }

void Cwm_KjemikaliedatabaseDlg::OnNext() {
  WaitCursor wait;
  ShowAfterOperation();
}

void Cwm_KjemikaliedatabaseDlg::OnLast() { MoveAndShow(ShowLastChemRecord); }

void Cwm_KjemikaliedatabaseDlg::OnNextFile() { MoveAndShow(ShowNextDataFile); }

void Cwm_KjemikaliedatabaseDlg::OnPreviousFile() { MoveAndShow(ShowPreviousDataFile); }

void Cwm_KjemikaliedatabaseDlg::MoveAndShow(ChemCursorMove move) {
  WaitCursor wait;
  ShowRecord(move(CurrentChemDbContext(), ChemDatabaseCursor, record_));
}

void Cwm_KjemikaliedatabaseDlg::OnClearSearch() {
  for (int id : {kNameCombo, kCasSearch, kLabelSearch, kFormulaSearch, kValue1, kValue2}) SetFieldText(*this, id, "");
}

void Cwm_KjemikaliedatabaseDlg::OnPrepareNew() {
  int answer = IDNO;
  if (DbNoDeleteWarning != 1) {
    answer = MessageBox(m_hWnd, kClearQuestion, "TREBIN", MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL) return;
  }
  for (const RecordField& field : kRecordFields) SetFieldText(*this, field.id, "");
  showsRecord_ = false;
  SetFieldText(*this, kStatus, "");  // it spoke of the record shown
  if (answer == IDYES) {
    DataSheetBuffer.clear();
    HazardCodes = {};
  }
  HandOverFormula();
  RefreshOpenDataSheet();
}

void Cwm_KjemikaliedatabaseDlg::OnSave() {
  ChemRecord record;
  ChemDbWriteResult written;
  if (!RunOperation(Operation::kSave, record, &written)) return;
  ShowAfterOperation(written);
  AddName(record_.slots[chem_slot::kName]);
}

void Cwm_KjemikaliedatabaseDlg::OnOverwrite() {
  if (!ShowsRecordToChange(ChemDbOperation::kOverwrite)) return;
  const std::string oldName = record_.slots[chem_slot::kName];
  ChemRecord record;
  ChemDbWriteResult written;
  if (!RunOperation(Operation::kOverwrite, record, &written)) return;
  RemoveName(oldName);
  ShowAfterOperation(written);
  AddName(record_.slots[chem_slot::kName]);
}

void Cwm_KjemikaliedatabaseDlg::OnDelete() {
  if (!ShowsRecordToChange(ChemDbOperation::kDelete)) return;
  if (DbNoDeleteWarning != 1 && MessageBox(m_hWnd, kDeleteQuestion, "TREBIN", MB_YESNO | MB_ICONQUESTION) != IDYES) {
    return;
  }
  const std::string oldName = record_.slots[chem_slot::kName];
  ChemRecord record;
  ChemDbWriteResult written;
  if (!RunOperation(Operation::kDelete, record, &written)) return;
  RemoveName(oldName);
  ShowAfterOperation(written);
}

void Cwm_KjemikaliedatabaseDlg::OnMakeHtml() {
  const std::string name = FieldText(*this, kPageName).substr(0, kPageNameRead);
  if (name.size() > kMaxPageNameLength) return Message(kPageNameTooLong);
  if (!IsValidPageName(name)) return Message(kPageNameInvalid);
  // The record as a save would store it: a refusal, or "No" to leaving sheet text out, makes no page.
  ChemRecord record;
  if (!RunOperation(Operation::kHtmlStore, record)) return;
  for (const HtmlPageFailure& page : WriteHtmlDataSheet(record, record.dataSheet, name, {}))
    Message(kWriteError + page.file + "\n\n" + FileErrorReason(page.reason));
}

void Cwm_KjemikaliedatabaseDlg::OnShowDataSheet() { ShowRiskSafetyDialog(this); }

void Cwm_KjemikaliedatabaseDlg::OnShowFormula() {
  FormulaInfoText = FormulaFieldText();
  ShowFormulaInfo(this);
}

void Cwm_KjemikaliedatabaseDlg::OnFormulaMode(UINT id) { DbFormulaSearchMode = static_cast<std::int32_t>(id) - 115; }

void Cwm_KjemikaliedatabaseDlg::OnOption(UINT id) {
  switch (id) {
    case kWholeWords: DbWholeWordSearch = DbWholeWordSearch == 1 ? 0 : 1; break;
    case kAutoMass: DbAutoFormulaMass = DbAutoFormulaMass == 1 ? 0 : 1; break;
    case kSaveAfter: DbSaveAfterRecord = DbSaveAfterRecord == 1 ? 0 : 1; break;
    case kDeleteWarning: DbNoDeleteWarning = DbNoDeleteWarning == 1 ? 0 : 1; break;
    default: break;
  }
}

void Cwm_KjemikaliedatabaseDlg::OnNumericPropertyFocus() { FillNumericSearchCombos(); }

void Cwm_KjemikaliedatabaseDlg::OnFieldKillFocus(UINT id) {
  if (!TakeFieldEdit(*this, static_cast<int>(id))) return;
  if (static_cast<int>(id) == kFormulaField) return UpdateFormulaMass();
  for (int field : kNumberFields) {
    if (field == static_cast<int>(id)) return ValidateNumberField(field);
  }
}

void Cwm_KjemikaliedatabaseDlg::UpdateFormulaMass() {
  FormulaInfoText = FormulaFieldText();
  LastErrorText.clear();
  const double result = ParseShownFormula(FormulaInfoText);
  SetFieldText(*this, kStatus, result <= 0.0 ? LastErrorText : "");
  if (DbAutoFormulaMass == 1) {
    SetFieldText(*this, kFormulaMassField, result > 0.0 ? FormatPrintf("%f", result) : "");
  }
  LastErrorText.clear();
}

void Cwm_KjemikaliedatabaseDlg::ValidateNumberField(int id) {
  std::string text = FieldText(*this, id).substr(0, kNumberFieldRead);
  const bool typed = !text.empty();
  std::string cleaned;
  char next = 0;
  NumberTypeClass typeClass = 1;
  int position = 0;
  double value = 0.0;
  const NumberParseCode code =
      ParseNumber(text, cleaned, kNumberWholeText, kNumberFloatLimits, next, typeClass, position, value);
  if (code == kNumberValid) {
    SetFieldText(*this, id, cleaned);
    if (id == kTolerance) DbSearchTolerance = value;
    return;
  }
  if (typed) Message(kNumberError);
  SetFieldText(*this, id, id == kTolerance ? FormatFixedReadingBack(DbSearchTolerance) : "");
}

void Cwm_KjemikaliedatabaseDlg::RemoveName(const std::string& name) {
  if (name.empty()) return;
  HWND combo = ::GetDlgItem(m_hWnd, kNameCombo);
  const auto index = ::SendMessage(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name.c_str()));
  if (index >= 0) ::SendMessage(combo, CB_DELETESTRING, static_cast<WPARAM>(index), 0);
}

void Cwm_KjemikaliedatabaseDlg::AddName(const std::string& name) {
  if (!name.empty()) SendDlgItemMessage(kNameCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
}

void Cwm_KjemikaliedatabaseDlg::Message(const std::string& text) { ShowTrebinMessage(*this, text); }
