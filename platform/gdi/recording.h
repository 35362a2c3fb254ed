// A recording device context: every drawing call is kept as a record instead of pixels, the oracle for
// exact geometry in tests (pen widths, positions, fonts, escapement). It can stand in for a printer, with
// settable capabilities, a log of the printing calls and an injectable StartDoc failure.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/device_caps.h"
#include "platform/gdi/logfont.h"
#include "platform/gdi/painter.h"
#include "platform/types.h"

struct DrawingRecord {
  enum class Op { Line, Rectangle, Ellipse, PatBlt, SetPixel, FocusRect, Text, Blit };
  Op op = Op::Line;
  POINT from;   // Line: start; Text: reference point; SetPixel: the pixel
  POINT to;     // Line: end
  RECT rect;    // shapes, PatBlt, FocusRect, Blit target; Text: the cell before turning
  PenSpec pen;
  FillSpec fill;
  int rop2 = 0;
  DWORD rop3 = 0;
  COLORREF color = 0;  // SetPixel colour, PatBlt brush
  std::string text;    // Windows-1252
  LOGFONT font;
  std::string family;  // the face the font resolved to
  double angleDegrees = 0.0;
  COLORREF textColor = 0;
  COLORREF backgroundColor = 0;
  bool opaque = false;
};

struct PrintCall {
  std::string name;  // "StartDoc", "StartPage", "EndPage", "EndDoc", "AbortDoc"
  int result = 0;
};

struct DrawingLog {
  std::vector<DrawingRecord> records;
  std::vector<PrintCall> printCalls;
  std::string documentName;
};

struct RecordingOptions {
  DeviceCaps caps = ScreenCaps(640, 480);
  bool printer = false;  // accepts the printing calls
  bool failStartDoc = false;
};

// Printer capabilities of a page `widthPixels` wide at the given resolution (HORZRES, LOGPIXELSX/Y).
DeviceCaps PrinterCaps(int widthPixels, int heightPixels, int dotsPerInchX, int dotsPerInchY);

HDC CreateRecordingDC(const RecordingOptions& options, std::shared_ptr<DrawingLog> log);
