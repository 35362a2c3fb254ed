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
      shown += static_cast<char>(byte ^ 0x40);
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace

std::string SkippedIndexLinesMessage(const std::vector<std::string>& lines, int languageCode) {
  const bool norwegian = languageCode == kLanguageNorwegian;
  const bool one = lines.size() == 1;
  std::string text;
  if (norwegian) {
    text = std::string("UGYLDIG LINJE I REGISTERET\n\n") + (one ? "Denne linjen i " : "Disse linjene i ") +
           kDatabaseIndexName + " er hoppet over,\n" + (one ? "fordi den peker" : "fordi de peker") +
           " ut av datamappen\neller inneholder kontrolltegn:\n";
  } else {
    text = std::string("INVALID INDEX LINE\n\n") + (one ? "This line of " : "These lines of ") + kDatabaseIndexName +
           (one ? " was skipped,\nbecause it points" : " were skipped,\nbecause they point") +
           " outside the data folder\nor " + (one ? "holds" : "hold") + " control characters:\n";
  }
  for (std::size_t i = 0; i < lines.size() && i < kLinesShown; ++i) text += "\n" + Visible(lines[i]);
  if (lines.size() > kLinesShown) {
    const std::string more = std::to_string(lines.size() - kLinesShown);
    text += norwegian ? "\n(og " + more + " til)" : "\n(and " + more + " more)";
  }
  return text;
}
