/*
 * Tests the text formats for dialogs, menus and string tables, and loading them from the store by
 * name or number. Dialog templates are line-based statements after a DIALOG line, with # comments
 * and keywords in any case. Quoted text takes backslash escapes and UTF-8 input, and is stored as
 * Windows-1252. Parse errors begin with "line N:" where there is a line to blame. Menus nest POPUP
 * blocks closed by END. String tables hold one id and one quoted text per line.
 */
#include <gtest/gtest.h>

#include "platform/resources/dialog_template.h"
#include "platform/resources/menu_template.h"
#include "platform/resources/string_table.h"
#include "tests/platform/resources_fixture.h"

TEST(DialogTemplate, ParsesEveryStatement) {
  // This one template covers a full-line comment, a CRLF ending, a lower-case keyword, escaped
  // quotes and a trailing comment. It also covers a hex style value, NOT before a style, a
  // negative x and a quoted class name.
  const char* text =
      "# comment line\n"
      "DIALOG Balansere\r\n"
      "caption \"L\xC3\xB8s \\\"likning\\\"\"   # trailing comment\n"
      "STYLE DS_MODALFRAME WS_POPUP 0x80 NOT WS_VISIBLE\n"
      "FONT 9 \"Fixedsys\"\n"
      "RECT -4 20 300 200\n"
      "BACKGROUND 255 255 254\n"
      "\n"
      "CONTROL button 1 \"OK\" 10 10 40 14 BS_DEFPUSHBUTTON\n"
      "CONTROL \"WMPGRAPHIC_CLASS\" -1 \"a\\tb\" 0 0 0 0\n";
  std::string error;
  auto t = ParseDialogTemplate(text, &error);
  ASSERT_TRUE(t) << error;
  // The name is read as "Balansere" and stored upper-cased.
  EXPECT_EQ(t->name, "BALANSERE");
  // The two UTF-8 bytes C3 B8 become the single Windows-1252 byte F8, and each escaped quote
  // becomes a plain quote.
  EXPECT_EQ(t->caption, "L\xF8s \"likning\"");
  const std::vector<StyleToken> style = {
      {"DS_MODALFRAME", 0, false}, {"WS_POPUP", 0, false}, {"", 0x80, false}, {"WS_VISIBLE", 0, true}};
  EXPECT_EQ(t->style, style);
  EXPECT_EQ(t->pointSize, 9);
  EXPECT_EQ(t->faceName, "Fixedsys");
  EXPECT_EQ(t->x, -4);
  EXPECT_EQ(t->cy, 200);
  EXPECT_EQ(t->background, RGB(255, 255, 254));
  ASSERT_EQ(t->items.size(), 2u);
  EXPECT_EQ(t->items[0].className, "button");
  EXPECT_EQ(t->items[0].id, 1);
  EXPECT_EQ(t->items[0].cx, 40);
  EXPECT_EQ(t->items[0].style, (std::vector<StyleToken>{{"BS_DEFPUSHBUTTON", 0, false}}));
  // A quoted class name keeps its case.
  EXPECT_EQ(t->items[1].className, "WMPGRAPHIC_CLASS");
  EXPECT_EQ(t->items[1].id, -1);
  // The \t escape becomes a real tab.
  EXPECT_EQ(t->items[1].text, "a\tb");
  // A CONTROL line with no style words after its four numbers gets an empty style list.
  EXPECT_TRUE(t->items[1].style.empty());
}

struct BadTemplate {
  const char* text;
  const char* error;
};

// The case with no RECT names no line, because it is only found at the end of input. A value too
// large to read as a number is reported as a bad number before any range check runs.
TEST(DialogTemplate, MalformedTemplatesSayWhereAndWhat) {
  const BadTemplate cases[] = {
      {"", "empty template"},
      {"CAPTION \"x\"\n", "line 1: a template starts with DIALOG"},
      {"DIALOG A\n", "RECT missing"},
      {"DIALOG A\nRECT 1 2 3\n", "line 2: the height must be a number"},
      {"DIALOG A\nRECT 1 2 3 4 5\n", "line 2: RECT takes 4 values"},
      {"DIALOG A\nRECT 1 2 -3 4\n", "line 2: the width out of range: -3"},
      {"DIALOG A\nRECT 0 0 1 1\nCAPTION \"x\n", "line 3: text without its closing quote"},
      {"DIALOG A\nRECT 0 0 1 1\nCAPTION \"\\q\"\n", "line 3: unknown escape \\q"},
      {"DIALOG A\nRECT 0 0 1 1\nCAPTION \"\xE2\x88\x86\"\n", "line 3: text with a character outside Windows-1252"},
      {"DIALOG A\nRECT 0 0 1 1\nRECT 0 0 1 1\n", "line 3: RECT given twice"},
      {"DIALOG A\nRECT 0 0 1 1\nSTYLE WS_POPUP NOT\n", "line 3: NOT must be followed by a style"},
      {"DIALOG A\nRECT 0 0 1 1\nSTYLE WS_POPUP | WS_CHILD\n", "line 3: unexpected character '|'"},
      {"DIALOG A\nRECT 0 0 1 1\nCONTROL button 1 \"OK\" 1 2 3\n", "line 3: CONTROL takes class"},
      {"DIALOG A\nRECT 0 0 1 1\nCONTROL button 99999 \"OK\" 1 2 3 4\n", "line 3: the control id out of range"},
      {"DIALOG A\nRECT 0 0 1 1\nBACKGROUND 256 0 0\n", "line 3: red out of range: 256"},
      {"DIALOG A\nRECT 0 0 1 1\nFONT 8 Helv\n", "line 3: the face must be a quoted text"},
      {"DIALOG A\nRECT 0 0 1 1\nSIZE 1\n", "line 3: unknown keyword SIZE"},
      {"DIALOG A\nRECT 0 0 99999999999 1\n", "line 2: bad number 99999999999"},
  };
  for (const BadTemplate& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseDialogTemplate(c.text, &error)) << c.text;
    // Only the start of the message is compared, so a parser may add detail after the expected
    // text.
    EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << c.text << " gave " << error;
  }
}

TEST(DialogTemplate, LoadsByNameAndReportsMissingOrMismatchedTemplates) {
  ScopedResource good(ResourceType::Dialog, "TESTDLG", "DIALOG TESTDLG\nRECT 0 0 10 10\n");
  // This resource is registered as OTHERDLG but its DIALOG line says TESTDLG, so loading compares
  // the requested name with the name inside.
  ScopedResource wrong(ResourceType::Dialog, "OTHERDLG", "DIALOG TESTDLG\nRECT 0 0 10 10\n");
  std::string error;
  // The lookup by a lower-case name finds TESTDLG.
  EXPECT_TRUE(LoadDialogTemplate("testdlg", &error)) << error;
  EXPECT_FALSE(LoadDialogTemplate("OTHERDLG", &error));
  EXPECT_EQ(error, "dialog template OTHERDLG: the file names the dialog TESTDLG");
  EXPECT_FALSE(LoadDialogTemplate("NOSUCH", &error));
  EXPECT_EQ(error, "no dialog template NOSUCH");
  // A missing template without an error string still gives an empty result.
  EXPECT_FALSE(LoadDialogTemplate("NOSUCH"));
}

TEST(MenuTemplate, ParsesNestedPopupsItemsAndSeparators) {
  // The menu is registered under the name "9" and loaded by the number 9 below, so numeric menu
  // ids are looked up by their decimal text.
  ScopedResource menu(ResourceType::Menu, "9",
                      "POPUP \"&Fil\"\n  ITEM 4000 \"&Balansering\"\n  SEPARATOR\n  POPUP \"Mer\"\n"
                      "    ITEM 4001 \"Kurvetilpasning && Funk.plott\"\n  END\nEND\nITEM 5 \"Top\"\n");
  std::string error;
  auto m = LoadMenuTemplate(9, &error);
  ASSERT_TRUE(m) << error;
  // There are two top-level entries, the popup and the last ITEM. The inner popup is the third
  // child of the first.
  ASSERT_EQ(m->items.size(), 2u);
  const MenuItemTemplate& file = m->items[0];
  EXPECT_EQ(file.kind, MenuItemTemplate::Kind::Popup);
  EXPECT_EQ(file.text, "&Fil");
  ASSERT_EQ(file.items.size(), 3u);
  EXPECT_EQ(file.items[0].id, 4000u);
  EXPECT_EQ(file.items[1].kind, MenuItemTemplate::Kind::Separator);
  // The doubled && is kept as written, not collapsed.
  EXPECT_EQ(file.items[2].items[0].text, "Kurvetilpasning && Funk.plott");
  EXPECT_EQ(m->items[1].kind, MenuItemTemplate::Kind::Command);
  EXPECT_EQ(m->items[1].id, 5u);
}

TEST(MenuTemplate, MalformedMenusFail) {
  const BadTemplate cases[] = {
      {"POPUP \"a\"\n", "POPUP without END"},
      {"END\n", "line 1: END without POPUP"},
      {"ITEM \"x\" 1\n", "line 1: the command id must be a number"},
      {"SEPARATOR 1\n", "line 1: SEPARATOR takes 0 values"},
      {"MENUITEM 1 \"x\"\n", "line 1: unknown keyword MENUITEM"},
  };
  for (const BadTemplate& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseMenuTemplate(c.text, &error)) << c.text;
    // Menu errors are compared in full, unlike the dialog errors.
    EXPECT_EQ(error, c.error) << c.text;
  }
  std::string error;
  // A missing menu reports its number in the message.
  EXPECT_FALSE(LoadMenuTemplate(12345, &error));
  EXPECT_EQ(error, "no menu 12345");
}

TEST(StringTable, LoadStringCopiesAtMostTheBufferLessOne) {
  ScopedResource table(ResourceType::StringTable, "strings",
                       "4001 \"Cannot create dialog box \"\n4002 \"\"\n4003 \"\xC3\x86\xC3\x98\xC3\x85\"\n");
  EXPECT_EQ(LoadString(4001).value_or("?"), "Cannot create dialog box ");
  // UTF-8 text in the table comes back as Windows-1252 bytes, one per character.
  EXPECT_EQ(LoadString(4003).value_or("?"), "\xC6\xD8\xC5");
  // An id absent from the table gives an empty optional.
  EXPECT_FALSE(LoadString(4000));
  char buffer[200];
  // The buffer form returns the number of characters copied, without the terminator: 25 for the
  // whole text.
  EXPECT_EQ(LoadString(4001, buffer, 200), 25);
  EXPECT_STREQ(buffer, "Cannot create dialog box ");
  // A buffer of 7 holds 6 characters plus the terminator, giving "Cannot".
  EXPECT_EQ(LoadString(4001, buffer, 7), 6);
  EXPECT_STREQ(buffer, "Cannot");
  EXPECT_EQ(LoadString(4002, buffer, 200), 0);
  EXPECT_EQ(LoadString(4000, buffer, 200), 0);
  // A missing id still writes an empty string into the buffer and returns 0.
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(LoadString(4001, buffer, 0), 0);
  // A size of 0 or a null buffer gives 0.
  EXPECT_EQ(LoadString(4001, nullptr, 10), 0);

  // A table registered anew is read anew.
  RegisterResource(ResourceType::StringTable, "strings", "4000 \"Cannot run \"\n");
  EXPECT_EQ(LoadString(4000).value_or("?"), "Cannot run ");
  EXPECT_FALSE(LoadString(4001));
}

TEST(StringTable, DuplicatesAndJunkAreErrors) {
  std::string error;
  // The second definition of id 1 is the error, reported on its own line.
  EXPECT_FALSE(ParseStringTable("1 \"a\"\n1 \"b\"\n", &error));
  EXPECT_EQ(error, "line 2: string 1 given twice");
  EXPECT_FALSE(ParseStringTable("1 \"a\" \"b\"\n", &error));
  EXPECT_EQ(error, "line 1: one id and one text a line");
  EXPECT_FALSE(ParseStringTable("x \"a\"\n", &error));
  EXPECT_EQ(error, "line 1: the string id must be a number");
}
