#include "platform/dialogs/print_dialog_printers.h"

#include "base/cp1252.h"

namespace {

CommandRunner& Runner() {
  static CommandRunner runner;
  return runner;
}

CommandResult Run(const std::vector<std::string>& argv) { return Runner() ? Runner()(argv) : RunCommand(argv); }

}  // namespace

void SetPrinterCommandRunner(CommandRunner runner) { Runner() = std::move(runner); }

std::vector<std::string> ParsePrinterList(std::string_view output) {
  std::vector<std::string> printers;
  while (!output.empty()) {
    const std::size_t end = output.find('\n');
    std::string_view line = output.substr(0, end);
    output = end == std::string_view::npos ? std::string_view() : output.substr(end + 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (!line.empty() && line.front() != '-') printers.emplace_back(line);
  }
  return printers;
}

std::vector<std::string> ListPrinters() {
  CommandResult result = Run({"lpstat", "-e"});
  if (result.status != 0) return {};
  return ParsePrinterList(result.output);
}

bool SubmitToPrinter(const std::string& printer, int copies, const std::string& title,
                     const std::filesystem::path& pdf) {
  if (printer.empty() || printer.front() == '-' || copies < 1) return false;
  return Run({"lp", "-d", printer, "-n", std::to_string(copies), "-t", Cp1252ToUtf8(title), "--", pdf.string()})
             .status == 0;
}
