// Print dialog: the printer list from lpstat, a one-page PDF through "Save as PDF", a printer job handed to
// lp with its argument vector, the recording answer, and the dialog itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>

#include "platform/afx/print_dialog.h"
#include "platform/dialogs/print_dialog.h"
#include "platform/dialogs/message_box.h"
#include "platform/dialogs/print_dialog_printers.h"
#include "platform/dialogs/system_texts.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/recording.h"
#include "platform/resources/resource_store.h"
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
    SetPrinterCommandRunner([this](const Argv& argv) {
      commands_.push_back(argv);
      if (argv[0] == "lp" && fs::exists(argv.back())) sent_ = ReadFile(argv.back());
      return argv[0] == "lpstat" ? CommandResult{lpstat_status_, "laser\nColor_Jet\n"} : CommandResult{lp_status_, ""};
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
  int lpstat_status_ = 0;
  int lp_status_ = 0;
};

TEST_F(PrintTest, PrinterListFromLpstat) {
  EXPECT_EQ(ParsePrinterList("laser\r\n\n  Color_Jet \n-option\n"), (Argv{"laser", "Color_Jet"}));
  EXPECT_EQ(ListPrinters(), (Argv{"laser", "Color_Jet"}));
  EXPECT_EQ(commands_, (std::vector<Argv>{{"lpstat", "-e"}}));
  lpstat_status_ = 1;
  EXPECT_TRUE(ListPrinters().empty());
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
    lp_status_ = status;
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
  lpstat_status_ = -1;  // no CUPS: only "Save as PDF"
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
  lpstat_status_ = -1;  // no CUPS: only "Save as PDF"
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
