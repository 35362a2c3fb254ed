/*
 * Builds the message about unused index lines, in Norwegian when the language code is
 * kLanguageNorwegian and in English otherwise. Each of its two paragraphs is added only when its
 * list has entries: one for paths refused by the index rules, one for paths that name no regular
 * file. Both lists share the same five-line cut and caret notation.
 */
#include "reference/database_index_message_logic.h"

#include "chemcore/language.h"
#include "reference/database_index_logic.h"

namespace {

constexpr std::size_t kLinesShown = 5;

// "a\rb" -> "a^Mb"; DEL -> "^?".
std::string Visible(const std::string& line) {
  std::string shown;
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) {
      shown += '^';
      // XOR with 0x40 turns a control byte into its caret letter: 13 gives 'M', 9 gives 'I', 0
      // gives '@' and 127 gives '?'.
      shown += static_cast<char>(byte ^ 0x40);
    } else {
      shown += c;
    }
  }
  return shown;
}

// At most kLinesShown of `lines`, each on a line of its own, then how many more.
std::string ListedLines(const std::vector<std::string>& lines, bool norwegian) {
  std::string text;
  // Each listed line opens with its own line feed, so after a heading ending in ":" and a line
  // feed the list follows an empty line; with eight lines, five are shown and then "(and 3 more)".
  for (std::size_t i = 0; i < lines.size() && i < kLinesShown; ++i) text += "\n" + Visible(lines[i]);
  if (lines.size() > kLinesShown) {
    const std::string more = std::to_string(lines.size() - kLinesShown);
    text += norwegian ? "\n(og " + more + " til)" : "\n(and " + more + " more)";
  }
  return text;
}

std::string UnusableLines(const std::vector<std::string>& lines, bool norwegian) {
  // The singular wording is used only for exactly one entry; two or more take the plural.
  const bool one = lines.size() == 1;
  if (norwegian)
    return std::string(one ? "Denne linjen i " : "Disse linjene i ") + kShownDatabaseIndexName +
           " er hoppet over,\n" +
           (one ? "fordi den peker" : "fordi de peker") + " ut av datamappen\neller inneholder kontrolltegn:\n" +
           ListedLines(lines, norwegian);
  return std::string(one ? "This line of " : "These lines of ") + kShownDatabaseIndexName +
         (one ? " was skipped,\nbecause it points" : " were skipped,\nbecause they point") +
         " outside the data folder\nor " + (one ? "holds" : "hold") + " control characters:\n" +
         ListedLines(lines, norwegian);
}

std::string NoRegularFiles(const std::vector<std::string>& paths, bool norwegian) {
  const bool one = paths.size() == 1;
  if (norwegian)
    return std::string(one ? "Denne datafilen i " : "Disse datafilene i ") + kShownDatabaseIndexName +
           " er hoppet over,\n" + (one ? "fordi den ikke er en vanlig fil" : "fordi de ikke er vanlige filer") +
           "\n(en mappe, en FIFO eller en enhet):\n" + ListedLines(paths, norwegian);
  return std::string(one ? "This data file of " : "These data files of ") + kShownDatabaseIndexName +
         (one ? " was skipped,\nbecause it is not a regular file"
              : " were skipped,\nbecause they are not regular files") +
         "\n(a folder, a FIFO or a device):\n" + ListedLines(paths, norwegian);
}

}  // namespace

std::string SkippedIndexLinesMessage(const std::vector<std::string>& lines, int languageCode,
                                     const std::vector<std::string>& noRegularFiles) {
  const bool norwegian = languageCode == kLanguageNorwegian;
  std::string text = norwegian ? "UGYLDIG LINJE I REGISTERET" : "INVALID INDEX LINE";
  // Each paragraph follows an empty line; with both lists empty, only the heading is returned.
  if (!lines.empty()) text += "\n\n" + UnusableLines(lines, norwegian);
  if (!noRegularFiles.empty()) text += "\n\n" + NoRegularFiles(noRegularFiles, norwegian);
  return text;
}
