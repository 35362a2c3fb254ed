#include "shell/startup_problems.h"

#include <algorithm>
#include <utility>

#include "base/cp1252_literal.h"
#include "base/shown_path.h"
#include "chemcore/language.h"
#include "chemcore/record_list_messages.h"

namespace {

// More lines would push the box off the screen; a full disk fails every file at once.
constexpr std::size_t kListedProblems = 12;

std::vector<DataFolderProblem>& Reported() {
  static std::vector<DataFolderProblem> problems;
  return problems;
}

}  // namespace

void ReportStartupProblems(std::vector<DataFolderProblem> problems) { Reported() = std::move(problems); }

bool StartupMustStop() {
  return std::any_of(Reported().begin(), Reported().end(), [](const DataFolderProblem& p) { return p.unusable; });
}

std::string StartupProblemsText(const std::vector<DataFolderProblem>& problems) {
  if (problems.empty()) return {};
  const bool english = LanguageCode == kLanguageEnglish;
  if (problems.front().unusable) {
    const DataFolderProblem& folder = problems.front();
    const std::string line = ShownFileSystemPath(folder.name) + ": " + FileErrorReason(folder.reason);
    return english ? "START-UP PROBLEM\n\nThe data folder cannot be used:\n" + line + "\n\nThe program stops."
                   : "OPPSTARTSPROBLEM\n\nDatamappen kan ikke brukes:\n" + line + "\n\nProgrammet avslutter.";
  }
  std::string text = english ? "START-UP PROBLEM\n\nThese data files could not be prepared:\n"
                             : "OPPSTARTSPROBLEM\n\nDisse datafilene kunne ikke klargjøres:\n"_cp;
  for (std::size_t i = 0; i < problems.size() && i < kListedProblems; ++i)
    text += ShownFileSystemPath(problems[i].name) + ": " + FileErrorReason(problems[i].reason) + "\n";
  if (problems.size() > kListedProblems) {
    const std::string more = std::to_string(problems.size() - kListedProblems);
    text += english ? "and " + more + " more\n" : "og " + more + " til\n";
  }
  text += english ? "\nThe program starts with the files it has." : "\nProgrammet starter med filene det har.";
  return text;
}

void ShowStartupProblems(HWND owner) {
  const std::vector<DataFolderProblem> problems = std::exchange(Reported(), {});
  if (problems.empty()) return;
  ::MessageBox(owner, StartupProblemsText(problems).c_str(), "TREBIN", MB_OK | MB_ICONHAND);
}
