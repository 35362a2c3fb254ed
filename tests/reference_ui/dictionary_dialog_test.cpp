// The dictionary through the driver: entries shown, added, refused, replaced and deleted down to the last.
#include "base/cp1252_literal.h"
#include "chemcore/language.h"
#include "platform/controls/control_messages.h"
#include "reference/spectroscopy_run_functions.h"
#include "tests/support/dialog_fixture.h"

namespace {

// Drives the dictionary dialog through the test driver and checks both the list it shows and the
// data file it writes. Each test opens the dialog over a fresh fixture home, acts on it with typed
// text and clicks, then compares the list, fields and message boxes with the file's exact bytes.
// The Norwegian list lives in nooliste.dat and the English one in enoliste.dat, chosen by the
// language set before opening. A file is a leading backslash line followed by entries that each
// end in their own backslash line.
constexpr int kWords = 10120, kWord = 10165, kText = 10166, kErase = 100, kBefore = 10173, kAfter = 10174,
              kReplace = 10179, kDelete = 10144;
constexpr char kNorwegianFile[] = "dats/datfiles/atomdata/nooliste.dat";
constexpr char kEnglishFile[] = "dats/datfiles/atomdata/enoliste.dat";

// One entry is nine lines ended by a backslash line: the word, an empty line, the text, then six
// empty lines, so an entry with empty word and text is nine newlines.
std::string Entry(const std::string& word, const std::string& text) {
  return word + "\n\n" + text + "\n\n\n\n\n\n\n\\\n";
}

using DictionaryDialog = ToolDialogTest;

TEST_F(DictionaryDialog, TextsKeepTheirLineBreaksAsBelAndComeBackAsLines) {
  Open(&RunDictionaryDialog);
  EXPECT_EQ(Driver().Text(Dialog()), "ORDLISTE");
  Type(kWord, "Kobolt");
  Click(kText);
  // Enter inside the text field gives three lines, which the file holds joined by BEL characters
  // and the field shows again joined by CRLF.
  Driver().TypeText("L1");
  Driver().PressKey("Enter");
  Driver().TypeText("L2");
  Driver().PressKey("Enter");
  Driver().TypeText("L3");
  Click(kAfter);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  EXPECT_EQ(ReadData(kNorwegianFile), "\\\n" + Entry("Kobolt", "L1\aL2\aL3"));
  Click(kErase);
  EXPECT_EQ(Text(kText), "");
  DoubleClickListItem(kWords, 0);
  EXPECT_EQ(Text(kWord), "Kobolt");
  EXPECT_EQ(Text(kText), "L1\r\nL2\r\nL3");

  // Differs from the stored "Kobolt" only in case and is still refused as a duplicate, so the file
  // stays byte for byte as before.
  Type(kWord, "KOBOLT");
  Click(kBefore);
  EXPECT_EQ(TakeMessageBox(),
            "DUPLIKASJONSADVARSEL\n\nForsøk på å tilføre listen et ord\nsom fra før befinner seg i listen!\n\n"_cp);
  EXPECT_EQ(ReadData(kNorwegianFile), "\\\n" + Entry("Kobolt", "L1\aL2\aL3"));
}

TEST_F(DictionaryDialog, DeletingTheLastWordLeavesOneEmptyEntry) {
  WriteData(kNorwegianFile, "\\\n" + Entry("Kobolt", "grunnstoff") + Entry("Nikkel", "metall"));
  Open(&RunDictionaryDialog);
  EXPECT_EQ(ListItems(kWords), (std::vector<std::string>{"Kobolt", "Nikkel"}));
  Click(kDelete);
  EXPECT_EQ(ListItems(kWords), std::vector<std::string>{"Nikkel"});
  Click(kDelete);
  EXPECT_EQ(ListItems(kWords), std::vector<std::string>{""});
  EXPECT_EQ(ListSelection(kWords), 0);
  // The last delete leaves the empty nine-line entry rather than an empty file, and the list keeps
  // one blank item, still selected at index 0.
  EXPECT_EQ(ReadData(kNorwegianFile), "\\\n" + std::string(9, '\n') + "\\\n");
  // A new word goes before the empty entry; a word and text beginning with a backslash get a blank.
  Type(kWord, "\\Jern");
  Put(kText, "\\metall");
  Click(kBefore);
  EXPECT_EQ(Text(kWord), " Jern");
  EXPECT_EQ(Text(kText), " metall");
  EXPECT_EQ(ListItems(kWords), (std::vector<std::string>{" Jern", ""}));
  EXPECT_EQ(ReadData(kNorwegianFile), "\\\n" + Entry(" Jern", " metall") + std::string(9, '\n') + "\\\n");
  Type(kWord, "Jern");
  Click(kReplace);
  EXPECT_EQ(ListItems(kWords), (std::vector<std::string>{"Jern", ""}));
}

TEST_F(DictionaryDialog, EnglishFileTextsAndSelectionMessage) {
  WriteData(kEnglishFile, "\\\n" + Entry("Cobalt", "an element"));
  SetLanguage(kLanguageEnglish);
  Open(&RunDictionaryDialog);
  EXPECT_EQ(Driver().Text(Dialog()), "DICTIONARY");
  EXPECT_EQ(Text(kErase), "Erase text");
  EXPECT_EQ(ListItems(kWords), std::vector<std::string>{"Cobalt"});
  HWND list = Driver().Control(kWords);
  // An index of -1 clears the list selection, so the following add is refused with the
  // missing-highlight message and writes nothing.
  Driver().Do([list] { SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0); });
  Type(kWord, "Nickel");
  Click(kAfter);
  EXPECT_EQ(TakeMessageBox(), "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted before using "
                              "add/delete options!");
  EXPECT_EQ(ReadData(kEnglishFile), "\\\n" + Entry("Cobalt", "an element"));
}

}  // namespace
