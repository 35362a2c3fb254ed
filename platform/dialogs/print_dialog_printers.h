// The printers the print dialog offers (CUPS destinations from `lpstat -e`, the default from `lpstat -d`) and
// handing a PDF to one of them (`lp -d NAME -n COPIES -t TITLE -- FILE`), each run with an argument vector for
// at most a few seconds, the windows kept painted meanwhile.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/command_run.h"

struct PrinterList {
  std::vector<std::string> printers;
  std::string default_printer;  // empty when there is none
  bool answered = true;         // false: the print server did not answer in time
};

// One destination a line; blank lines and names that would read as options are left out.
std::vector<std::string> ParsePrinterList(std::string_view lpstat_output);
// The name in "system default destination: NAME" (after the last ": ", as other languages word the line
// differently); empty for "no system default destination".
std::string ParseDefaultPrinter(std::string_view lpstat_output);
// No printers when CUPS is not there or answers with an error.
PrinterList ListPrinters();
// Nothing when lp took the file; else why not, as the user is told (Windows-1252, in the program's language):
// lp's own message, or that it was not found, did not answer or failed. `title` is Windows-1252.
std::optional<std::string> SubmitToPrinter(const std::string& printer, int copies, const std::string& title,
                                           const std::filesystem::path& pdf);

// Tests: the commands go here instead (null: run them).
using CommandRunner = std::function<CommandResult(const std::vector<std::string>& argv)>;
void SetPrinterCommandRunner(CommandRunner runner);
