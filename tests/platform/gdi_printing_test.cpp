#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <memory>

#include "platform/gdi/gdi.h"
#include "platform/gdi/recording.h"
#include "tests/support/temp_dir.h"
#include "tests/support/without_permission_override.h"

namespace {

namespace fs = std::filesystem;

std::string Head(const std::filesystem::path& path, std::size_t count) {
  std::ifstream in(path, std::ios::binary);
  std::string text(count, '\0');
  in.read(text.data(), static_cast<std::streamsize>(count));
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

// Every step of a one-page document; true when all of them succeeded.
bool PrintsAPage(HDC dc) {
  const bool started = Escape(dc, STARTDOC, 8, "Test-Doc", nullptr) > 0;
  if (started) Ellipse(dc, 100, 100, 2000, 2000);
  const bool paged = Escape(dc, NEWFRAME, 0, nullptr, nullptr) > 0;
  return Escape(dc, ENDDOC, 0, nullptr, nullptr) > 0 && started && paged;
}

}  // namespace

TEST(PdfPrinter, ReportsTheResolutionAndPrintableWidth) {
  TempDir dir;
  for (const PageSetup& setup : {A4Page(), LetterPage()}) {
    HDC dc = CreatePdfDC(dir.path() / "x.pdf", setup);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 2400);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 300);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 300);
    EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASPRINTER);
    EXPECT_TRUE(GetDeviceCaps(dc, RASTERCAPS) & RC_BITBLT);
    DeleteDC(dc);
  }
  PageSetup bad = A4Page();
  bad.dotsPerInchX = 0;
  EXPECT_EQ(CreatePdfDC(dir.path() / "x.pdf", bad), nullptr);
}

TEST(PdfPrinter, EscapesWriteOnePageDocument) {
  TempDir dir;
  const auto pdf = dir.path() / "plot.pdf";
  HDC dc = CreatePdfDC(pdf, A4Page());
  EXPECT_GT(Escape(dc, STARTDOC, 8, "Test-Doc", nullptr), 0);
  EXPECT_EQ(PrintDocumentName(dc), "Test-Doc");
  HFONT font = CreateFont(170, 0, 900, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Times New Roman");
  HGDIOBJ old = SelectObject(dc, font);
  TextOut(dc, 100, 2000, "Y axis", 6);
  SelectObject(dc, old);
  DeleteObject(font);
  MoveToEx(dc, 395, 500, nullptr);
  LineTo(dc, 2110, 500);
  Ellipse(dc, 100, 100, 200, 200);
  EXPECT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
  EXPECT_GT(Escape(dc, ENDDOC, 0, nullptr, nullptr), 0);
  EXPECT_EQ(Head(pdf, 5), "%PDF-");
  EXPECT_FALSE(std::filesystem::exists(pdf.string() + ".part"));
  EXPECT_LE(Escape(dc, ENDDOC, 0, nullptr, nullptr), 0);  // no document open any more
  DeleteDC(dc);
}

TEST(PdfPrinter, FailuresAreReportedNeverFaked) {
  TempDir dir;
  HDC dc = CreatePdfDC(dir.path() / "missing-folder" / "x.pdf", A4Page());
  EXPECT_LE(Escape(dc, STARTDOC, 8, "Test-Doc", nullptr), 0);
  EXPECT_LE(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
  EXPECT_LE(Escape(dc, ENDDOC, 0, nullptr, nullptr), 0);
  DeleteDC(dc);
  EXPECT_LE(Escape(nullptr, STARTDOC, 0, nullptr, nullptr), 0);

  // An abandoned document leaves no file behind.
  const auto pdf = dir.path() / "abandoned.pdf";
  dc = CreatePdfDC(pdf, A4Page());
  DOCINFO info;
  info.lpszDocName = "Test-Doc";
  EXPECT_GT(StartDoc(dc, &info), 0);
  EXPECT_GT(StartPage(dc), 0);
  DeleteDC(dc);
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(PdfPrinter, APlantedLinkAtTheScratchNameIsNeitherFollowedNorTruncated) {
  TempDir dir;
  const fs::path victim = dir.Write("victim.txt", "keep me\n");
  const fs::path pdf = dir.path() / "plot.pdf";
  fs::create_symlink(victim, pdf.string() + ".part");
  HDC dc = CreatePdfDC(pdf, A4Page());
  EXPECT_TRUE(PrintsAPage(dc));
  DeleteDC(dc);
  EXPECT_EQ(dir.Read("victim.txt"), "keep me\n");
  EXPECT_EQ(Head(pdf, 5), "%PDF-");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3);  // victim, link, PDF
}

TEST(PdfPrinter, APdfThatCannotBeWrittenSaysWhyAndLeavesNothingBehind) {
  struct Case {
    const char* what;
    std::function<fs::path(const TempDir&)> target;
    std::function<void()> limit;  // run in the child before printing
    int reason;
  };
  const Case cases[] = {
      {"name over 255 bytes", [](const TempDir& d) { return d.path() / (std::string(252, 'n') + ".pdf"); }, {},
       ENAMETOOLONG},
      {"missing folder", [](const TempDir& d) { return d.path() / "missing" / "x.pdf"; }, {}, ENOENT},
      {"folder without write permission",
       [](const TempDir& d) {
         fs::create_directories(d.path() / "locked");
         fs::permissions(d.path() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
         return d.path() / "locked" / "x.pdf";
       },
       {}, EACCES},
      {"full disk (a file size limit)", [](const TempDir& d) { return d.path() / "x.pdf"; },
       [] {
         std::signal(SIGXFSZ, SIG_IGN);
         const rlimit small{500, 500};
         setrlimit(RLIMIT_FSIZE, &small);
       },
       EFBIG},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const fs::path pdf = c.target(dir);
    const int code = RunWithoutPermissionOverride([&] {
      if (c.limit) c.limit();
      HDC dc = CreatePdfDC(pdf, A4Page());
      const bool printed = PrintsAPage(dc);
      const PrintFailure failure = PrintFailureOf(dc);
      DeleteDC(dc);
      if (printed) return 1;
      if (failure.pdf != pdf) return 2;
      return failure.reason == c.reason ? 0 : 3;
    });
    fs::permissions(dir.path(), fs::perms::owner_all);
    if (fs::exists(dir.path() / "locked")) fs::permissions(dir.path() / "locked", fs::perms::owner_all);
    EXPECT_EQ(code, 0) << c.what;
    std::vector<fs::path> left;
    for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
      if (!entry.is_directory()) left.push_back(entry.path());
    EXPECT_TRUE(left.empty()) << c.what << ": " << (left.empty() ? "" : left.front().string());
  }
}

TEST(RecordingDc, RecordsGeometryFontsAndPrintingCalls) {
  auto log = std::make_shared<DrawingLog>();
  RecordingOptions options;
  options.caps = PrinterCaps(2400, 3150, 300, 360);
  options.printer = true;
  HDC dc = CreateRecordingDC(options, log);
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 2400);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 360);
  EXPECT_GT(Escape(dc, STARTDOC, 8, "Test-Doc", nullptr), 0);
  HPEN pen = CreatePen(PS_SOLID, 3, RGB(128, 0, 0));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  MoveToEx(dc, -10, 5, nullptr);
  LineTo(dc, 20, 5);
  HFONT font = CreateFont(20, 0, -630, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Times New Roman");
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  TextOut(dc, 261, 72, "Side", 4);
  SelectObject(dc, oldFont);
  SelectObject(dc, oldPen);
  DeleteObject(font);
  DeleteObject(pen);
  Escape(dc, NEWFRAME, 0, nullptr, nullptr);
  Escape(dc, ENDDOC, 0, nullptr, nullptr);
  DeleteDC(dc);

  ASSERT_EQ(log->records.size(), 2u);
  const DrawingRecord& line = log->records[0];
  EXPECT_EQ(line.op, DrawingRecord::Op::Line);
  EXPECT_EQ(line.from, (POINT{-10, 5}));
  EXPECT_EQ(line.to, (POINT{20, 5}));
  EXPECT_EQ(line.pen.width, 3);
  EXPECT_EQ(line.pen.color, RGB(128, 0, 0));
  const DrawingRecord& text = log->records[1];
  EXPECT_EQ(text.op, DrawingRecord::Op::Text);
  EXPECT_EQ(text.text, "Side");
  EXPECT_EQ(text.from, (POINT{261, 72}));
  EXPECT_EQ(text.rect.left, 261);
  EXPECT_EQ(text.rect.top, 72);
  EXPECT_DOUBLE_EQ(text.angleDegrees, -63.0);
  EXPECT_EQ(text.family, "Liberation Serif");
  EXPECT_FALSE(text.opaque);
  EXPECT_EQ(log->documentName, "Test-Doc");
  ASSERT_EQ(log->printCalls.size(), 3u);
  EXPECT_EQ(log->printCalls[1].name, "EndPage");
  EXPECT_EQ(log->printCalls[2].result, 1);
}

TEST(RecordingDc, StartDocFailureCanBeInjected) {
  auto log = std::make_shared<DrawingLog>();
  RecordingOptions options;
  options.printer = true;
  options.failStartDoc = true;
  HDC dc = CreateRecordingDC(options, log);
  EXPECT_LE(Escape(dc, STARTDOC, 8, "Test-Doc", nullptr), 0);
  ASSERT_EQ(log->printCalls.size(), 1u);
  EXPECT_EQ(log->printCalls[0].name, "StartDoc");
  EXPECT_LE(log->printCalls[0].result, 0);
  DeleteDC(dc);
}
