#include "chemcore/list_read_limit_messages.h"

#include <cerrno>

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

}  // namespace

std::string ListReadLimitMessage(std::string_view name, int reason, std::size_t lineLimit, int languageCode) {
  const bool english = languageCode == kLanguageEnglish;
  const std::string file(name);
  if (reason == EFBIG) {
    const std::string megabytes = std::to_string(kDataFileByteLimit >> 20);
    if (english)
      return "FILE TOO LARGE\n\nThe file is too large to be read:\n" + file + "\n\nA data file may hold at most " +
             megabytes + " MB (" + Grouped(kDataFileByteLimit, ',') + " bytes).";
    return "FOR STOR FIL\n\nFilen er for stor til \xE5 bli lest:\n" + file +
           "\n\nEn datafil kan v\xE6re p\xE5 h\xF8yst " +
           megabytes + " MB (" + Grouped(kDataFileByteLimit, ' ') + " byte).";
  }
  if (reason == kTooManyPiecesError) {
    if (english)
      return "TOO MANY LINES\n\nThe file has too many lines to be read:\n" + file + "\n\nA list may hold at most " +
             Grouped(lineLimit, ',') + " lines.";
    return "FOR MANGE LINJER\n\nFilen har for mange linjer til \xE5 bli lest:\n" + file +
           "\n\nEn liste kan ha h\xF8yst " + Grouped(lineLimit, ' ') + " linjer.";
  }
  // No file is an empty list; a link of another user's the refused-read box tells.
  if (reason == 0 || reason == ENOENT || reason == kForeignLinkError || reason == kReplacedByLinkError) return {};
  return ReadErrorMessage(name, reason, languageCode);
}

std::string ReadErrorMessage(std::string_view name, int reason, int languageCode) {
  const bool english = languageCode == kLanguageEnglish;
  return (english ? "READ ERROR\n\nThe file could not be read:\n" : "LESEFEIL\n\nFilen kunne ikke leses:\n") +
         std::string(name) + "\n\n" + FileErrorReason(reason, languageCode);
}
