// The client form at start-up and in use: the start-up feature, English labels, what is shown, the tab
// order, and the tool each button starts.
#include "platform/resources/resource_store.h"
#include "tests/shell/shell_program_fixture.h"

namespace {

TEST_F(ShellProgramTest, TheStartupFeatureOpensOnceAtTheFirstCursorNotice) {
  const struct {
    const char* line30;
    const char* tool;  // empty: nothing opens
  } cases[] = {
      {"3", "BALANSERE"}, {"2", "KJEMIKALIEDATABASE"}, {"13", "ORDLISTE"}, {"5", ""}, {"0", ""}, {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line30);
    Start(SettingsWith({{30, c.line30}}));
    if (std::string_view(c.line30) == "5") {
      const POINT pointer = Driver().Pointer();
      EXPECT_EQ(pointer.x, 200);
      EXPECT_EQ(pointer.y, 200);
    }
    EXPECT_EQ(OpenedTool(), c.tool);
    if (*c.tool) {
      CloseOpenedTool();
      STEP(MoveTo(POINT{100, 100}));
      STEP(MoveTo(POINT{220, 220}));
      EXPECT_EQ(OpenedTool(), "");
    }
    EndProgram();
  }
}

TEST_F(ShellProgramTest, MovingThePointerWhileTheStartupFeatureIsOpenOpensNoSecondOne) {
  Start(SettingsWith({{30, "3"}}));
  ASSERT_EQ(OpenedTool(), "BALANSERE");
  HWND balance = Driver().ActiveWindow();
  RECT frame = Driver().ScreenRect(Frame());
  STEP(MoveTo(POINT{frame.left + 30, frame.bottom - 10}));
  STEP(MoveTo(POINT{frame.left + 40, frame.bottom - 20}));
  EXPECT_EQ(Driver().ActiveWindow(), balance);
  int balances = 0;
  for (HWND top : Driver().TopLevels()) balances += TemplateOf(top) == "BALANSERE";
  EXPECT_EQ(balances, 1);
}

TEST_F(ShellProgramTest, LabelsAreEnglishWhenTheSettingsSayEnglish) {
  const struct {
    int id;
    const char* norwegian;
    const char* english;
  } labels[] = {
      {10157, "  Periodesystemet", "   Periodic Table"},
      {10161, "       Balansere", "       Balance"},
      {117, " Kurvetilspasning", "      Curve Fit"},
      {128, "&& Funksjonsplott", "&& Function Plot"},
      {10159, "Kjemikaliedatabase", "Kjemikaliedatabase"},
      {130, "Uorganisk Analyse", " Inorganic Analyse"},
      {10162, "  Molekylkalkulator", "Molecular Calculator"},
  };
  for (const char* language : {"44", "47", "45"}) {
    SCOPED_TRACE(language);
    Start(SettingsWith({{3, language}}));
    const bool english = std::string(language) == "44";
    for (const auto& label : labels) {
      EXPECT_EQ(Driver().Text(Driver().Control(label.id, Frame())), english ? label.english : label.norwegian) << label.id;
    }
    EndProgram();
  }
}

TEST_F(ShellProgramTest, AtStartTheDatabaseButtonIsShownAndTheFunctionPlotHasRunOnceUnseen) {
  Start();
  EXPECT_EQ(Driver().TopLevels().size(), 1u);
  EXPECT_EQ(Driver().Call([] { return FirstStartFlag; }), 0);
  EXPECT_TRUE(Driver().Visible(Driver().Control(106)));
  for (int hidden : {129, 130, 101, 102}) {
    EXPECT_FALSE(Driver().Visible(Driver().Control(hidden))) << hidden;
    EXPECT_FALSE(Driver().Enabled(Driver().Control(hidden))) << hidden;
  }
  STEP(ClickControl(116));
  EXPECT_EQ(OpenedTool(), "FUNCPLOT");
}

TEST_F(ShellProgramTest, TheTabKeyVisitsTheButtonsInTheirOrder) {
  Start();
  const int order[] = {105, 108, 107, 109, 110, 106, 111, 113, 10281, 114, 116, 118, 120, 122, 124, 126, 105};
  HWND first = Driver().Control(105);
  STEP(Do([first] { SetFocus(first); }));
  for (std::size_t i = 1; i < std::size(order); ++i) {
    STEP(PressKey("Tab"));
    HWND focus = Driver().Focus();
    EXPECT_EQ(Driver().Call([focus] { return GetDlgCtrlID(focus); }), order[i]);
  }
}

TEST_F(ShellProgramTest, EveryButtonStartsItsToolOverTheMainWindow) {
  const struct {
    int button;
    const char* tool;
  } buttons[] = {
      {105, "PERIODESYSTEMET"}, {108, "MOLEKYLKALKULATOR"}, {107, "BALANSERE"}, {109, "TERMODYNAMIKK"},
      {110, "SOLUPROD"},        {106, "KJEMIKALIEDATABASE"}, {111, "SYREBASE"}, {113, "ORDLISTE"},
      {10281, "REDOKS"},        {114, "MASSSP"},            {116, "FUNCPLOT"}, {118, "MOLVIEW"},
      {120, "CONVERT"},         {122, "GASEQ1"},            {124, "TRIPLOT"},  {126, "CALCULATOR"},
  };
  Start();
  HWND frame = Frame();
  for (const auto& button : buttons) {
    SCOPED_TRACE(button.button);
    STEP(ClickControl(button.button));
    EXPECT_EQ(OpenedTool(), button.tool);
    if (Boxes().empty()) {
      EXPECT_EQ(Owner(Driver().ActiveWindow()), frame);
    }
    CloseOpenedTool();
    ASSERT_EQ(Driver().ActiveWindow(), frame);
  }
}

TEST_F(ShellProgramTest, TheMainWindowHasTheFormsSizeAndCannotBeResized) {
  Start();
  HWND frame = Frame();
  HWND form = Driver().Control(static_cast<int>(AFX_IDW_PANE_FIRST));
  EXPECT_EQ(Driver().Text(frame), "TREBIN");
  EXPECT_EQ(Driver().Style(frame) & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0u);
  EXPECT_EQ(Driver().Style(frame) & WS_MINIMIZEBOX, DWORD{WS_MINIMIZEBOX});
  const auto [client, form_rect] = Driver().Call([frame, form] {
    RECT client, window;
    GetClientRect(frame, &client);
    GetWindowRect(form, &window);
    return std::pair{client, window};
  });
  EXPECT_EQ(client.right, form_rect.right - form_rect.left);
  EXPECT_EQ(client.bottom, form_rect.bottom - form_rect.top);
}

TEST_F(ShellProgramTest, WithoutItsTemplateTheFormIsReportedAndTheMenuStillWorks) {
  const std::string client(FindResource(ResourceType::Dialog, "CLIENT")->bytes);
  UnregisterResource(ResourceType::Dialog, "CLIENT");
  Start();
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Cannot create dialog box  CLIENT");
  EXPECT_EQ(boxes[0].icon, MB_ICONHAND);
  CloseOpenedTool();
  EXPECT_EQ(Driver().Control(static_cast<int>(AFX_IDW_PANE_FIRST)), nullptr);
  STEP(MenuCommand(4000));
  EXPECT_EQ(OpenedTool(), "TREBPARA");
  CloseOpenedTool();
  RegisterResource(ResourceType::Dialog, "CLIENT", client);
}

TEST_F(ShellProgramTest, AMainWindowThatCannotBeMadeEndsTheProgramWithAnError) {
  MainWindowClassName = "NoSuchWindowClass";
  Start();
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Cannot create window  Main");
  EXPECT_EQ(boxes[0].icon, MB_ICONINFORMATION);
  CloseOpenedTool();
  ASSERT_TRUE(Driver().Finished());
  EXPECT_EQ(Driver().ExitCode(), 1);
}

}  // namespace
