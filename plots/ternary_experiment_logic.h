// The ternary experiment file: whole plots kept as named records of 29 lines between separator lines, one
// file per language. Line 1 is the name, 2-11 the splines ("1 x0 y0 x1 y1" for a closed one), 12 the option
// digits, 13-18 the side texts and corner names, 19-22 the data texts (line breaks as BEL), 24-27 the legends.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "chemcore/record_list_editor.h"
#include "chemcore/record_list_model.h"
#include "chemcore/shown_record.h"
#include "plots/ternary_experiment_lines_logic.h"
#include "plots/ternary_state_logic.h"

inline constexpr int kExperimentRecordLines = 29;

// The options an experiment keeps.
struct ExperimentOptions {
  int gridMode = 0;
  int currentDataSet = 0;
  int percentNumbers = 0;
  int connectDefault = 0;
  int showNumbers = 0;
};

struct TernaryExperiment {
  std::string name;
  std::array<TernarySpline, kTernarySplines> splines;
  ExperimentOptions options;
  std::array<std::string, 3> sideTexts;    // right side, base, left side
  std::array<std::string, 3> cornerNames;  // A, B, C
  std::array<std::string, kTernaryDataSets> dataTexts;
  std::array<std::string, kTernaryDataSets> legendTexts;
};

// The experiment file of the language: "notrplot.dat" for Norwegian (47), else "entrplot.dat".
const char* ExperimentFileName(int languageCode);

// Lines 1-29 of the record as stored. A text field beginning with '\' gets a blank in its place; a data
// text "10 20 x" CR LF "30 30 y" is stored as "10 20 x" BEL "30 30 y" (backslashes and BEL as blanks, other
// control characters but tabs dropped).
std::vector<std::string> ExperimentRecordLines(const TernaryExperiment& experiment);
// The experiment of stored lines 1-29 (missing lines empty): every text whole as the file holds it, so that a
// field shows all its line holds (a data text with BEL as CR LF; splines cut to the points the plot holds).
TernaryExperiment ParseExperimentRecord(const std::vector<std::string>& lines);

// The experiment file of a language on the shared list editing: an edit changes the record the list read,
// keeps the bytes of every other record, and says why when the file could not be rewritten.
class TernaryExperimentFile {
 public:
  // `folder` is where the program's relative file names start (the working folder when empty); `write` is a
  // seam for tests.
  TernaryExperimentFile(int languageCode, std::filesystem::path folder = {}, WriteFunction write = nullptr);
  std::filesystem::path FilePath() const { return editor_.FilePath(); }

  // The names of the records in file order.
  std::vector<std::string> Names() const;
  // Fills the list with the names, the first selected; the edits that follow change the records this read found.
  // Why the file could not be read, 0 when it was (RecordListEditor::Load).
  int Load(RecordListModel& list) const { return editor_.Load(list); }
  std::string ShownFileName() const { return editor_.ShownFileName(); }
  // The first record whose name equals `name` exactly. The lines the experiment still holds as found are stored
  // again as the file held them.
  std::optional<TernaryExperiment> Find(const std::string& name) const;
  // The experiment of the list's selected record, as the file holds it now; none when none is selected, or when
  // another program removed it, and then `message` says so and the list shows the file again (RecordListEditor::
  // Pick, with `shownName` the name the plot shows). A record with a line longer than the reader takes whole is
  // shown with `message` naming that line.
  struct Picked {
    std::optional<TernaryExperiment> experiment;
    std::string message;
  };
  Picked Pick(RecordListModel& list, const std::string& shownName) const;
  // Before, After and Replace store `experiment` next to or in place of the list's selected record, Delete
  // removes the selected one; the list follows the file. A line the user changed past its field's width, or
  // any line of a picked record the reader took in pieces, is refused with a box naming it
  // (ExperimentLinesRefusal); lines the user left are stored as the file held them.
  ListEditResult Apply(ListEditorOperation operation, const TernaryExperiment& experiment, RecordListModel& list) const;

 private:
  // The experiment of a record found (its lines from the key line on), noted as found for Apply.
  TernaryExperiment Found(const std::vector<std::string>& lines) const;

  RecordListEditor editor_;
  mutable ShownRecord found_;
};
