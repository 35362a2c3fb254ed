/*
 * Lists printers and hands PDFs to them by running lpstat and lp through Run. Run uses a test
 * runner when one is set; otherwise it runs the real command under a five-second limit while the
 * windows keep painting. Command output is parsed line by line. Any failure of lp becomes a single
 * message for the user in Windows-1252.
 */
#include "platform/dialogs/print_dialog_printers.h"

#include <cerrno>

#include "base/cp1252.h"
#include "platform/core/busy_wait.h"
#include "platform/dialogs/system_texts.h"

namespace {

// How long a print command may take: a print server that has not answered by then is taken as silent.
constexpr std::chrono::seconds kCommandLimit{5};
// The most of lp's message a box shows, "..." included.
constexpr std::size_t kMaxShownMessage = 200;

CommandRunner& Runner() {
  static CommandRunner runner;
  return runner;
}

CommandResult Run(const std::vector<std::string>& argv) {
  // A set runner replaces the command entirely, so tests receive the exact argument vectors.
  if (Runner()) return Runner()(argv);
  CommandResult result;
  RunKeepingWindowsPainted([&] { result = RunCommand(argv, kCommandLimit); });
  return result;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // "  lp1 \n" gives "lp1"; text that is all blanks gives an empty view.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// What lp wrote to standard error, as a box shows it.
std::string ShownMessage(std::string_view errors) {
  std::string shown;
  for (const char c : Utf8ToCp1252(Trimmed(errors))) {
    if (c != '\r') shown += c;
  }
  // Cuts to 197 characters plus "...", 200 in all.
  if (shown.size() > kMaxShownMessage) shown = shown.substr(0, kMaxShownMessage - 3) + "...";
  return shown;
}

std::string WhyNotPrinted(const CommandResult& result) {
  // Checked in order: start failure, timeout, lp's own message, then a stop or an exit code.
  if (result.start_error == ENOENT) return SystemText("The printing program lp was not found.");
  if (result.start_error != 0) return SystemText("The printing program lp could not be started.");
  if (result.timed_out) return SystemText("The printer did not answer.");
  const std::string message = ShownMessage(result.errors);
  if (!message.empty()) return message;
  // A status below 0 means lp did not exit normally.
  if (result.status < 0) return SystemText("The printing program lp was stopped.");
  return SystemText("The printing program lp stopped with error code ") + std::to_string(result.status) + ".";
}

}  // namespace

void SetPrinterCommandRunner(CommandRunner runner) { Runner() = std::move(runner); }

std::vector<std::string> ParsePrinterList(std::string_view output) {
  std::vector<std::string> printers;
  while (!output.empty()) {
    const std::size_t end = output.find('\n');
    std::string_view line = output.substr(0, end);
    // The last line need not end in a newline; npos empties the output, which ends the loop after
    // that line.
    output = end == std::string_view::npos ? std::string_view() : output.substr(end + 1);
    line = Trimmed(line);
    // Names starting with '-' are dropped so they never reach lp as an option.
    if (!line.empty() && line.front() != '-') printers.emplace_back(line);
  }
  return printers;
}

std::string ParseDefaultPrinter(std::string_view output) {
  const std::string_view line = Trimmed(output.substr(0, output.find('\n')));
  // rfind takes the last ": ", so "system default destination: office" gives "office". A line
  // without one gives an empty name.
  const std::size_t colon = line.rfind(": ");
  return colon == std::string_view::npos ? std::string() : std::string(Trimmed(line.substr(colon + 2)));
}

PrinterList ListPrinters() {
  PrinterList list;
  const CommandResult listed = Run({"lpstat", "-e"});
  // Only a timeout makes answered false; an error exit still counts as an answer.
  list.answered = !listed.timed_out;
  if (listed.status != 0) return list;
  list.printers = ParsePrinterList(listed.output);
  // With no printers, there is no default to ask about.
  if (list.printers.empty()) return list;
  const CommandResult asked = Run({"lpstat", "-d"});
  if (asked.status == 0) list.default_printer = ParseDefaultPrinter(asked.output);
  return list;
}

std::optional<std::string> SubmitToPrinter(const std::string& printer, int copies, const std::string& title,
                                           const std::filesystem::path& pdf) {
  // Refused before running: an empty name, a name lp would read as an option, or no copies.
  if (printer.empty() || printer.front() == '-' || copies < 1) return SystemText("The printer cannot be used.");
  const CommandResult result =
      Run({"lp", "-d", printer, "-n", std::to_string(copies), "-t", Cp1252ToUtf8(title), "--", pdf.string()});
  if (result.status == 0) return std::nullopt;
  return WhyNotPrinted(result);
}
