// What went wrong before the main window existed (data files that could not be prepared): told to the user once,
// in a message box, as soon as the main window is there. The program runs on with the files it has, unless the
// data folder itself cannot be entered: then the box comes before anything reads a data file, and the program
// stops after it.
#pragma once

#include <string>
#include <vector>

#include "base/data_folder.h"
#include "framework/service.h"

// Keeps the problems for ShowStartupProblems.
void ReportStartupProblems(std::vector<DataFolderProblem> problems);

// The box text in the program's language, one line per file with its reason; empty when there are no problems.
std::string StartupProblemsText(const std::vector<DataFolderProblem>& problems);

// True when the reported problems leave no data folder to run in.
bool StartupMustStop();

// Shows the reported problems in a box owned by `owner` and forgets them, so the box comes once.
void ShowStartupProblems(HWND owner);
