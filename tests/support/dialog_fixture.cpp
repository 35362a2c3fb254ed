/*
 * Implements the ToolDialogTest helpers. SetUp makes the data folder tree inside a fresh home,
 * makes that home the working folder, starts the driver on an empty frame and sets Norwegian; the
 * helpers then look up controls by id through the driver and act on them with clicks, keys or
 * window messages, asserting each driver step. TearDown stops the driver first, then restores the
 * working folder and the language.
 */
#include "tests/support/dialog_fixture.h"

#include "chemcore/language.h"
#include "framework/system_texts_language.h"
#include "platform/controls/control_messages.h"
#include "platform/core/backend.h"
#include "platform/core/paint.h"
#include "platform/gdi/surface.h"
#include "tests/support/window_reads.h"

void ToolDialogTest::SetUp() {
  std::filesystem::create_directories(home_.path() / "dats/datfiles/atomdata");
  std::filesystem::current_path(home_.path());
  FollowProgramLanguageInSystemTexts();
  driver_ = std::make_unique<UiDriver>(&RunEmptyFrameApp);
  // Goes through driver_, so it must come after the driver is made; Open reads the language set
  // here.
  SetLanguage(kLanguageNorwegian);
}

void ToolDialogTest::TearDown() {
  driver_.reset();
  // Leaves home_ before the fixture is destroyed and home_ removes the folder.
  std::filesystem::current_path(start_folder_);
  // Set directly, since the driver is gone, so the next test again starts in Norwegian.
  LanguageCode = kLanguageNorwegian;
}

void ToolDialogTest::SetLanguage(int code) {
  driver_->Call([code] { LanguageCode = code; });
}

void ToolDialogTest::Open(RunFunction run) {
  // The frame is taken before running, so the check below proves that a new window became active.
  HWND frame = driver_->ActiveWindow();
  ASSERT_TRUE(driver_->Do([run] { run(CWnd::GetActiveWindow()); })) << driver_->error();
  ASSERT_NE(driver_->ActiveWindow(), frame) << "the dialog did not open";
}

std::string ToolDialogTest::Text(int id) { return driver_->Text(driver_->Control(id)); }

void ToolDialogTest::Type(int id, std::string_view text) {
  ASSERT_TRUE(driver_->ClickControl(id)) << driver_->error();
  HWND field = driver_->Control(id);
  // Selecting 0..-1 marks the whole text, so what follows replaces it.
  ASSERT_TRUE(driver_->Do([field] { SendMessage(field, EM_SETSEL, 0, -1); }));
  if (text.empty()) {
    // Typing nothing would leave the old text selected, so Delete clears it.
    ASSERT_TRUE(driver_->PressKey("Delete")) << driver_->error();
  } else {
    ASSERT_TRUE(driver_->TypeText(text)) << driver_->error();
  }
}

void ToolDialogTest::Paste(int id, std::string_view text) {
  ASSERT_TRUE(driver_->ClickControl(id)) << driver_->error();
  HWND field = driver_->Control(id);
  // The lambda holds its own copy of the text rather than the caller's view.
  ASSERT_TRUE(driver_->Do([field, clipboard = std::string(text)] {
    SendMessage(field, EM_SETSEL, 0, -1);
    CurrentBackend().SetClipboardText(clipboard);
  }));
  ASSERT_TRUE(driver_->PressKey("Ctrl+V")) << driver_->error();
}

void ToolDialogTest::Put(int id, const std::string& text) {
  HWND field = driver_->Control(id);
  // SetWindowText gives no clicks and no focus change, so no focus handlers run.
  ASSERT_TRUE(driver_->Do([field, text] { SetWindowText(field, text.c_str()); }));
}

void ToolDialogTest::Click(int id) { ASSERT_TRUE(driver_->ClickControl(id)) << driver_->error(); }

void ToolDialogTest::PressEnter() { ASSERT_TRUE(driver_->PressKey("Enter")) << driver_->error(); }

bool ToolDialogTest::Checked(int id) { return IsButtonChecked(*driver_, driver_->Control(id)); }

std::vector<std::string> ToolDialogTest::ListItems(int id) {
  return ListBoxItems(*driver_, driver_->Control(id));
}

int ToolDialogTest::ListSelection(int id) {
  HWND list = driver_->Control(id);
  // LB_GETCURSEL gives LB_ERR (-1) when nothing is selected.
  return driver_->Call([list] { return static_cast<int>(SendMessage(list, LB_GETCURSEL, 0, 0)); });
}

std::optional<POINT> ToolDialogTest::ListItemCentre(int id, int index) {
  return ::ListItemCentre(*driver_, driver_->Control(id), index);
}

void ToolDialogTest::ClickListItem(int id, int index) {
  const auto centre = ListItemCentre(id, index);
  // An index past the list's items gives no centre, which fails here before any click.
  ASSERT_TRUE(centre) << "no list item " << index;
  ASSERT_TRUE(driver_->Click(*centre)) << driver_->error();
}

void ToolDialogTest::DoubleClickListItem(int id, int index) {
  const auto centre = ListItemCentre(id, index);
  ASSERT_TRUE(centre) << "no list item " << index;
  ASSERT_TRUE(driver_->DoubleClick(*centre)) << driver_->error();
}

std::optional<std::string> ToolDialogTest::TakeMessageBox() { return TakeTrebinMessageBox(*driver_); }

RECT ToolDialogTest::RectInWindow(int id) {
  const RECT window = driver_->ScreenRect(driver_->ActiveWindow());
  const RECT r = driver_->ScreenRect(driver_->Control(id));
  // Screen rectangle less the window's corner: window at (100,50), control (130,80)-(230,100)
  // gives (30,30,130,50).
  return {r.left - window.left, r.top - window.top, r.right - window.left, r.bottom - window.top};
}

std::vector<InkRun> ToolDialogTest::InkRuns(const RECT& area, int gap) {
  HWND window = driver_->ActiveWindow();
  return driver_->Call([&] {
    cairo_surface_t* surface = GetWindowSurface(window);
    auto dark = [&](int x, int y) {
      const COLORREF c = ReadPixel(surface, x, y);
      // Dark means the channel sum is below 288, a mean under 96: (100,100,80) sums to 280 and
      // counts as ink.
      return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 96;
    };
    std::vector<InkRun> runs;
    for (int x = area.left; x < area.right; ++x) {
      bool inked = false;
      // A column is inked as soon as one of its pixels is dark; the rest of the column is not
      // read.
      for (int y = area.top; y < area.bottom && !inked; ++y) inked = dark(x, y);
      if (!inked) continue;
      // With gap 2 and a run ending at 10, column 13 (two blank columns between) joins it, while
      // 14 starts a new run.
      if (!runs.empty() && x - runs.back().last <= gap + 1)
        runs.back().last = x;
      else
        runs.push_back({x, x});
    }
    return runs;
  });
}
