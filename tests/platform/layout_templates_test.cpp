// Every shipped dialog template, created headless at its own font: no static text, button caption or
// group-box label is wider than the room its control gives it, and word-wrapped texts fit their height.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/controls/button.h"
#include "platform/controls/button_paint.h"
#include "platform/controls/control_messages.h"
#include "platform/controls/static.h"
#include "platform/core/api.h"
#include "platform/dialogs/dialog.h"
#include "platform/gdi/gdi.h"
#include "platform/resources/dialog_template.h"
#include "platform/resources/resource_store.h"
#include "tests/support/temp_dir.h"

namespace {

// Texts known not to fit, with the reason they are tolerated; anything else that does not fit fails.
struct KnownOverflow {
  const char* dialog;
  int id;
  // Read by no code; it only explains each entry.
  const char* reason;
};
// Entries are matched by exact, case-sensitive dialog name and by control id.
constexpr KnownOverflow kKnownOverflows[] = {
    {"CLIENT", 101, "a hidden, disabled placeholder that is never shown"},
    {"CLIENT", 102, "a hidden, disabled placeholder that is never shown"},
    {"MOLEKYLKALKULATOR", 101, "laid out narrower than the text at the font's own cell width: clipped as designed"},
    {"MOLEKYLKALKULATOR", 103, "laid out narrower than the text at the font's own cell width: clipped as designed"},
    {"MOLEKYLKALKULATOR", 110, "laid out narrower than the text at the font's own cell width: clipped as designed"},
    {"MOLEKYLKALKULATOR", 10312, "shown in the dialog's bold \"Helv\", narrower than the template's 8-px cells"},
};

bool IsKnownOverflow(const std::string& dialog, int id) {
  return std::any_of(std::begin(kKnownOverflows), std::end(kKnownOverflows),
                     [&](const KnownOverflow& known) { return dialog == known.dialog && id == known.id; });
}

// Compares without case. The four-iterator std::equal returns false when the lengths differ. The
// casts to unsigned char keep tolower away from negative values.
bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// Where and how a control lays out its text.
struct TextRoom {
  // The control's text area in client coordinates, and the DrawText flags it is laid out with.
  RECT area;
  UINT format;
};

// Only these static types lay out text; any other static type gets no room and is never measured.
bool IsStaticText(DWORD type) {
  return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP;
}

// A static text gets its whole client rectangle and its style's format. A button gets its caption
// area. Owner-drawn buttons and other classes return nullopt and are skipped.
std::optional<TextRoom> RoomFor(HWND control) {
  std::string class_name = GetClassNameOf(control);
  DWORD style = static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
  if (SameName(class_name, "static")) {
    if (!IsStaticText(style & SS_TYPEMASK)) return std::nullopt;
    RECT client;
    GetClientRect(control, &client);
    return TextRoom{client, StaticTextFormat(style)};
  }
  if (!SameName(class_name, "button") || (style & BS_TYPEMASK) == BS_OWNERDRAW) return std::nullopt;
  // A group box label stays on one line even with BS_MULTILINE.
  bool wraps = (style & BS_TYPEMASK) != BS_GROUPBOX && (style & BS_MULTILINE);
  return TextRoom{ButtonCaptionArea(control), wraps ? UINT{DT_WORDBREAK} : UINT{DT_SINGLELINE}};
}

// "" when `text` fits the control at its font, else what is wrong.
std::string TextFitProblem(HWND control, const std::string& text) {
  std::optional<TextRoom> room = RoomFor(control);
  // A control with no text room, or with empty text, always fits.
  if (!room || text.empty()) return "";
  // Measures in a separate memory DC with the control's own font, so the control itself is not
  // drawn.
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessage(control, WM_GETFONT, 0, 0)));
  RECT measured = room->area;
  // Starts from the room's rectangle and lets DT_CALCRECT set its right and bottom, so both sizes
  // are measured from the same corner.
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &measured, room->format | DT_CALCRECT);
  SelectObject(dc, old);
  DeleteDC(dc);
  int room_width = room->area.right - room->area.left;
  int room_height = room->area.bottom - room->area.top;
  int width = measured.right - measured.left;
  int height = measured.bottom - measured.top;
  std::ostringstream problem;
  // For example, a measured width of 75 in a 70-pixel room gives "text width 75 > room 70".
  if (width > room_width) problem << "text width " << width << " > room " << room_width;
  // Height is judged only for wrapping text; single-line text is judged on width alone.
  if ((room->format & DT_WORDBREAK) && height > room_height) {
    // tellp() > 0 means a width problem is already written, so the two are joined with ", ".
    problem << (problem.tellp() > 0 ? ", " : "") << "wrapped height " << height << " > room " << room_height;
  }
  return problem.str();
}

std::string ReadFile(const std::filesystem::path& path) {
  // Binary mode reads the bytes unchanged; a file that cannot be opened yields "".
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Returns TRUE for WM_INITDIALOG and FALSE for every other message, so the dialog gets only its
// default handling.
LRESULT PassiveDialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// The problems of every control of one template, each as "DIALOG id "text": problem".
std::vector<std::string> TemplateProblems(const std::string& name, std::vector<std::string>* known) {
  std::vector<std::string> problems;
  // Built by name from the registered template, with no instance and no parent window.
  HWND dialog = CreateDialogParam(nullptr, name.c_str(), nullptr, &PassiveDialogProc, 0);
  if (!dialog) return {name + ": the dialog could not be created"};
  // Visits each child in turn, from GW_CHILD along GW_HWNDNEXT.
  for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
    std::string text = GetWindowTextString(control);
    std::string problem = TextFitProblem(control, text);
    if (problem.empty()) continue;
    int id = GetDlgCtrlID(control);
    // A line reads, for example, CLIENT 101 "text": text width 75 > room 70. Listed overflows go
    // to *known, which must be non-null, and all others to the returned problems.
    std::string line = name + " " + std::to_string(id) + " \"" + text + "\": " + problem;
    (IsKnownOverflow(name, id) ? *known : problems).push_back(line);
  }
  DestroyWindow(dialog);
  return problems;
}

class LayoutTemplatesTest : public ::testing::Test {
 protected:
  // Resets the window system before and after each test.
  void SetUp() override { ResetWindowSystem(); }
  void TearDown() override {
    ResetWindowSystem();
    // Unregisters only the templates that RegisterShippedTemplates recorded.
    for (const std::string& name : names_) UnregisterResource(ResourceType::Dialog, name);
  }

  // Registers every template of resources/dialogs; returns their names.
  std::vector<std::string> RegisterShippedTemplates() {
    // Reads every .dlg file under the source tree's resources/dialogs.
    for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "resources" / "dialogs")) {
      if (entry.path().extension() != ".dlg") continue;
      std::string text = ReadFile(entry.path());
      std::string error;
      std::optional<DialogTemplate> parsed = ParseDialogTemplate(text, &error);
      // A template that does not parse fails the test, but the remaining files are still
      // registered.
      EXPECT_TRUE(parsed) << entry.path() << ": " << error;
      if (!parsed) continue;
      // Registers the raw text under the name the parser found.
      RegisterResource(ResourceType::Dialog, parsed->name, text);
      names_.push_back(parsed->name);
    }
    // directory_iterator gives no fixed order, so sorting keeps the report order stable.
    std::sort(names_.begin(), names_.end());
    return names_;
  }

 private:
  std::vector<std::string> names_;
};

TEST_F(LayoutTemplatesTest, EveryTextFitsItsControl) {
  std::vector<std::string> names = RegisterShippedTemplates();
  // An empty list would let the loop pass without checking anything.
  ASSERT_FALSE(names.empty());
  std::vector<std::string> known;
  for (const std::string& name : names) {
    // Each problem becomes its own non-fatal failure, so every one is reported.
    for (const std::string& problem : TemplateProblems(name, &known)) ADD_FAILURE() << problem;
  }
  // Listed overflows are printed, not failed.
  for (const std::string& line : known) std::printf("known overflow: %s\n", line.c_str());
}

// No list box shows a half-cut line at the bottom: no layout needs LBS_NOINTEGRALHEIGHT.
TEST_F(LayoutTemplatesTest, EveryListShowsWholeRows) {
  std::vector<std::string> names = RegisterShippedTemplates();
  int lists = 0;
  for (const std::string& name : names) {
    HWND dialog = CreateDialogParam(nullptr, name.c_str(), nullptr, &PassiveDialogProc, 0);
    ASSERT_NE(dialog, nullptr) << name;
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
      // Matches the class name exactly, unlike SameName.
      if (GetClassNameOf(control) != "ListBox") continue;
      ++lists;
      RECT client;
      GetClientRect(control, &client);
      const auto row = static_cast<int>(SendMessage(control, LB_GETITEMHEIGHT, 0, 0));
      // The client height must be a whole number of rows; for example, five 13-pixel rows fill 65
      // px with nothing left over.
      EXPECT_EQ(client.bottom % row, 0) << name << " " << GetDlgCtrlID(control) << ": " << client.bottom << " px";
    }
    DestroyWindow(dialog);
  }
  // Requiring at least 10 lists keeps the test from passing when it finds none.
  EXPECT_GE(lists, 10);
}

// The measurement itself: mnemonics, doubled ampersands, leading blanks, the check box and wrapping.
TEST_F(LayoutTemplatesTest, MeasuresAsTheControlsDraw) {
  // The probe dialog uses "Helv" 8. It holds a 40-unit static that does not wrap, a check box of
  // the same width, and a 40 x 16 wrapping static.
  RegisterResource(ResourceType::Dialog, "LAYOUTPROBE",
                   "DIALOG LAYOUTPROBE\nFONT 8 \"Helv\"\nRECT 0 0 200 100\n"
                   "CONTROL static 1 \"\" 0 0 40 8 SS_LEFTNOWORDWRAP\n"
                   "CONTROL button 2 \"\" 0 10 40 10 BS_AUTOCHECKBOX\n"
                   "CONTROL static 3 \"\" 0 20 40 16 SS_LEFT\n");
  HWND dialog = CreateDialogParam(nullptr, "LAYOUTPROBE", nullptr, &PassiveDialogProc, 0);
  ASSERT_NE(dialog, nullptr);
  HWND label = GetDlgItem(dialog, 1);
  RECT client;
  GetClientRect(label, &client);
  ASSERT_EQ(client.right, 70);  // 40 units of a 7-pixel base width

  // The widest text of m's and then i's: it leaves less room than one more i.
  std::string fitting = "M";
  // Adds m's while the text still fits, then i's, so the result is as wide as fits.
  for (const char* more : {"m", "i"}) {
    while (TextFitProblem(label, fitting + more).empty()) fitting += more;
  }
  EXPECT_EQ(TextFitProblem(label, fitting), "");
  EXPECT_EQ(TextFitProblem(label, "&" + fitting), "") << "a mnemonic marker takes no room";
  EXPECT_NE(TextFitProblem(label, "&&" + fitting), "") << "a doubled ampersand is drawn";
  EXPECT_NE(TextFitProblem(label, "  " + fitting), "") << "leading blanks count";
  EXPECT_NE(TextFitProblem(GetDlgItem(dialog, 2), fitting), "") << "the box takes room before the text";

  HWND wrapped = GetDlgItem(dialog, 3);
  // Two short words fit the wrapping static.
  EXPECT_EQ(TextFitProblem(wrapped, "Mm Mm"), "");
  // A word wider than the control cannot be broken, so its width exceeds the room.
  EXPECT_NE(TextFitProblem(wrapped, fitting + "m"), "") << "one word wider than the control";
  // Eight words need more lines than 16 units of height hold.
  EXPECT_NE(TextFitProblem(wrapped, "Mm Mm Mm Mm Mm Mm Mm Mm"), "") << "more lines than the height holds";
  DestroyWindow(dialog);
  // TearDown unregisters only the shipped names, so the probe template removes itself here.
  UnregisterResource(ResourceType::Dialog, "LAYOUTPROBE");
}

}  // namespace
