// A page that could not be printed is told in a box with the reason, in the program's language.
#include <gtest/gtest.h>

#include <cerrno>

#include "chemcore/language.h"
#include "framework/print_page.h"
#include "platform/dialogs/message_box.h"
#include "platform/dialogs/print_dialog.h"
#include "platform/dialogs/print_dialog_printers.h"
#include "platform/driver/app_entry.h"
#include "platform/driver/ui_driver.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class PrintPageTest : public ::testing::Test {
 protected:
  ~PrintPageTest() override {
    SetPrintDialogAnswerer(nullptr);
    SetPrinterCommandRunner(nullptr);
    LanguageCode = kLanguageNorwegian;
  }
  TempDir dir_;
};

TEST_F(PrintPageTest, AFailedPrintSaysWhyInTheProgramsLanguage) {
  const fs::path tooLong = dir_.path() / (std::string(260, 'n') + ".pdf");
  const std::string shown = tooLong.string().substr(0, 28) + "..." + std::string(24, 'n') + ".pdf";
  SetPrinterCommandRunner([](const std::vector<std::string>&) { return CommandResult{1, ""}; });
  const fs::path missing = dir_.path() / "missing" / "x.pdf";
  const struct {
    int language;
    const char* printer;  // empty: save as PDF
    fs::path pdf;
    std::string text;
  } cases[] = {
      {kLanguageEnglish, "", missing,
       "PRINT ERROR\n\nThe PDF file could not be written:\n" + missing.string() +
           "\n\nThe file or folder does not exist."},
      {kLanguageNorwegian, "", tooLong,
       "UTSKRIFTSFEIL\n\nPDF-filen kunne ikke skrives:\n" + shown + "\n\nNavnet er for langt."},
      {kLanguageEnglish, "", tooLong,
       "PRINT ERROR\n\nThe PDF file could not be written:\n" + shown + "\n\nThe name is too long."},
      {kLanguageNorwegian, "laser", {}, "UTSKRIFTSFEIL\n\nDokumentet kunne ikke skrives ut."},
      {kLanguageEnglish, "laser", {}, "PRINT ERROR\n\nThe document could not be printed."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    LanguageCode = c.language;
    SetPrintDialogAnswerer([&](const PRINTDLG&) {
      PrintDialogAnswer answer;
      answer.ok = true;
      answer.printer = c.printer;
      answer.pdf_path = c.pdf;
      return answer;
    });
    UiDriver driver(&RunEmptyFrameApp);
    int printed = -1;
    ASSERT_TRUE(driver.Do([&] { printed = PrintOnePage(GetActiveWindow(), [](HDC) {}); }));
    const std::vector<MessageBoxInfo> boxes = driver.Call([] { return OpenMessageBoxes(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.text);
    EXPECT_EQ(boxes[0].caption, "TREBIN");
    ASSERT_TRUE(driver.Do([&] { PressMessageBoxButton(boxes[0].window, IDOK); }));
    EXPECT_EQ(driver.Call([&] { return printed; }), 0);
  }
  EXPECT_TRUE(fs::is_empty(dir_.path()));
}

}  // namespace
