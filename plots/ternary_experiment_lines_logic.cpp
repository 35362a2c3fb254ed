#include "plots/ternary_experiment_lines_logic.h"

#include "chemcore/language.h"
#include "chemcore/stored_lengths.h"

namespace {

bool IsText(int line) { return line == 1 || (line >= 13 && line <= 18) || (line >= 24 && line <= 27); }
bool IsData(int line) { return line >= 19 && line <= 22; }

// Line `line` as the user knows it, in the language's words; `norwegian` picks the words.
std::string LineName(int line, bool norwegian) {
  const char corner = static_cast<char>('A' + (line - 16));
  if (line == 1) return norwegian ? "navnet" : "the name";
  if (line >= 2 && line <= 11) return "spline " + std::to_string(line - 1);
  if (line >= 13 && line <= 15) return (norwegian ? "vinklet tekst " : "angled text ") + std::to_string(line - 12);
  if (line >= 16 && line <= 18) return (norwegian ? "hj\xF8rnenavn " : "corner name ") + std::string(1, corner);
  if (IsData(line)) return (norwegian ? "datasett " : "data set ") + std::to_string(line - 18);
  if (line >= 24 && line <= 27)
    return (norwegian ? "symbolforklaringen til datasett " : "the legend of data set ") + std::to_string(line - 23);
  return (norwegian ? "linje " : "line ") + std::to_string(line);
}

std::string TooLong(int line, std::size_t width) {
  const std::string count = std::to_string(width);
  return TextTooLongMessage(count + " characters in " + LineName(line, false) + "!",
                            count + " tegn i " + LineName(line, true) + "!");
}

}  // namespace

std::size_t ExperimentLineWidth(int line) { return IsText(line) ? kExperimentFieldMax : kExperimentLineMax; }

int FirstPieceLine(const std::vector<std::string>& stored) {
  for (std::size_t i = 0; i < stored.size(); ++i)
    if (stored[i].size() > kExperimentLineMax) return static_cast<int>(i) + 1;
  return 0;
}

std::string ExperimentLinesRefusal(const std::vector<std::string>& lines, const std::vector<std::string>& stored) {
  if (const int piece = FirstPieceLine(stored)) return TooLong(piece, kExperimentLineMax);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    const bool left = i < stored.size() && lines[i] == stored[i];
    const std::size_t width = ExperimentLineWidth(line);
    if (!left && lines[i].size() > width) return TooLong(line, width);
  }
  return {};
}

std::string PieceLineMessage(int line, std::string_view name, int languageCode) {
  const bool english = languageCode == kLanguageEnglish;
  const std::string count = std::to_string(kExperimentLineMax), quoted = "\"" + std::string(name) + "\"";
  std::string what = LineName(line, !english);
  what[0] = static_cast<char>(what[0] - 'a' + 'A');
  if (english) {
    return "LINE TOO LONG\n\n" + what + " of " + quoted + " is longer in the file\nthan the " + count +
           " characters that are read whole.\nWhat follows it is shown in the wrong fields,\nand the experiment " +
           "cannot be saved again.";
  }
  return "FOR LANG LINJE\n\n" + what + " i " + quoted + " er lengre i filen\nenn de " + count +
         " tegnene som leses hele.\nDet som f\xF8lger, vises i feil felt,\nog eksperimentet kan ikke lagres " +
         "p\xE5 nytt.";
}
