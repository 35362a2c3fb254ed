/*
 * Converts clipboard text between the program's form and the two outside forms. Outgoing text
 * first loses its carriage returns and is then converted; incoming text is converted first and
 * then gets its carriage returns back.
 */
#include "platform/x11/clipboard_text.h"

#include "base/cp1252.h"

namespace {

std::string WithoutCarriageReturns(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a CR right before an LF is dropped; a lone CR passes through.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    result += text[i];
  }
  return result;
}

std::string WithCarriageReturns(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Adds CR only where one is not there already: "a\nb\r\nc" becomes "a\r\nb\r\nc".
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) result += '\r';
    result += text[i];
  }
  return result;
}

// Bytes 0x80-0x9F: printable in Windows-1252, control codes in Latin-1.
bool IsC1(char c) {
  auto byte = static_cast<unsigned char>(c);
  return byte >= 0x80 && byte <= 0x9F;
}

// All other bytes mean the same in both code pages, so only this range needs replacing.
std::string ReplaceC1(std::string text) {
  for (char& c : text) {
    if (IsC1(c)) c = '?';
  }
  return text;
}

}  // namespace

std::string ClipboardUtf8(std::string_view text) { return Cp1252ToUtf8(WithoutCarriageReturns(text)); }

std::string ClipboardLatin1(std::string_view text) { return ReplaceC1(WithoutCarriageReturns(text)); }

std::string FromClipboardUtf8(std::string_view utf8) { return WithCarriageReturns(Utf8ToCp1252(utf8)); }

std::string FromClipboardLatin1(std::string_view latin1) {
  return WithCarriageReturns(ReplaceC1(std::string(latin1)));
}
