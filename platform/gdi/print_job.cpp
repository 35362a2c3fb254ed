#include "platform/gdi/print_job.h"

#include <cairo-pdf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <utility>

#include "base/atomic_file.h"
#include "platform/gdi/recording.h"

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kMillimetresPerInch = 25.4;
constexpr int kFailure = -1;

// What a new file gets under the user's umask.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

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

int PrintJob::Fail(const char* call, int reason) {
  failure_ = reason;
  return Log(call, kFailure);
}

// A name the folder cannot hold fails here, before anything is drawn.
bool PrintJob::OpenScratch() {
  if (pdfPath_.filename().string().size() > NAME_MAX) {
    errno = ENAMETOOLONG;
    return false;
  }
  scratchFd_ = CreateScratchFile(pdfPath_, &scratch_);
  return scratchFd_ >= 0 && ::fchmod(scratchFd_, NewFileMode()) == 0;
}

cairo_status_t PrintJob::WritePiece(void* closure, const unsigned char* data, unsigned int length) {
  auto* job = static_cast<PrintJob*>(closure);
  while (length > 0) {
    const ssize_t written = ::write(job->scratchFd_, data, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (job->failure_ == 0) job->failure_ = written == 0 ? ENOSPC : errno;
      return CAIRO_STATUS_WRITE_ERROR;
    }
    data += written;
    length -= static_cast<unsigned int>(written);
  }
  return CAIRO_STATUS_SUCCESS;
}

// Flushes and closes the scratch file and renames it over the PDF's name (a link there is replaced, not
// followed).
bool PrintJob::FinishFile() {
  const int fd = std::exchange(scratchFd_, -1);
  const bool flushed = ::fsync(fd) == 0;
  if (!flushed) failure_ = errno;
  if (::close(fd) != 0 && flushed) failure_ = errno;
  if (failure_ != 0) return false;
  if (::rename(scratch_.c_str(), pdfPath_.c_str()) != 0) {
    failure_ = errno;
    return false;
  }
  scratch_.clear();
  return true;
}

void PrintJob::Discard() {
  if (page_) cairo_destroy(page_);
  if (surface_) {
    cairo_surface_finish(surface_);
    cairo_surface_destroy(surface_);
  }
  if (scratchFd_ >= 0) ::close(scratchFd_);
  if (!scratch_.empty()) ::unlink(scratch_.c_str());
  page_ = nullptr;
  surface_ = nullptr;
  scratchFd_ = -1;
  scratch_.clear();
  state_ = State::Idle;
}

int PrintJob::StartDoc(const std::string& name) {
  if (state_ != State::Idle || failStartDoc_) return Log("StartDoc", kFailure);
  if (!log_) {
    failure_ = 0;
    refusal_.clear();
    if (!OpenScratch()) {
      const int reason = errno;
      Discard();
      return Fail("StartDoc", reason);
    }
    const double widthPoints = setup_.paperWidthMm / kMillimetresPerInch * kPointsPerInch;
    const double heightPoints = setup_.paperHeightMm / kMillimetresPerInch * kPointsPerInch;
    surface_ = cairo_pdf_surface_create_for_stream(&PrintJob::WritePiece, this, widthPoints, heightPoints);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
      const int reason = failure_ != 0 ? failure_ : ENOMEM;
      Discard();
      return Fail("StartDoc", reason);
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
    if (cairo_status(page_) != CAIRO_STATUS_SUCCESS) return Fail("EndPage", failure_ != 0 ? failure_ : EIO);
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
  const bool drawn = cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface_);
  surface_ = nullptr;
  if (!drawn && failure_ == 0) failure_ = EIO;
  if (!drawn || !FinishFile()) {
    Discard();
    return Log("EndDoc", kFailure);
  }
  state_ = State::Idle;
  if (deliver_) {
    if (std::optional<std::string> refused = deliver_(pdfPath_)) {
      refusal_ = std::move(*refused);
      return Log("EndDoc", kFailure);
    }
  }
  return Log("EndDoc", 1);
}

int PrintJob::AbortDoc() {
  if (state_ == State::Idle) return Log("AbortDoc", kFailure);
  Discard();
  return Log("AbortDoc", 1);
}

cairo_t* PrintJob::Page() { return state_ == State::Idle ? nullptr : page_; }
