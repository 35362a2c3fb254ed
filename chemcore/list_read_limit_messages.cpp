#include "chemcore/list_read_limit_messages.h"

#include <cerrno>
#include <optional>

#include "base/regular_file.h"
#include "base/write_path.h"
#include "chemcore/record_list_messages.h"

namespace {

// 100000 -> "100 000" / "100,000".
std::string Grouped(std::size_t number, char separator) {
  std::string digits = std::to_string(number);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, separator);
  return digits;
}

// The box's heading and the limit, without its full stop, for EFBIG and kTooManyPiecesError; none for another.
struct LimitTexts {
  std::string heading;
  std::string limit;
};

std::optional<LimitTexts> LimitTextsOf(int reason, std::size_t lineLimit, bool english) {
  if (reason == EFBIG) {
    const std::string megabytes = std::to_string(kDataFileByteLimit >> 20);
    if (english)
      return LimitTexts{"FILE TOO LARGE", "A data file may hold at most " + megabytes + " MB (" +
                                              Grouped(kDataFileByteLimit, ',') + " bytes)"};
    return LimitTexts{"FOR STOR FIL", "En datafil kan v\xE6re p\xE5 h\xF8yst " + megabytes + " MB (" +
                                          Grouped(kDataFileByteLimit, ' ') + " byte)"};
  }
  if (reason == kTooManyPiecesError) {
    if (english) return LimitTexts{"TOO MANY LINES", "A list may hold at most " + Grouped(lineLimit, ',') + " lines"};
    return LimitTexts{"FOR MANGE LINJER", "En liste kan ha h\xF8yst " + Grouped(lineLimit, ' ') + " linjer"};
  }
  return std::nullopt;
}

}  // namespace

std::string ListReadLimitMessage(std::string_view name, int reason, std::size_t lineLimit, int languageCode) {
  const bool english = languageCode == kLanguageEnglish;
  const auto texts = LimitTextsOf(reason, lineLimit, english);
  if (!texts) {
    // No file is an empty list; a link of another user's the refused-read box tells.
    if (reason == 0 || reason == ENOENT || reason == kForeignLinkError || reason == kReplacedByLinkError) return {};
    return ReadErrorMessage(name, reason, languageCode);
  }
  const char* what = reason == EFBIG ? (english ? "The file is too large to be read:\n"
                                                : "Filen er for stor til \xE5 bli lest:\n")
                                     : (english ? "The file has too many lines to be read:\n"
                                                : "Filen har for mange linjer til \xE5 bli lest:\n");
  return texts->heading + "\n\n" + what + std::string(name) + "\n\n" + texts->limit + ".";
}

std::string ListWriteLimitMessage(std::string_view name, int reason, int languageCode) {
  const bool english = languageCode == kLanguageEnglish;
  const auto texts = LimitTextsOf(reason, kListFilePieceLimit, english);
  if (!texts) return {};
  const char* what = reason == EFBIG ? (english ? "The save would make the file too large to be read:\n"
                                                : "Lagringen ville gj\xF8re filen for stor til \xE5 bli lest:\n")
                                     : (english ? "The save would give the file too many lines to be read:\n"
                                                : "Lagringen ville gi filen for mange linjer til \xE5 bli lest:\n");
  return texts->heading + "\n\n" + what + std::string(name) + "\n\n" + texts->limit +
         (english ? ". Nothing was written." : ". Ingenting ble skrevet.");
}

std::string ReadErrorMessage(std::string_view name, int reason, int languageCode) {
  const bool english = languageCode == kLanguageEnglish;
  return (english ? "READ ERROR\n\nThe file could not be read:\n" : "LESEFEIL\n\nFilen kunne ikke leses:\n") +
         std::string(name) + "\n\n" + FileErrorReason(reason, languageCode);
}
