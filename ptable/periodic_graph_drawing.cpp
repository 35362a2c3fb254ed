#include "ptable/periodic_graph_drawing.h"

#include "base/cp1252_literal.h"
#include "chemcore/language.h"
#include "platform/afx/gdi_objects.h"

namespace {

constexpr int kAxisX = 16;
constexpr int kZeroLineY = 399;
constexpr int kAxisRight = 610;
constexpr int kLabelX = 4;
constexpr int kZeroLabelY = 391;
constexpr int kLabelRise = 20;  // labels stand this much above their line
constexpr int kTickLength = 4;
constexpr int kCaptionX = 450;
constexpr int kCaptionY = 407;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

void Line(CDC& dc, int x1, int y1, int x2, int y2) {
  dc.MoveTo(x1, y1);
  dc.LineTo(x2, y2);
}

void DrawMainGroupFrame(CDC& dc, int labelY) {
  dc.SetTextColor(kRed);
  for (const MainGroupColumn& column : MainGroupColumns()) dc.TextOut(column.headerX, labelY, column.header);
  dc.SetTextColor(kBlack);
  for (const MainGroupColumn& column : MainGroupColumns()) {
    if (column.separatorX != 0) Line(dc, column.separatorX, kZeroLineY, column.separatorX, labelY);
  }
  Line(dc, kAxisRight, kZeroLineY, kAxisRight, labelY);
}

void DrawAxisCaption(CDC& dc) {
  dc.TextOut(kAxisRight, kZeroLabelY, ">");
  dc.TextOut(kCaptionX, kCaptionY,
             LanguageCode == kLanguageNorwegian ? "Økende atomnummer"_cp : "Increasing atomic number");
}

}  // namespace

void DrawPeriodicGraphLayout(CDC& dc, const PeriodicGraphLayout& layout, bool mainGroups) {
  const int top = kZeroLineY - layout.maxHeight;
  const int labelY = top - kLabelRise;
  Line(dc, kAxisX, kZeroLineY, kAxisRight, kZeroLineY);
  Line(dc, kAxisX, kZeroLineY, kAxisX, top);
  dc.SetTextColor(kBlack);
  dc.TextOut(kLabelX, kZeroLabelY, "0");
  dc.TextOut(kLabelX, labelY, layout.maxLabel);
  Line(dc, kAxisX, top, kAxisX + kTickLength, top);
  if (mainGroups) {
    DrawMainGroupFrame(dc, labelY);
  } else {
    DrawAxisCaption(dc);
  }

  CFont font;
  font.CreateFont(12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS,
                  CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Times New Roman");
  CFont* previous = dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kBlue);
  for (const GraphSymbol& symbol : layout.symbols) dc.TextOut(symbol.x, symbol.y, symbol.text);
  dc.SelectObject(previous);
  font.DeleteObject();
}
