// A page that could not be printed is told in a box with the reason, in the program's language.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <thread>

#include "chemcore/language.h"
#include "framework/print_page.h"
#include "framework/system_texts_language.h"
#include "platform/dialogs/message_box.h"
#include "platform/dialogs/print_dialog.h"
#include "platform/dialogs/print_dialog_printers.h"
#include "platform/dialogs/system_texts.h"
#include "platform/driver/app_entry.h"
#include "platform/driver/ui_driver.h"
#include "tests/support/fake_programs.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class PrintPageTest : public ::testing::Test {
 protected:
  // System texts follow the program's language. The destructor removes every hook and sets
  // Norwegian again, so nothing set by one test reaches the next.
  PrintPageTest() { FollowProgramLanguageInSystemTexts(); }
  ~PrintPageTest() override {
    SetPrintDialogAnswerer(nullptr);
    SetPrinterCommandRunner(nullptr);
    SetSystemLanguageSource(nullptr);
    LanguageCode = kLanguageNorwegian;
  }
  // This installs an answerer that accepts the print dialog with the named printer and no PDF
  // path.
  static void AnswerPrinter(std::string printer) {
    SetPrintDialogAnswerer([printer](const PRINTDLG&) {
      PrintDialogAnswer answer;
      answer.ok = true;
      answer.printer = printer;
      return answer;
    });
  }
  TempDir dir_;
};

TEST_F(PrintPageTest, AFailedPrintSaysWhyInTheProgramsLanguage) {
  // The file name is 260 'n's plus ".pdf". The box shortens the path to its first 28 characters,
  // then "...", then the last 28 characters, which are 24 'n's and ".pdf".
  const fs::path tooLong = dir_.path() / (std::string(260, 'n') + ".pdf");
  const std::string shown = tooLong.string().substr(0, 28) + "..." + std::string(24, 'n') + ".pdf";
  // lp fails with code 1 and says nothing, or does not answer.
  bool silent = false;
  // The runner captures silent by reference. When silent is false it gives status 1 with no
  // timeout, and when silent is true it gives status -1 with timed_out set.
  SetPrinterCommandRunner([&silent](const std::vector<std::string>&) {
    CommandResult result;
    result.status = silent ? -1 : 1;
    result.timed_out = silent;
    return result;
  });
  // The folder named "missing" is never created, so writing the PDF there fails.
  const fs::path missing = dir_.path() / "missing" / "x.pdf";
  const struct {
    int language;
    const char* printer;  // empty: save as PDF
    fs::path pdf;
    bool silent;
    std::string text;
  } cases[] = {
      {kLanguageEnglish, "", missing, false,
       "PRINT ERROR\n\nThe PDF file could not be written:\n" + missing.string() +
           "\n\nThe file or folder does not exist."},
      {kLanguageNorwegian, "", tooLong, false,
       "UTSKRIFTSFEIL\n\nPDF-filen kunne ikke skrives:\n" + shown + "\n\nNavnet er for langt."},
      {kLanguageEnglish, "", tooLong, false,
       "PRINT ERROR\n\nThe PDF file could not be written:\n" + shown + "\n\nThe name is too long."},
      {kLanguageNorwegian, "laser", {}, false,
       "UTSKRIFTSFEIL\n\nDokumentet kunne ikke skrives ut.\n\nUtskriftsprogrammet lp stoppet med feilkode 1."},
      {kLanguageEnglish, "laser", {}, false,
       "PRINT ERROR\n\nThe document could not be printed.\n\nThe printing program lp stopped with error code 1."},
      {kLanguageEnglish, "laser", {}, true,
       "PRINT ERROR\n\nThe document could not be printed.\n\nThe printer did not answer."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    LanguageCode = c.language;
    silent = c.silent;
    // The answerer captures the current case by reference and is replaced before the next case
    // prints.
    SetPrintDialogAnswerer([&](const PRINTDLG&) {
      PrintDialogAnswer answer;
      answer.ok = true;
      answer.printer = c.printer;
      answer.pdf_path = c.pdf;
      return answer;
    });
    // Each case starts its own application, so no box or state is carried from one case to the
    // next.
    UiDriver driver(&RunEmptyFrameApp);
    int printed = -1;
    // The page-drawing callback draws nothing. printed is read only after the box is closed, and 0
    // means the page was not printed.
    ASSERT_TRUE(driver.Do([&] { printed = PrintOnePage(GetActiveWindow(), [](HDC) {}); }));
    const std::vector<MessageBoxInfo> boxes = driver.Call([] { return OpenMessageBoxes(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.text);
    EXPECT_EQ(boxes[0].caption, "TREBIN");
    ASSERT_TRUE(driver.Do([&] { PressMessageBoxButton(boxes[0].window, IDOK); }));
    EXPECT_EQ(driver.Call([&] { return printed; }), 0);
  }
  // The directory is still empty after every case has failed, so no PDF, whole or partial, was
  // left behind.
  EXPECT_TRUE(fs::is_empty(dir_.path()));
}

// A job lp refuses is told with lp's own words (shortened when long), or with why lp could not take it.
TEST_F(PrintPageTest, ARefusedJobSaysWhy) {
  const std::string refusing = "echo 'lp: Destination \"laser\" is not accepting jobs.' >&2\nexit 1\n";
  const std::string norwegian =
      "printf 'lp: M\\303\\245let \\302\\253laser\\302\\273 tar ikke imot jobber.\\n' >&2\nexit 1\n";
  // printf writes "lp: " and then a thousand zeros. The box keeps "lp: " and 193 of the zeros, 197
  // characters in all, and adds "...".
  const std::string long_message = "printf 'lp: %01000d\\n\\n' 0 >&2\nexit 2\n";
  const struct {
    int language;
    std::string lp;  // empty: no lp at all
    std::string text;
  } cases[] = {
      {kLanguageEnglish, refusing,
       "PRINT ERROR\n\nThe document could not be printed.\n\nlp: Destination \"laser\" is not accepting jobs."},
      {kLanguageNorwegian, norwegian,
       "UTSKRIFTSFEIL\n\nDokumentet kunne ikke skrives ut.\n\nlp: M\xE5let \xABlaser\xBB tar ikke imot jobber."},
      {kLanguageEnglish, long_message,
       "PRINT ERROR\n\nThe document could not be printed.\n\nlp: " + std::string(193, '0') + "..."},
      {kLanguageEnglish, "",
       "PRINT ERROR\n\nThe document could not be printed.\n\nThe printing program lp was not found."},
      {kLanguageNorwegian, "",
       "UTSKRIFTSFEIL\n\nDokumentet kunne ikke skrives ut.\n\nUtskriftsprogrammet lp ble ikke funnet."},
  };
  // One printer answer serves every case, and the fixture's destructor removes it.
  AnswerPrinter("laser");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The fake programs are made again on each pass, so each case's lp is gone when the pass ends.
    // When no script is given, no lp exists and the box gives the text for lp not found.
    const FakePrograms fakes(FakePrograms::Path::kAlone);
    if (!c.lp.empty()) fakes.Add("lp", c.lp);
    LanguageCode = c.language;
    UiDriver driver(&RunEmptyFrameApp);
    int printed = -1;
    ASSERT_TRUE(driver.Do([&] { printed = PrintOnePage(GetActiveWindow(), [](HDC) {}); }));
    const std::vector<MessageBoxInfo> boxes = driver.Call([] { return OpenMessageBoxes(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.text);
    ASSERT_TRUE(driver.Do([&] { PressMessageBoxButton(boxes[0].window, IDOK); }));
    EXPECT_EQ(driver.Call([&] { return printed; }), 0);
  }
}

// A printer that does not answer: while lp is waited for, the program answers and paints under the wait
// cursor; within seconds lp is stopped, nothing of it is left and a box says that the printer did not answer.
TEST_F(PrintPageTest, ASilentPrinterKeepsTheProgramAnsweringAndIsToldWithinSeconds) {
  const FakePrograms fakes;
  fakes.AddSilent("lp");
  AnswerPrinter("laser");
  LanguageCode = kLanguageNorwegian;
  UiDriver driver(&RunEmptyFrameApp);
  int printed = -1;
  const auto start = std::chrono::steady_clock::now();
  // This polls every 10 ms for up to a second, then checks one last time, so a late success still
  // counts.
  const auto within_a_second = [](const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
  };
  // The print is posted instead of called, because PrintOnePage does not return while lp is waited
  // for.
  PostUiTask([&] { printed = PrintOnePage(GetActiveWindow(), [](HDC) {}); });
  ASSERT_TRUE(within_a_second([&] { return fakes.SilentOneRunning("lp"); }));
  // Once the silent lp is running, the whole window is invalidated. An empty update region
  // afterwards shows that it was painted during the wait.
  driver.Call([] { InvalidateRect(GetActiveWindow(), nullptr, TRUE); });
  EXPECT_TRUE(within_a_second([&] {
    return driver.Call([] {
      RECT due;
      return !GetUpdateRect(GetActiveWindow(), &due, FALSE);
    });
  })) << "painted";
  EXPECT_EQ(driver.Cursor(), CursorShape::kWait);
  EXPECT_TRUE(fakes.SilentOneRunning("lp")) << "answered while lp was waited for";
  // Everything so far must happen within three seconds of the start, while the silent lp is still
  // running.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));

  // WaitIdle returns once the print has given up on lp and shown its box, which must come within
  // eight seconds in all.
  ASSERT_TRUE(driver.WaitIdle());
  const std::vector<MessageBoxInfo> boxes = driver.Call([] { return OpenMessageBoxes(); });
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "UTSKRIFTSFEIL\n\nDokumentet kunne ikke skrives ut.\n\nSkriveren svarte ikke.");
  // Nothing of the silent lp is left after the print is stopped.
  EXPECT_EQ(fakes.LeftOfSilentOne("lp"), "");
  ASSERT_TRUE(driver.Do([&] { PressMessageBoxButton(boxes[0].window, IDOK); }));
  EXPECT_EQ(driver.Call([&] { return printed; }), 0);
}

}  // namespace
