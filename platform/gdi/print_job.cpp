#include "platform/gdi/print_job.h"

#include <cairo-pdf.h>

#include <system_error>

#include "platform/gdi/recording.h"

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kMillimetresPerInch = 25.4;
constexpr int kFailure = -1;

}  // namespace

PrintJob::PrintJob(std::filesystem::path pdfPath, const PageSetup& setup)
    : pdfPath_(std::move(pdfPath)), setup_(setup) {}

PrintJob::PrintJob(std::shared_ptr<DrawingLog> log, bool failStartDoc)
    : log_(std::move(log)), failStartDoc_(failStartDoc) {}

PrintJob::~PrintJob() { Discard(); }

int PrintJob::Log(const char* call, int result) {
  if (log_) log_->printCalls.push_back({call, result});
  return result;
}

void PrintJob::Discard() {
  if (page_) cairo_destroy(page_);
  if (surface_) {
    cairo_surface_finish(surface_);
    cairo_surface_destroy(surface_);
    std::error_code ignored;
    std::filesystem::remove(pdfPath_.string() + ".part", ignored);
  }
  page_ = nullptr;
  surface_ = nullptr;
  state_ = State::Idle;
}

int PrintJob::StartDoc(const std::string& name) {
  if (state_ != State::Idle || failStartDoc_) return Log("StartDoc", kFailure);
  if (!log_) {
    const double widthPoints = setup_.paperWidthMm / kMillimetresPerInch * kPointsPerInch;
    const double heightPoints = setup_.paperHeightMm / kMillimetresPerInch * kPointsPerInch;
    const std::string scratch = pdfPath_.string() + ".part";
    surface_ = cairo_pdf_surface_create(scratch.c_str(), widthPoints, heightPoints);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(surface_);
      surface_ = nullptr;
      return Log("StartDoc", kFailure);
    }
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, name.c_str());
    page_ = cairo_create(surface_);
    // Device pixels from the printable area's top-left, centred on the paper.
    const double marginX = (widthPoints - setup_.printableWidthInches * kPointsPerInch) / 2;
    const double marginY = (heightPoints - setup_.printableHeightInches * kPointsPerInch) / 2;
    cairo_translate(page_, marginX, marginY);
    cairo_scale(page_, kPointsPerInch / setup_.dotsPerInchX, kPointsPerInch / setup_.dotsPerInchY);
  }
  name_ = name;
  if (log_) log_->documentName = name;
  state_ = State::Document;
  return Log("StartDoc", 1);
}

int PrintJob::StartPage() {
  if (state_ == State::Idle) return Log("StartPage", kFailure);
  state_ = State::Page;
  return Log("StartPage", 1);
}

int PrintJob::EndPage() {
  if (state_ == State::Idle) return Log("EndPage", kFailure);
  if (page_) {
    cairo_show_page(page_);
    if (cairo_status(page_) != CAIRO_STATUS_SUCCESS) return Log("EndPage", kFailure);
  }
  state_ = State::Document;
  return Log("EndPage", 1);
}

int PrintJob::EndDoc() {
  if (state_ == State::Idle) return Log("EndDoc", kFailure);
  if (!surface_) {
    state_ = State::Idle;
    return Log("EndDoc", 1);
  }
  if (state_ == State::Page) cairo_show_page(page_);
  cairo_destroy(page_);
  page_ = nullptr;
  cairo_surface_finish(surface_);
  const bool written = cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface_);
  surface_ = nullptr;
  state_ = State::Idle;
  const std::string scratch = pdfPath_.string() + ".part";
  std::error_code error;
  if (written) std::filesystem::rename(scratch, pdfPath_, error);
  if (!written || error) {
    std::filesystem::remove(scratch, error);
    return Log("EndDoc", kFailure);
  }
  if (deliver_ && !deliver_(pdfPath_)) return Log("EndDoc", kFailure);
  return Log("EndDoc", 1);
}

int PrintJob::AbortDoc() {
  if (state_ == State::Idle) return Log("AbortDoc", kFailure);
  Discard();
  return Log("AbortDoc", 1);
}

cairo_t* PrintJob::Page() { return state_ == State::Idle ? nullptr : page_; }
