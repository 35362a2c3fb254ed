// The document state of a printer DC: StartDoc/StartPage/EndPage/EndDoc, writing the pages into a PDF file
// (through a new scratch file beside it, renamed into place at the end) or only logging the calls.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/gdi/printing.h"

struct DrawingLog;

class PrintJob {
 public:
  // Writes `pdfPath`.
  PrintJob(std::filesystem::path pdfPath, const PageSetup& setup);
  // Writes nothing; logs the calls.
  PrintJob(std::shared_ptr<DrawingLog> log, bool failStartDoc);
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  int StartDoc(const std::string& name);
  int StartPage();
  int EndPage();
  int EndDoc();
  int AbortDoc();

  const std::string& DocumentName() const { return name_; }
  const std::filesystem::path& PdfPath() const { return pdfPath_; }
  // Why the last document failed: an errno value of the file work, 0 when that did not fail.
  int FailureReason() const { return failure_; }
  // Why the delivery refused the last document, empty when it did not.
  const std::string& Refusal() const { return refusal_; }
  // Runs after the PDF has been written at EndDoc; a refusal makes EndDoc fail.
  void SetDelivery(PrintDelivery deliver) { deliver_ = std::move(deliver); }
  // The page being drawn, mapped to device pixels; null outside a document.
  cairo_t* Page();

 private:
  enum class State { Idle, Document, Page };
  int Log(const char* call, int result);
  int Fail(const char* call, int reason);
  bool OpenScratch();
  bool FinishFile();
  void Discard();
  static cairo_status_t WritePiece(void* job, const unsigned char* data, unsigned int length);

  std::filesystem::path pdfPath_;
  PageSetup setup_;
  std::shared_ptr<DrawingLog> log_;
  PrintDelivery deliver_;
  bool failStartDoc_ = false;
  State state_ = State::Idle;
  std::string name_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* page_ = nullptr;
  int scratchFd_ = -1;
  std::filesystem::path scratch_;
  int failure_ = 0;
  std::string refusal_;
};
