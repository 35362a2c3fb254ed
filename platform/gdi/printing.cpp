#include "platform/gdi/printing.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/device_context.h"
#include "platform/gdi/pdf_painter.h"
#include "platform/gdi/print_job.h"
#include "platform/gdi/recording.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr int kMaxDotsPerInch = 2400;

bool Usable(const PageSetup& s) {
  return s.dotsPerInchX > 0 && s.dotsPerInchY > 0 && s.dotsPerInchX <= kMaxDotsPerInch &&
         s.dotsPerInchY <= kMaxDotsPerInch && s.printableWidthInches > 0 && s.printableHeightInches > 0 &&
         s.printableWidthInches * kMillimetresPerInch <= s.paperWidthMm + 1e-9 &&
         s.printableHeightInches * kMillimetresPerInch <= s.paperHeightMm + 1e-9;
}

PrintJob* JobOf(HDC dc) {
  DeviceContext* live = LookupDC(dc);
  return live ? live->Job() : nullptr;
}

}  // namespace

PageSetup A4Page() { return PageSetup{}; }

PageSetup LetterPage() {
  PageSetup setup;
  setup.paperWidthMm = 8.5 * kMillimetresPerInch;
  setup.paperHeightMm = 11.0 * kMillimetresPerInch;
  return setup;
}

DeviceCaps PrinterCaps(int widthPixels, int heightPixels, int dotsPerInchX, int dotsPerInchY) {
  DeviceCaps caps;
  caps.technology = DT_RASPRINTER;
  caps.horzRes = widthPixels;
  caps.vertRes = heightPixels;
  caps.logPixelsX = dotsPerInchX;
  caps.logPixelsY = dotsPerInchY;
  caps.horzSizeMm = dotsPerInchX > 0 ? static_cast<int>(widthPixels * kMillimetresPerInch / dotsPerInchX) : 0;
  caps.vertSizeMm = dotsPerInchY > 0 ? static_cast<int>(heightPixels * kMillimetresPerInch / dotsPerInchY) : 0;
  caps.numColors = 256;
  caps.physicalWidth = widthPixels;
  caps.physicalHeight = heightPixels;
  return caps;
}

HDC CreatePdfDC(const std::filesystem::path& pdfPath, const PageSetup& setup) {
  if (!Usable(setup) || pdfPath.empty()) return nullptr;
  const int width = static_cast<int>(std::lround(setup.printableWidthInches * setup.dotsPerInchX));
  const int height = static_cast<int>(std::lround(setup.printableHeightInches * setup.dotsPerInchY));
  DeviceCaps caps = PrinterCaps(width, height, setup.dotsPerInchX, setup.dotsPerInchY);
  caps.physicalWidth = static_cast<int>(std::lround(setup.paperWidthMm / kMillimetresPerInch * setup.dotsPerInchX));
  caps.physicalHeight = static_cast<int>(std::lround(setup.paperHeightMm / kMillimetresPerInch * setup.dotsPerInchY));
  caps.physicalOffsetX = (caps.physicalWidth - width) / 2;
  caps.physicalOffsetY = (caps.physicalHeight - height) / 2;
  auto job = std::make_unique<PrintJob>(pdfPath, setup);
  auto* dc = new DeviceContext(DeviceContext::Kind::Printer, std::make_unique<PdfPainter>(*job), POINT{},
                               Region(RECT{0, 0, width, height}), caps);
  dc->AttachJob(std::move(job));
  return dc;
}

int StartDoc(HDC dc, const DOCINFO* info) {
  PrintJob* job = JobOf(dc);
  if (!job) return -1;
  return job->StartDoc(info && info->lpszDocName ? info->lpszDocName : "");
}

int StartPage(HDC dc) {
  PrintJob* job = JobOf(dc);
  return job ? job->StartPage() : -1;
}

int EndPage(HDC dc) {
  PrintJob* job = JobOf(dc);
  return job ? job->EndPage() : -1;
}

int EndDoc(HDC dc) {
  PrintJob* job = JobOf(dc);
  return job ? job->EndDoc() : -1;
}

int AbortDoc(HDC dc) {
  PrintJob* job = JobOf(dc);
  return job ? job->AbortDoc() : -1;
}

int Escape(HDC dc, int escape, int inputSize, const char* input, void*) {
  PrintJob* job = JobOf(dc);
  if (!job) return -1;
  switch (escape) {
    case STARTDOC: {
      std::string name;
      if (input && inputSize > 0) name.assign(input, std::find(input, input + inputSize, '\0'));
      return job->StartDoc(name);
    }
    case NEWFRAME: return job->EndPage();
    case ENDDOC: return job->EndDoc();
    case ABORTDOC: return job->AbortDoc();
    default: return 0;
  }
}

BOOL SetPrintDelivery(HDC dc, PrintDelivery deliver) {
  PrintJob* job = JobOf(dc);
  if (!job) return FALSE;
  job->SetDelivery(std::move(deliver));
  return TRUE;
}

PrintFailure PrintFailureOf(HDC dc) {
  PrintJob* job = JobOf(dc);
  return job ? PrintFailure{job->PdfPath(), job->FailureReason(), job->Refusal()} : PrintFailure{};
}

std::string PrintDocumentName(HDC dc) {
  PrintJob* job = JobOf(dc);
  return job ? job->DocumentName() : std::string();
}
