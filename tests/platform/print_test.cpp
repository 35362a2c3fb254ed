// Print dialog: the printer list from lpstat, a one-page PDF through "Save as PDF", a printer job handed to
// lp with its argument vector, the recording answer, and the dialog itself.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>

#include "platform/afx/print_dialog.h"
#include "platform/controls/control_messages.h"
#include "platform/dialogs/print_dialog.h"
#include "platform/dialogs/message_box.h"
#include "platform/dialogs/print_dialog_printers.h"
#include "platform/dialogs/system_texts.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/recording.h"
#include "platform/resources/resource_store.h"
#include "tests/support/fake_programs.h"
#include "tests/support/message_log.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Argv = std::vector<std::string>;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

int PageCount(const std::string& pdf) {
  static const std::regex page("/Type\\s*/Page[^s]");
  return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

// The request the plot printouts make.
PRINTDLG PlotRequest() {
  PRINTDLG pd;
  pd.lStructSize = 66;
  pd.Flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION | PD_RETURNDC;
  return pd;
}

// A page with a line, a circle and a text, as the plot printouts draw them.
void PrintOnePage(HDC dc, std::vector<int>* results) {
  results->push_back(Escape(dc, STARTDOC, 8, "Test-Doc", nullptr));
  MoveToEx(dc, 100, 100, nullptr);
  LineTo(dc, 2000, 100);
  Ellipse(dc, 500, 500, 900, 900);
  TextOut(dc, 100, 1000, "TREBIN");
  results->push_back(Escape(dc, NEWFRAME, 0, nullptr, nullptr));
  results->push_back(Escape(dc, ENDDOC, 0, nullptr, nullptr));
}

PrintDialogAnswer Answered(std::string printer = {}, fs::path pdf_path = {}, std::shared_ptr<DrawingLog> log = {}) {
  PrintDialogAnswer answer;
  answer.ok = true;
  answer.printer = std::move(printer);
  answer.pdf_path = std::move(pdf_path);
  answer.recording = std::move(log);
  return answer;
}

class PrintTest : public ::testing::Test {
 protected:
  PrintTest() {
    lpstat_.status = 0;
    lpstat_.output = "laser\nColor_Jet\n";
    lpstat_default_.status = 0;
    lpstat_default_.output = "no system default destination\n";
    lp_.status = 0;
    SetPrinterCommandRunner([this](const Argv& argv) {
      commands_.push_back(argv);
      if (argv[0] == "lp" && fs::exists(argv.back())) sent_ = ReadFile(argv.back());
      if (argv[0] == "lp") return lp_;
      return argv == Argv{"lpstat", "-d"} ? lpstat_default_ : lpstat_;
    });
  }
  ~PrintTest() override {
    SetPrintDialogAnswerer(nullptr);
    SetPrinterCommandRunner(nullptr);
  }
  void Answer(PrintDialogAnswer answer) {
    SetPrintDialogAnswerer([answer](const PRINTDLG&) { return answer; });
  }

  TempDir dir_;
  std::vector<Argv> commands_;
  std::string sent_;
  CommandResult lpstat_;          // lpstat -e
  CommandResult lpstat_default_;  // lpstat -d
  CommandResult lp_;
};

// What the print dialog showed when opened: the first box before it, the destinations offered and the one
// chosen at the start. It is then cancelled.
struct DialogSeen {
  std::vector<MessageBoxInfo> boxes;
  std::chrono::steady_clock::duration box_after{};
  std::vector<std::string> offered;
  std::string chosen;
};

DialogSeen OpenPrintDialogAndCancel() {
  RegisterResource(ResourceType::Dialog, "PRINTDIALOG",
                   ReadFile(SourceDir() / "resources" / "dialogs" / "PRINTDIALOG.dlg"));
  MessageLog log;
  HWND owner = log.Create("owner", WS_POPUP | WS_CAPTION | WS_VISIBLE, {0, 0, 600, 400});
  static DialogSeen seen;
  static std::chrono::steady_clock::time_point start;
  static bool box_read;
  seen = {};
  box_read = false;
  start = std::chrono::steady_clock::now();
  SetIdleHook([] {
    const std::vector<MessageBoxInfo> boxes = OpenMessageBoxes();
    if (!boxes.empty()) {
      if (!box_read) seen.boxes = boxes, seen.box_after = std::chrono::steady_clock::now() - start;
      box_read = true;
      PressMessageBoxButton(boxes.front().window, IDOK);
      return;
    }
    HWND combo = GetDlgItem(GetActiveWindow(), 1136);
    const auto count = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      char text[256] = {};
      SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      seen.offered.emplace_back(text);
    }
    const auto chosen = SendMessage(combo, CB_GETCURSEL, 0, 0);
    if (chosen >= 0 && chosen < count) seen.chosen = seen.offered[static_cast<std::size_t>(chosen)];
    InjectKey(VK_ESCAPE, true);
    InjectKey(VK_ESCAPE, false);
    SetIdleHook(nullptr);
  });
  PRINTDLG pd = PlotRequest();
  pd.hwndOwner = owner;
  EXPECT_FALSE(PrintDlg(&pd));
  SetIdleHook(nullptr);
  UnregisterResource(ResourceType::Dialog, "PRINTDIALOG");
  return seen;
}

TEST_F(PrintTest, PrinterListFromLpstat) {
  EXPECT_EQ(ParsePrinterList("laser\r\n\n  Color_Jet \n-option\n"), (Argv{"laser", "Color_Jet"}));
  EXPECT_EQ(ListPrinters().printers, (Argv{"laser", "Color_Jet"}));
  EXPECT_EQ(commands_, (std::vector<Argv>{{"lpstat", "-e"}, {"lpstat", "-d"}}));
  lpstat_.status = 1;
  EXPECT_TRUE(ListPrinters().printers.empty());
}

TEST_F(PrintTest, SaveAsPdfWritesOnePage) {
  const fs::path pdf = dir_.path() / "plot.pdf";
  Answer(Answered({}, pdf));
  PRINTDLG pd = PlotRequest();
  ASSERT_TRUE(PrintDlg(&pd));
  ASSERT_NE(pd.hDC, nullptr);
  EXPECT_EQ(GetDeviceCaps(pd.hDC, HORZRES), 2400);
  EXPECT_EQ(GetDeviceCaps(pd.hDC, LOGPIXELSX), 300);
  EXPECT_EQ(GetDeviceCaps(pd.hDC, LOGPIXELSY), 300);
  std::vector<int> results;
  PrintOnePage(pd.hDC, &results);
  for (int result : results) EXPECT_GT(result, 0);
  DeleteDC(pd.hDC);
  EXPECT_EQ(GlobalFree(pd.hDevMode), nullptr);
  EXPECT_EQ(GlobalFree(pd.hDevNames), nullptr);
  const std::string written = ReadFile(pdf);
  EXPECT_EQ(written.substr(0, 5), "%PDF-");
  EXPECT_EQ(PageCount(written), 1);
  EXPECT_TRUE(commands_.empty());
}

TEST_F(PrintTest, APrinterGetsThePdfThroughLp) {
  PrintDialogAnswer to_laser = Answered("laser");
  to_laser.copies = 2;
  Answer(to_laser);
  for (int status : {0, 1}) {
    lp_.status = status;
    commands_.clear();
    PRINTDLG pd = PlotRequest();
    ASSERT_TRUE(PrintDlg(&pd));
    EXPECT_EQ(pd.nCopies, 1);  // the printer makes the copies
    std::vector<int> results;
    PrintOnePage(pd.hDC, &results);
    DeleteDC(pd.hDC);
    ASSERT_EQ(commands_.size(), 1u);
    const Argv& lp = commands_[0];
    ASSERT_EQ(lp.size(), 9u);
    EXPECT_EQ(Argv(lp.begin(), lp.end() - 1), (Argv{"lp", "-d", "laser", "-n", "2", "-t", "Test-Doc", "--"}));
    EXPECT_EQ(PageCount(sent_), 1);
    EXPECT_FALSE(fs::exists(lp.back())) << "the scratch PDF is removed";
    if (status == 0) {
      EXPECT_GT(results.back(), 0);
    } else {
      EXPECT_LE(results.back(), 0) << "a refused job is no success";
    }
  }
}

TEST_F(PrintTest, CancelAndRecording) {
  Answer(PrintDialogAnswer{});
  PRINTDLG cancelled = PlotRequest();
  EXPECT_FALSE(PrintDlg(&cancelled));
  EXPECT_EQ(cancelled.hDC, nullptr);

  auto log = std::make_shared<DrawingLog>();
  Answer(Answered({}, {}, log));
  PRINTDLG pd = PlotRequest();
  ASSERT_TRUE(PrintDlg(&pd));
  EXPECT_EQ(GetDeviceCaps(pd.hDC, HORZRES), 2400);
  std::vector<int> results;
  PrintOnePage(pd.hDC, &results);
  DeleteDC(pd.hDC);
  EXPECT_EQ(log->documentName, "Test-Doc");
  ASSERT_EQ(log->printCalls.size(), 3u);
  EXPECT_EQ(log->printCalls[1].name, "EndPage");
}

TEST_F(PrintTest, ClassLibraryWrapperAsksForADc) {
  auto log = std::make_shared<DrawingLog>();
  Answer(Answered({}, {}, log));
  CPrintDialog dialog(FALSE);
  EXPECT_TRUE(dialog.m_pd.Flags & PD_RETURNDC);
  ASSERT_EQ(dialog.DoModal(), IDOK);
  ASSERT_NE(dialog.GetPrinterDC(), nullptr);
  DeleteDC(dialog.GetPrinterDC());
  Answer(PrintDialogAnswer{});
  CPrintDialog cancelled(FALSE);
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
}

TEST_F(PrintTest, TheDialogSavesToTheFileNameShown) {
  RegisterResource(ResourceType::Dialog, "PRINTDIALOG",
                   ReadFile(SourceDir() / "resources" / "dialogs" / "PRINTDIALOG.dlg"));
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("HOME", dir_.path().c_str(), 1);
  lpstat_.status = -1;  // no CUPS: only "Save as PDF"
  MessageLog log;
  HWND owner = log.Create("owner", WS_POPUP | WS_CAPTION | WS_VISIBLE, {0, 0, 600, 400});
  SetIdleHook([] {
    InjectKey(VK_RETURN, true, '\r');
    InjectKey(VK_RETURN, false);
    SetIdleHook(nullptr);
  });
  PRINTDLG pd = PlotRequest();
  pd.hwndOwner = owner;
  const BOOL ok = PrintDlg(&pd);
  setenv("HOME", home.c_str(), 1);
  UnregisterResource(ResourceType::Dialog, "PRINTDIALOG");
  ASSERT_TRUE(ok);
  std::vector<int> results;
  PrintOnePage(pd.hDC, &results);
  DeleteDC(pd.hDC);
  EXPECT_EQ(PageCount(ReadFile(dir_.path() / "trebin.pdf")), 1);
  EXPECT_EQ(GetActiveWindow(), owner);
}

}  // namespace

namespace {

// A name that is a folder, or ends in "/", is told as what it is; a missing folder as missing.
TEST_F(PrintTest, AFileNameThatNamesAFolderIsToldSo) {
  RegisterResource(ResourceType::Dialog, "PRINTDIALOG",
                   ReadFile(SourceDir() / "resources" / "dialogs" / "PRINTDIALOG.dlg"));
  lpstat_.status = -1;  // no CUPS: only "Save as PDF"
  const std::string folder = dir_.path().string();
  const struct {
    SystemLanguage language;
    std::string typed;
    std::string text;
  } cases[] = {
      {SystemLanguage::kEnglish, folder, folder + "\nThis names a folder, not a file.\nType the name of the PDF file."},
      {SystemLanguage::kNorwegian, folder + "/new/",
       folder + "/new/\nDette er navnet p\xE5 en mappe, ikke p\xE5 en fil.\nSkriv inn navnet p\xE5 PDF-filen."},
      {SystemLanguage::kEnglish, folder + "/new/x.pdf", folder + "/new/x.pdf\nThis folder does not exist."},
  };
  static SystemLanguage language;
  SetSystemLanguageSource([] { return language; });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    language = c.language;
    MessageLog log;
    HWND owner = log.Create("owner", WS_POPUP | WS_CAPTION | WS_VISIBLE, {0, 0, 600, 400});
    static std::string typed, told;
    typed = c.typed;
    told.clear();
    // Type the name and press Enter; read the box and close it; then cancel the dialog.
    static int step;
    step = 0;
    SetIdleHook([] {
      if (step == 0) {
        SetDlgItemText(GetActiveWindow(), 1152, typed.c_str());
        InjectKey(VK_RETURN, true, '\r');
        InjectKey(VK_RETURN, false);
      } else if (step == 1) {
        const auto boxes = OpenMessageBoxes();
        if (!boxes.empty()) {
          told = boxes.front().text;
          PressMessageBoxButton(boxes.front().window, IDOK);
        }
      } else {
        InjectKey(VK_ESCAPE, true);
        InjectKey(VK_ESCAPE, false);
        SetIdleHook(nullptr);
      }
      ++step;
    });
    PRINTDLG pd = PlotRequest();
    pd.hwndOwner = owner;
    EXPECT_FALSE(PrintDlg(&pd));
    EXPECT_EQ(told, c.text);
    DestroyWindow(owner);
  }
  SetIdleHook(nullptr);
  SetSystemLanguageSource(nullptr);
  UnregisterResource(ResourceType::Dialog, "PRINTDIALOG");
}

}  // namespace

namespace {

// The system's default printer is chosen at the start; without one (or one not offered) the first printer.
TEST_F(PrintTest, TheDialogStartsWithTheDefaultPrinter) {
  const struct {
    std::string lpstat_default;
    std::string chosen;
  } cases[] = {
      {"system default destination: Color_Jet\n", "Color_Jet"},
      {"no system default destination\n", "laser"},
      {"system default destination: gone\n", "laser"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lpstat_default);
    lpstat_default_.output = c.lpstat_default;
    const DialogSeen seen = OpenPrintDialogAndCancel();
    EXPECT_EQ(seen.offered, (Argv{"Save as PDF", "laser", "Color_Jet"}));
    EXPECT_EQ(seen.chosen, c.chosen);
    EXPECT_TRUE(seen.boxes.empty());
  }
}

// A print server that does not answer: within seconds a box says so and the dialog offers only "Save as PDF";
// lpstat is stopped and nothing of it is left.
TEST_F(PrintTest, ASilentPrintServerIsToldWithinSecondsAndLeavesNothingRunning) {
  const struct {
    SystemLanguage language;
    bool real;  // a real lpstat that never answers, else the runner tells that it did not
    std::string text;
    std::string caption;
    std::string pdf;
  } cases[] = {
      {SystemLanguage::kNorwegian, false,
       "Utskriftstjeneren svarte ikke, s\xE5 ingen skriver kan velges.\nDokumentet kan likevel lagres som PDF.",
       "Skriv ut", "Lagre som PDF"},
      {SystemLanguage::kEnglish, true,
       "The print server did not answer, so no printer can be chosen.\nThe document can still be saved as PDF.",
       "Print", "Save as PDF"},
  };
  static SystemLanguage language;
  SetSystemLanguageSource([] { return language; });
  lpstat_.status = -1;
  lpstat_.timed_out = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    language = c.language;
    const FakePrograms fakes;
    fakes.AddSilent("lpstat");
    if (c.real) SetPrinterCommandRunner(nullptr);
    const DialogSeen seen = OpenPrintDialogAndCancel();
    ASSERT_EQ(seen.boxes.size(), 1u);
    EXPECT_EQ(seen.boxes[0].text, c.text);
    EXPECT_EQ(seen.boxes[0].caption, c.caption);
    EXPECT_EQ(seen.offered, Argv{c.pdf});
    if (c.real) {
      EXPECT_LT(seen.box_after, std::chrono::seconds(8));
      EXPECT_EQ(fakes.LeftOfSilentOne("lpstat"), "");
    }
  }
  SetSystemLanguageSource(nullptr);
}

}  // namespace
