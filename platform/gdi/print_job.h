// The document state of a printer DC: StartDoc/StartPage/EndPage/EndDoc, writing the pages into a PDF file
// (through a scratch file renamed into place at the end) or only logging the calls.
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
  // Runs after the PDF has been written at EndDoc; false makes EndDoc fail.
  void SetDelivery(std::function<bool(const std::filesystem::path&)> deliver) { deliver_ = std::move(deliver); }
  // The page being drawn, mapped to device pixels; null outside a document.
  cairo_t* Page();

 private:
  enum class State { Idle, Document, Page };
  int Log(const char* call, int result);
  void Discard();

  std::filesystem::path pdfPath_;
  PageSetup setup_;
  std::shared_ptr<DrawingLog> log_;
  std::function<bool(const std::filesystem::path&)> deliver_;
  bool failStartDoc_ = false;
  State state_ = State::Idle;
  std::string name_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* page_ = nullptr;
};
