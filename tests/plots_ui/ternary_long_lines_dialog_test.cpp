// Ternary experiments whose lines are longer than a field takes when typed: a data set the reader takes whole
// is shown whole and an edit of one point stores the rest of it; a text line changed past its field's width is
// refused with a box naming it; a line the reader takes in pieces is named when the record is picked, and the
// record is never stored again from what the fields show.
#include <string>
#include <vector>

#include "tests/plots_ui/ternary_ui_fixture.h"

namespace {

constexpr int kDataField = 102, kNameField = 10167, kLegendField = 10458, kExperimentList = 10120;
constexpr int kReplace = 10179;
constexpr char kFile[] = "dats/datfiles/atomdata/notrplot.dat";

using Lines = std::vector<std::string>;

Lines Record() {
  Lines lines(29);
  lines[0] = "Forsok";
  lines[11] = "000000000000";
  lines[18] = "10 20 x";
  return lines;
}

std::string File(const Lines& record) {
  std::string text = "\\\n";
  for (const std::string& line : record) text += line + "\n";
  return text + "\\\nAndre\n\\\n";
}

// Points "A B" with BEL between them, `length` characters, beginning and ending with a digit.
std::string DataLine(std::size_t length) {
  std::string line;
  for (int i = 0; line.size() < length; ++i) line += (i > 0 ? "\a" : "") + std::to_string(10 + i % 80) + " 5";
  line.resize(length);
  if (line.back() == '\a' || line.back() == ' ') line.back() = '7';
  return line;
}

class TernaryLongLines : public TernaryUiTest {
 protected:
  void Pick(const Lines& record) {
    Home().Write(kFile, File(record));
    Open();
    DoubleClickItem(kExperimentList, 0);
  }
  void Press(const char* key) { ASSERT_TRUE(Driver().PressKey(key)) << Driver().error(); }
};

TEST_F(TernaryLongLines, AnEditOfOnePointStoresTheWholeDataSet) {
  for (const std::size_t length : {2557u, 2558u, 7676u}) {
    for (const bool first : {true, false}) {
      SCOPED_TRACE(std::to_string(length) + (first ? " first point" : " last point"));
      Lines record = Record();
      record[18] = DataLine(length);
      Pick(record);
      EXPECT_EQ(TakeMessageBox(), std::nullopt);
      Click(kDataField);
      if (first) {
        Press("Ctrl+Home");
        Press("Shift+Right");
      } else {
        Press("Ctrl+End");
        Press("Backspace");
      }
      ASSERT_TRUE(Driver().TypeText("8"));
      Click(kReplace);
      EXPECT_EQ(TakeMessageBox(), std::nullopt);
      std::string& data = record[18];
      (first ? data.front() : data.back()) = '8';
      EXPECT_TRUE(Home().Read(kFile) == File(record));  // (a line of thousands of characters)
      Press("Escape");
    }
  }
}

TEST_F(TernaryLongLines, ATextLineChangedPastItsFieldsWidthIsRefusedWithItsName) {
  const struct {
    int line;
    int field;
    const char* name;
  } lines[] = {
      {1, kNameField, "navnet"},
      {13, 10387, "vinklet tekst 1"},
      {17, 10455, "hj\xF8rnenavn B"},
      {24, kLegendField, "symbolforklaringen til datasett 1"},
  };
  for (const auto& line : lines) {
    for (const std::size_t length : {251u, 252u, 300u, 1000u}) {
      SCOPED_TRACE(std::string(line.name) + ", " + std::to_string(length));
      Lines record = Record();
      std::string& text = record[static_cast<std::size_t>(line.line - 1)];
      text = (line.line == 1 ? "Forsok" : "") + std::string(length - (line.line == 1 ? 6 : 0), 'w');
      Pick(record);
      EXPECT_EQ(TakeMessageBox(), std::nullopt);
      EXPECT_EQ(Text(line.field), text);
      const std::string file = File(record);
      Click(line.field);
      Press("Ctrl+End");
      Press("Backspace");
      Click(kReplace);
      if (length - 1 > 251) {
        EXPECT_EQ(TakeMessageBox(), "FOR LANG TEKST\n\nH\xF8yst 251 tegn i " + std::string(line.name) + "!");
        EXPECT_EQ(Home().Read(kFile), file);
      } else {
        EXPECT_EQ(TakeMessageBox(), std::nullopt);
        text.pop_back();
        EXPECT_EQ(Home().Read(kFile), File(record));
      }
      Press("Escape");
    }
  }
}

TEST_F(TernaryLongLines, ALineReadInPiecesIsNamedAtThePickAndTheRecordNeverStored) {
  for (const int language : {kLanguageNorwegian, kLanguageEnglish}) {
    SCOPED_TRACE(language);
    Lines record = Record();
    record[19] = DataLine(8000);
    const std::string file = File(record);
    const char* name = language == kLanguageEnglish ? "dats/datfiles/atomdata/entrplot.dat" : kFile;
    Home().Write(name, file);
    Open(language);
    DoubleClickItem(kExperimentList, 0);
    EXPECT_EQ(TakeMessageBox(),
              language == kLanguageEnglish
                  ? "LINE TOO LONG\n\nData set 2 of \"Forsok\" is longer in the file\nthan the 7676 characters that "
                    "are read whole.\nWhat follows it is shown in the wrong fields,\nand the experiment cannot be "
                    "saved again."
                  : "FOR LANG LINJE\n\nDatasett 2 i \"Forsok\" er lengre i filen\nenn de 7676 tegnene som leses "
                    "hele.\nDet som f\xF8lger, vises i feil felt,\nog eksperimentet kan ikke lagres p\xE5 nytt.");
    Click(10396);  // data set 2, shortened
    Click(kDataField);
    Press("Ctrl+End");
    Press("Backspace");
    for (const int button : {kReplace, 10174}) {
      Click(button);
      EXPECT_EQ(TakeMessageBox(), language == kLanguageEnglish
                                      ? "TEXT TOO LONG\n\nAt most 7676 characters in data set 2!"
                                      : "FOR LANG TEKST\n\nH\xF8yst 7676 tegn i datasett 2!");
    }
    EXPECT_EQ(Home().Read(name), file);
    Press("Escape");
  }
}

}  // namespace
