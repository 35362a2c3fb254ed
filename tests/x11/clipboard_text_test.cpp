// Clipboard and title text: Windows-1252 with CR LF inside, UTF-8 or Latin-1 with LF outside.
#include <gtest/gtest.h>

#include "platform/x11/clipboard_text.h"

namespace {

TEST(X11ClipboardText, ConvertsOnTheWayOut) {
  EXPECT_EQ(ClipboardUtf8("L\xF8s\r\nH\xE6"), "L\xC3\xB8s\nH\xC3\xA6");
  EXPECT_EQ(ClipboardUtf8("\x80 5"), "\xE2\x82\xAC 5");
  EXPECT_EQ(ClipboardUtf8("lone\rcr\n"), "lone\rcr\n");
  EXPECT_EQ(ClipboardLatin1("\x80 \xE5\r\n"), "? \xE5\n");
}

TEST(X11ClipboardText, ConvertsOnTheWayIn) {
  EXPECT_EQ(FromClipboardUtf8("L\xC3\xB8s\nH\xC3\xA6"), "L\xF8s\r\nH\xE6");
  EXPECT_EQ(FromClipboardUtf8("a\r\nb\n"), "a\r\nb\r\n");
  EXPECT_EQ(FromClipboardUtf8("\xD0\x96 \xE2\x82\xAC"), "? \x80");
  EXPECT_EQ(FromClipboardUtf8("\xFF broken"), "? broken");
  EXPECT_EQ(FromClipboardLatin1("\x85\xE6\n"), "?\xE6\r\n");
}

TEST(X11ClipboardText, RoundTripsProgramText) {
  const std::string text = "\xC6\xD8\xC5 \xE6\xF8\xE5\r\n\x96 \x80 \xB0" "C";
  EXPECT_EQ(FromClipboardUtf8(ClipboardUtf8(text)), text);
}

}  // namespace
