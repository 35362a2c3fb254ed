// The shipped example names of the function plot and the ternary plot fit the fields and lists that show
// them, in both languages, at the fonts the dialogs use.
#include "platform/gdi/gdi.h"
#include "plots/function_plot_first_start.h"
#include "plots/function_plot_run.h"
#include "tests/plots_ui/ternary_ui_fixture.h"

namespace {

class ExampleNamesFit : public TernaryUiTest {
 protected:
  void TearDown() override {
    TernaryUiTest::TearDown();
    FirstStartFlag = 1;
  }
  // Each text of `control` (its own, or its items) wider than its client area less the 2-px text indent.
  std::vector<std::string> Clipped(HWND control, const std::vector<std::string>& texts) {
    return Driver().Call([control, texts] {
      std::vector<std::string> clipped;
      RECT client;
      GetClientRect(control, &client);
      HDC dc = GetDC(control);
      HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessage(control, WM_GETFONT, 0, 0)));
      for (const std::string& text : texts) {
        SIZE size{};
        GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
        if (size.cx > client.right - 2) clipped.push_back(text);
      }
      SelectObject(dc, old);
      ReleaseDC(control, dc);
      return clipped;
    });
  }
};

TEST_F(ExampleNamesFit, InTheFunctionPlotsNameList) {
  ASSERT_TRUE(Driver().Do([] { FirstStartFlag = 0; }));
  for (int language : {kLanguageNorwegian, kLanguageEnglish}) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(Driver().Do([language] {
      LanguageCode = language;
      RunFuncPlotDialog(CWnd::GetActiveWindow());
    }));
    HWND names = Driver().Control(10120);
    const std::vector<std::string> items = ListBoxItems(Driver(), names);
    EXPECT_EQ(items.size(), 5u);
    EXPECT_EQ(Clipped(names, items), std::vector<std::string>{});
    STEP(PressKey("Escape"));
  }
}

TEST_F(ExampleNamesFit, InTheTernaryPlotsFields) {
  for (int language : {kLanguageNorwegian, kLanguageEnglish}) {
    SCOPED_TRACE(language);
    Open(language);
    HWND list = Driver().Control(10120, Dialog());
    const std::vector<std::string> experiments = ListBoxItems(Driver(), list);
    EXPECT_EQ(Clipped(list, experiments), std::vector<std::string>{});
    DoubleClickItem(10120, 0);
    for (int id : {10167, 10454, 10455, 10456}) {
      HWND field = Driver().Control(id, Dialog());
      EXPECT_EQ(Clipped(field, {Driver().Text(field)}), std::vector<std::string>{}) << id;
    }
    STEP(PressKey("Escape"));
  }
}

}  // namespace
