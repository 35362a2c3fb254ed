// Every editor that saves, on its shipped data and on hand-made files: a record opened, its fields walked with
// Tab and Shift+Tab, and Replace pressed without typing leave the file byte for byte as it was.
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/regular_file.h"
#include "calculators/run_functions.h"
#include "chemcore/language.h"
#include "plots/function_plot_run.h"
#include "plots/function_plot_state_logic.h"
#include "plots/ternary_run_function.h"
#include "reference/spectroscopy_run_functions.h"
#include "solution/electrochemistry_run_functions.h"
#include "solution/equilibria_run_functions.h"
#include "solution/thermochemistry_run_functions.h"
#include "tests/list_editors/every_editor_dialog_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/text_lines.h"

namespace {

// Control ids shared by every editor dialog tested here; kTabWalk is how many Tab presses, and
// then how many Shift+Tab presses, the untouched walk makes, so focus crosses the fields many
// times without any typing.
constexpr int kList = 10120, kReplace = 10179;
constexpr int kTabWalk = 60;

using Lines = std::vector<std::string>;

// One editor dialog under test; keyLine, textLines, numberLines and longLine are 1-based record
// line numbers, so line N is record[N - 1].
struct Editor {
  const char* what;
  RunFunction run;
  const char* file;  // Norwegian data, under the working folder
  int keyLine;
  Lines record;      // a hand-made record, lines 1, 2, ...
  std::vector<int> textLines;    // lines with a text field (trailing blanks kept)
  std::vector<int> numberLines;  // lines with a number field
  int longLine;                  // a text line and the longest text the editor stores there
  std::size_t longLength;
};

// Every record is preceded by a "\\" line, and a closing "\\" line follows the last, then `after`
// verbatim; Join({{"a", "b"}}) gives "\\\na\nb\n\\\n", and no records give just "\\\n" plus
// `after`.
std::string Join(const std::vector<Lines>& records, const std::string& after = {}) {
  std::string text;
  for (const Lines& record : records) {
    text += "\\\n";
    for (const std::string& line : record) text += line + "\n";
  }
  return text + "\\\n" + after;
}

// Works on a copy and rewrites only the listed 1-based lines with `how`; every number must lie in
// 1..lines.size().
Lines Changed(Lines lines, const std::vector<int>& numbers, const std::function<std::string(const std::string&)>& how) {
  for (const int line : numbers) lines[static_cast<std::size_t>(line - 1)] = how(lines[static_cast<std::size_t>(line - 1)]);
  return lines;
}

// Gives the file a second entry whose key differs from the first: a key ending in "(s)" becomes
// "H2O(g)", any other gets " 2" appended, e.g. "AgCl" to "AgCl 2".
Lines Second(const Editor& editor) {
  Lines second = editor.record;
  std::string& key = second[static_cast<std::size_t>(editor.keyLine - 1)];
  key = key.ends_with("(s)") ? "H2O(g)" : key + " 2";
  return second;
}

// A way of writing the file for an editor; `numbers` marks the variants that rewrite the number
// lines rather than the text lines.
struct Variant {
  const char* what;
  std::function<std::string(const Editor&)> content;
  bool numbers = false;  // rewrites number lines
};

const Variant kVariants[] = {
    {"shipped data",
     [](const Editor& e) { return ReadWholeFile(SourceDir() / e.file).value_or(""); }},
    {"hand-made", [](const Editor& e) { return Join({e.record, Second(e)}); }},
    {"CR LF", [](const Editor& e) { return WithCrLf(Join({e.record, Second(e)})); }},
    {"trailing blanks",
     [](const Editor& e) { return Join({Changed(e.record, e.textLines, [](const std::string& s) { return s + "  "; }), Second(e)}); }},
    {"numbers with leading blanks",
     [](const Editor& e) { return Join({Changed(e.record, e.numberLines, [](const std::string& s) { return "  " + s; }), Second(e)}); },
     true},
    {"numbers with an exponent",
     [](const Editor& e) { return Join({Changed(e.record, e.numberLines, [](const std::string& s) {
       // "%.2E" keeps two decimals with an exponent, e.g. "-0.76" becomes "-7.60E-01" and "25"
       // becomes "2.50E+01"; std::stod throws if a listed number line holds no number.
       char text[32];
       std::snprintf(text, sizeof text, "%.2E", std::stod(s));
       return std::string(text);
     }), Second(e)}); },
     true},
    {"a line after the record's last",
     [](const Editor& e) {
       // The extra line makes the record one line longer than the editor's layout, and the save
       // must keep it.
       Lines record = e.record;
       record.push_back("after the last");
       return Join({record, Second(e)});
     }},
    {"byte-order mark", [](const Editor& e) { return "\xEF\xBB\xBF" + Join({e.record, Second(e)}); }},
    {"lines after the last separator",
     [](const Editor& e) { return Join({e.record, Second(e)}, "left after the end\n\nlast\n"); }},
    {"long lines",
     [](const Editor& e) {
       // The padding count is clamped by std::min so a line already at or past longLength gets
       // none; REDOXDAT's "Zinc" (4 bytes) gains 247 'w's to reach 251.
       Lines record = e.record;
       std::string& line = record[static_cast<std::size_t>(e.longLine - 1)];
       line += std::string(e.longLength - std::min(e.longLength, line.size()), 'w');
       return Join({record, Second(e)});
     }},
};

// Each call writes the file, opens the dialog fresh and closes it, so calls can follow one another
// in one test.
class UntouchedSave : public EveryEditorDialogTest {
 protected:
  // Opens entry `entry` (the first record unless told), walks the fields forth and back, presses Replace: the
  // file is as it was. `pickBox`: what the pick says, if anything.
  void ExpectUntouchedReplaceKeepsTheFile(const Editor& editor, const std::string& content, int entry = 0,
                                          const std::optional<std::string>& pickBox = std::nullopt) {
    // The file must be written before Open, because the dialog loads its list when it opens.
    WriteData(editor.file, content);
    SetLanguage(kLanguageNorwegian);
    Open(editor.run);
    DoubleClickListItem(kList, entry);
    // The pick may raise one box, given as `pickBox`; any other box, or a missing one, fails here.
    EXPECT_EQ(TakeMessageBox(), pickBox);
    for (int i = 0; i < kTabWalk; ++i) ASSERT_TRUE(Driver().PressKey("Tab")) << Driver().error();
    // ASSERT stops the walk at the first key the driver could not deliver and prints its error.
    for (int i = 0; i < kTabWalk; ++i) ASSERT_TRUE(Driver().PressKey("Shift+Tab")) << Driver().error();
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    Click(kReplace);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    // The comparison is on raw bytes, so a rewritten line end, a dropped mark or a reformatted
    // number all fail.
    EXPECT_EQ(ReadData(editor.file), content);
    EXPECT_TRUE(Driver().PressKey("Escape"));
    // Drains any boxes the close raised so the next call starts with none pending.
    while (TakeMessageBox()) {
    }
  }
};

// resize appends empty lines, or drops lines past `count`; {"Ord", "", "Forklaring"} padded to 9
// gains six "" lines.
Lines Padded(Lines lines, std::size_t count) {
  lines.resize(count);
  return lines;
}

// Other tests reach rows by position (3 acid constants, 5 function plot, 6 ternary), so inserting
// a row before them shifts what they test.
const Editor kEditors[] = {
    {"formula names", &RunFormulaNamesDialog, "dats/datfiles/atomdata/nomolclc.dat", 2,
     {"", "Vann", "", "", "", "H2O", "", "", ""}, {2, 6}, {}, 2, 251},
    {"REDOXDAT", &RunRedoxDataDialog, "dats/datfiles/atomdata/redox.dat", 1,
     {"Zn+2 + 2e- > Zn", "Zinc", "Sink", "", "", "", "", "-0.76", "25"}, {1, 2, 3}, {8, 9}, 2, 251},
    {"SOLUDATA", &RunSolubilityDataDialog, "dats/datfiles/atomdata/solprod.dat", 1,
     {"AgCl", "Silver chloride", "S\xF8lvklorid", "", "", "Ag+", "Cl-", "1.77E-10", "25"}, {1, 2, 3, 6, 7}, {8, 9}, 2, 251},
    {"SYREKONST", &RunAcidBaseDataDialog, "dats/datfiles/atomdata/acconst.dat", 1,
     {"CH3COOH", "Acetic acid", "Eddiksyre", "", "", "H3O+", "CH3COO-", "1.75E-05", "25"}, {1, 2, 3, 6, 7}, {8, 9}, 2, 251},
    {"TERMODATA", &RunThermoDataDialog, "dats/datfiles/atomdata/thermody.dat", 2,
     {"", "C(s)", "Carbon", "Karbon", "1", "0", "0", "5.74", "8.53"}, {2, 3, 4}, {6, 7, 8, 9}, 3, 118},
    {"function-plot data sets", &RunFuncPlotDialog, "dats/datfiles/atomdata/noplot.dat", 1,
     {"Sett", "", "Tittel", "x", "y", "0", "10", "0", "5", "01100", "", "1", "1 2\a3 4", "", "", "x^2", "x+y", "", ""},
     {1, 3, 4, 5, 16}, {6, 7, 8, 9, 12}, 13, 7673},
    {"ternary experiments", &RunTernaryPlotDialog, "dats/datfiles/atomdata/notrplot.dat", 1,
     {"Forsok", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "000000000000", "H", "B", "V", "A", "B", "C",
      "10 20 x", "", "", "", "", "", "", "", "", "", ""},
     {1, 12, 13, 14, 15, 16, 17, 18, 19}, {}, 19, 7676},
    {"dictionary", &RunDictionaryDialog, "dats/datfiles/atomdata/nooliste.dat", 1,
     Padded({"Ord", "", "Forklaring"}, 9), {1, 3}, {}, 3, 251},
    {"spectral experiments", &RunSpectroscopyDialog, "dats/datfiles/atomdata/spectral.dat", 1,
     Padded({"Metan", "CH4", "1", "", "16 15", "3000", "", "0.9", "-2"}, 19), {1, 2}, {3, 6, 8, 9}, 1, 251},
    {"IR bands", &RunIrDataDialog, "dats/datfiles/atomdata/noirdata.dat", 1,
     Padded({"Keton", "", "sterk", "1700", "1750"}, 19), {1, 3}, {4, 5}, 1, 251},
    {"MS fragments", &RunMsDataDialog, "dats/datfiles/atomdata/nomsfrag.dat", 1,
     Padded({"CH3", "15.034821", "", "Metyl"}, 9), {1, 4}, {2}, 4, 251},
    {"13C shifts", &RunNmrDataDialog, "dats/datfiles/atomdata/nocnmr.dat", 1,
     Padded({"C=O", "keton", "5", "205"}, 49), {1, 2}, {3, 4}, 2, 251},
};

// Every editor is run with every variant, twelve rows times ten variants, each on its own trace.
TEST_F(UntouchedSave, ReplaceWithoutTypingKeepsEveryByte) {
  for (const Editor& editor : kEditors) {
    for (const Variant& variant : kVariants) {
      SCOPED_TRACE(std::string("row: ") + editor.what + ", " + variant.what);
      ExpectUntouchedReplaceKeepsTheFile(editor, variant.content(editor));
    }
  }
}

// The line lists: each entry a line, shown in the equation field when picked (the second: the first is
// selected when the list is filled).
TEST_F(UntouchedSave, ReplaceWithoutTypingKeepsEveryByteOfALineList) {
  // Line lists have no record separators or key line; an entry is the whole line.
  const struct {
    const char* what;
    RunFunction run;
    const char* file;
    Lines entries;
    std::size_t longest;  // the longest equation the list stores
  } lists[] = {
      {"stored equations", &RunBalanceDialog, "dats/datfiles/atomdata/balequ.dat", {"2H2+O2>2H2O", "C+O2>CO2"}, 251},
      {"thermochemistry equations", &RunThermochemistryDialog, "dats/datfiles/atomdata/thermequ.dat",
       {"C(s)+O2(g)>CO2(g)", "2H2(g)+O2(g)>2H2O(l)"}, 251},
  };
  // `end` follows every entry, the last included, so only the "no line end" variant leaves the
  // file unterminated.
  const auto joined = [](const Lines& entries, const std::string& end) {
    std::string text;
    for (const std::string& entry : entries) text += entry + end;
    return text;
  };
  for (const auto& list : lists) {
    // Only the second entry is altered because that is the one picked; `longest` must be at least
    // its length, or the size_t subtraction wraps. "C+O2>CO2" (8 bytes) gains 243 blanks to reach
    // 251.
    Lines blanks = list.entries, longLine = list.entries;
    blanks[1] += "  ";
    longLine[1] += std::string(list.longest - longLine[1].size(), ' ');
    const std::pair<const char*, std::string> variants[] = {
        {"shipped data", ReadWholeFile(SourceDir() / list.file).value_or("")},
        {"hand-made", joined(list.entries, "\n")},
        {"CR LF", joined(list.entries, "\r\n")},
        {"trailing blanks", joined(blanks, "\n")},
        {"no line end after the last", joined(list.entries, "\n") + "last"},
        {"byte-order mark", "\xEF\xBB\xBF" + joined(list.entries, "\n")},
        {"long lines", joined(longLine, "\n")},
    };
    for (const auto& [what, content] : variants) {
      SCOPED_TRACE(std::string("row: ") + list.what + ", " + what);
      // The helper reads only `run` and `file`, so the record fields stay empty; entry 1 is
      // picked.
      const Editor editor{list.what, list.run, list.file, 1, {}, {}, {}, 0, 0};
      ExpectUntouchedReplaceKeepsTheFile(editor, content, 1);
    }
  }
}

// The acid-constants editor puts a water ion first: an ion typed as the conjugate moves both lines, the one
// the user left untouched included.
TEST_F(UntouchedSave, SwappedIonsAreStoredAsTheFieldsShowThem) {
  // kEditors[3] is the acid constants row; the record is its only entry, and the untouched " 25"
  // keeps its leading blanks in the expected file.
  const Editor& acids = kEditors[3];
  const Lines ammonia = {"NH3", "Ammonia", "Ammoniakk", "", "", "NH4+", "NH2-", "1.8E-05", "  25"};
  WriteData(acids.file, Join({ammonia}));
  SetLanguage(kLanguageNorwegian);
  Open(acids.run);
  DoubleClickListItem(kList, 0);
  Type(10190, "OH-");
  Click(kReplace);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  Lines stored = ammonia;
  stored[5] = "OH-";
  stored[6] = "NH4+";
  EXPECT_EQ(ReadData(acids.file), Join({stored}));
}

TEST_F(UntouchedSave, PickedFunctionPlotSetShowsAndDrawsItsRangeAsStored) {
  const Editor& plot = kEditors[5];
  struct Case {
    std::array<const char*, 4> range;
    std::array<double, 4> drawn;
    const char* data;
  };
  const Case cases[] = {
      {{"2460100.25", "2460108.75", "0.123456789", "1.10E+01"},
       {2460100.25, 2460108.75, 0.123456789, 11},
       "2460100.25 0.2\a2460104 5\a2460108.75 4"},
      // Beyond a float's smallest numbers.
      {{"1E-300", "1E-299", "1E-300", "1E-299"}, {1e-300, 1e-299, 1e-300, 1e-299}, "1 2\a3 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range[0]);
    Lines record = plot.record;
    for (std::size_t i = 0; i < 4; ++i) record[5 + i] = c.range[i];
    record[12] = c.data;
    const std::string content = Join({record, Second(plot)});
    WriteData(plot.file, content);
    SetLanguage(kLanguageNorwegian);
    Open(plot.run);
    DoubleClickListItem(kList, 0);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Text(120 + i), record[static_cast<std::size_t>(5 + i)]);
    // The drawn range is read inside Driver().Call, not from the test thread directly.
    const PlotRange drawn = Driver().Call([] { return FunctionPlot.drawnPlotRange; });
    EXPECT_EQ((std::array<double, 4>{drawn.xMin, drawn.xMax, drawn.yMin, drawn.yMax}), c.drawn);
    EXPECT_TRUE(Driver().PressKey("Escape"));
    // Escape closed the first dialog; the helper writes the same content again and repeats the
    // untouched Replace on it.
    ExpectUntouchedReplaceKeepsTheFile(plot, content);
  }
}

// Lines a field shows other than the file holds them, or holds more of than may be typed: each kept.
TEST_F(UntouchedSave, ReplaceWithoutTypingKeepsLinesLongerOrOtherThanTheirFieldsTake) {
  const Editor& plot = kEditors[5];
  const Editor& ternary = kEditors[6];
  // Builds "\a"-separated "i 5" pairs with i cycling 0..89 and cuts to exactly `length`, possibly
  // mid-pair; length 8 gives "0 5\a1 5\a".
  const auto points = [](std::size_t length) {
    std::string data;
    for (int i = 0; data.size() < length; ++i) data += (i > 0 ? "\a" : "") + std::to_string(i % 90) + " 5";
    return data.substr(0, length);
  };
  struct Row {
    std::string what;
    const Editor& editor;
    int line;
    std::string text;
    std::optional<std::string> pickBox;
  };
  // Read as derivative mode 1: the derivative of the data has no fit to draw.
  std::vector<Row> rows = {{"function-plot option line with leading blanks", plot, 10, "  0110000000",
                            "INGEN KURVETILPASNING\n\nBeste tilpasning:\nModellen krever minst 2 punkter med ulike "
                            "X-verdier."}};
  for (const std::size_t length : {2557u, 2558u, 7676u})
    for (const int line : {19, 22})
      rows.push_back({"ternary data set " + std::to_string(line - 18) + " of " + std::to_string(length), ternary, line,
                      points(length), std::nullopt});
  for (const std::size_t length : {251u, 252u, 300u, 1000u})
    for (const int line : {1, 13, 18, 27})
      rows.push_back({"ternary text line " + std::to_string(line) + " of " + std::to_string(length), ternary, line,
                      std::string(length, 't'), std::nullopt});
  for (const Row& row : rows) {
    SCOPED_TRACE("row: " + row.what);
    Lines record = row.editor.record;
    // row.line is 1-based.
    record[static_cast<std::size_t>(row.line - 1)] = row.text;
    ExpectUntouchedReplaceKeepsTheFile(row.editor, Join({record, Second(row.editor)}), 0, row.pickBox);
  }
}

TEST_F(UntouchedSave, TernaryDataLinesReadWholeAreKeptAndLongerOnesRefused) {
  const Editor& ternary = kEditors[6];
  Lines record = ternary.record;
  std::string data;
  for (int i = 0; data.size() < 2300; ++i) data += (i > 0 ? "\a" : "") + std::to_string(i % 90) + " 5";
  record[18] = data.substr(0, 2300);
  ExpectUntouchedReplaceKeepsTheFile(ternary, Join({record, Second(ternary)}));

  record[19] = std::string(8000, '7');  // read as two lines: data set 2 and 3 would move
  const std::string content = Join({record, Second(ternary)});
  WriteData(ternary.file, content);
  SetLanguage(kLanguageNorwegian);
  Open(ternary.run);
  DoubleClickListItem(kList, 0);
  // The pick warns with a box whose first 16 characters are the heading "FOR LANG LINJE" and the
  // blank line.
  EXPECT_EQ(TakeMessageBox()->substr(0, 16), "FOR LANG LINJE\n\n");
  Click(kReplace);
  EXPECT_EQ(TakeMessageBox(), "FOR LANG TEKST\n\nH\xF8yst 7676 tegn i datasett 2!");
  // The Replace is refused with a box naming data set 2 and its 7676-character limit, and the file
  // keeps every byte.
  EXPECT_EQ(ReadData(ternary.file), content);
}

}  // namespace
