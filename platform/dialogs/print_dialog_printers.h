// The printers the print dialog offers (CUPS destinations from `lpstat -e`) and handing a PDF to one of them
// (`lp -d NAME -n COPIES -t TITLE -- FILE`), each run with an argument vector.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs/print_dialog_command.h"

// One destination a line; blank lines and names that would read as options are left out.
std::vector<std::string> ParsePrinterList(std::string_view lpstat_output);
// Empty when CUPS is not there or answers with an error.
std::vector<std::string> ListPrinters();
// True when lp accepted the file. `title` is Windows-1252.
bool SubmitToPrinter(const std::string& printer, int copies, const std::string& title,
                     const std::filesystem::path& pdf);

// Tests: the commands go here instead (null: run them).
using CommandRunner = std::function<CommandResult(const std::vector<std::string>& argv)>;
void SetPrinterCommandRunner(CommandRunner runner);
