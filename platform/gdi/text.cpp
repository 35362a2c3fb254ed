#include "platform/gdi/text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/dc_access.h"
#include "platform/gdi/font_face.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/text_layout.h"

namespace {

constexpr int kMaxTextLength = 1 << 20;

struct TextContext {
  DeviceContext* dc;
  const FontObject* font;
};

std::optional<TextContext> Context(HDC dc) {
  DeviceContext* live = LookupDC(dc);
  if (!live) return std::nullopt;
  const FontObject* font = CurrentFont(*live);
  if (!font) return std::nullopt;
  return TextContext{live, font};
}

std::optional<std::string_view> View(const char* text, int length) {
  if (!text) return length == 0 ? std::optional<std::string_view>("") : std::nullopt;
  if (length < 0) return std::string_view(text);
  if (length > kMaxTextLength) return std::nullopt;
  return std::string_view(text, static_cast<std::size_t>(length));
}

std::vector<int> TabStops(const FontFace& face, int tabCount, const int* tabPositions) {
  if (tabCount <= 0 || !tabPositions) return {DefaultTabWidth(face)};
  return std::vector<int>(tabPositions, tabPositions + tabCount);
}

TextRun MakeRun(const DeviceContext& dc, const FontObject& font, std::string_view text, LineLayout layout) {
  TextRun run;
  run.text = std::string(text);
  run.face = &font.Face();
  run.logFont = font.LogFont();
  run.glyphs = std::move(layout.glyphs);
  run.cellWidth = layout.width;
  run.cellHeight = font.Face().Height();
  run.ascent = font.Face().Ascent();
  run.angleDegrees = font.LogFont().lfEscapement / 10.0;
  run.textColor = dc.State().textColor;
  run.opaque = dc.State().bkMode == OPAQUE;
  run.backgroundColor = dc.State().bkColor;
  return run;
}

// Draws one line with the DC's alignment at (x, y) or the current position; returns the cell size.
SIZE Output(TextContext ctx, int x, int y, std::string_view text, const std::vector<int>& tabStops, int tabOrigin) {
  DcState& state = ctx.dc->State();
  const bool updatePosition = state.textAlign & TA_UPDATECP;
  const POINT reference = updatePosition ? state.position : POINT{x, y};
  TextRun run = MakeRun(*ctx.dc, *ctx.font, text, LayoutLine(ctx.font->Face(), text, tabStops, reference.x - tabOrigin));
  const UINT horizontal = state.textAlign & TA_CENTER;
  const UINT vertical = state.textAlign & TA_BASELINE;
  run.cellOffset.x = horizontal == TA_CENTER ? -run.cellWidth / 2 : horizontal == TA_RIGHT ? -run.cellWidth : 0;
  run.cellOffset.y = vertical == TA_BASELINE ? -run.ascent : vertical == TA_BOTTOM ? -run.cellHeight : 0;
  run.reference = ctx.dc->ToDevice(reference);
  const SIZE size{run.cellWidth, run.cellHeight};
  if (updatePosition && horizontal != TA_CENTER) {
    const double radians = run.angleDegrees * 3.14159265358979323846 / 180.0;
    const double step = horizontal == TA_RIGHT ? -run.cellWidth : run.cellWidth;
    state.position.x += static_cast<LONG>(std::lround(step * std::cos(radians)));
    state.position.y -= static_cast<LONG>(std::lround(step * std::sin(radians)));
  }
  ctx.dc->Target().Text(ctx.dc->Clip(), run);
  return size;
}

// A line of DrawText after prefix processing: `underline` is the byte index of the mnemonic, or -1.
struct FormattedLine {
  std::string text;
  int underline = -1;
};

FormattedLine StripPrefixes(std::string_view text) {
  FormattedLine line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      line.text += text[i];
      continue;
    }
    if (++i >= text.size()) break;
    if (text[i] != '&' && line.underline < 0) line.underline = static_cast<int>(line.text.size());
    line.text += text[i];
  }
  return line;
}

std::vector<std::string_view> SplitParagraphs(std::string_view text) {
  std::vector<std::string_view> paragraphs;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    paragraphs.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  paragraphs.push_back(text.substr(start));
  return paragraphs;
}

struct Piece {
  std::size_t start;
  std::size_t length;
};

// Greedy word wrap: pieces of the paragraph, one a line. Blanks at a break are dropped, leading blanks of the
// paragraph kept; a word wider than the line stays whole.
template <typename Measure>
std::vector<Piece> WrapParagraph(std::string_view paragraph, int maxWidth, const Measure& measure) {
  std::vector<Piece> lines;
  Piece line{0, 0};
  bool lineHasWord = false;
  std::size_t i = 0;
  while (i < paragraph.size()) {
    const std::size_t wordStart = std::min(paragraph.find_first_not_of(' ', i), paragraph.size());
    if (wordStart == paragraph.size()) {
      line.length = paragraph.size() - line.start;
      break;
    }
    const std::size_t wordEnd = std::min(paragraph.find(' ', wordStart), paragraph.size());
    i = wordEnd;
    if (lineHasWord && measure(paragraph.substr(line.start, wordEnd - line.start)) > maxWidth) {
      lines.push_back(line);
      line = {wordStart, 0};
    }
    line.length = wordEnd - line.start;
    lineHasWord = true;
  }
  lines.push_back(line);
  return lines;
}

}  // namespace

COLORREF SetTextColor(HDC dc, COLORREF color) {
  return ExchangeStateField(dc, &DcState::textColor, color & 0xFFFFFF, CLR_INVALID);
}

COLORREF GetTextColor(HDC dc) { return StateField(dc, &DcState::textColor, CLR_INVALID); }

COLORREF SetBkColor(HDC dc, COLORREF color) {
  return ExchangeStateField(dc, &DcState::bkColor, color & 0xFFFFFF, CLR_INVALID);
}

COLORREF GetBkColor(HDC dc) { return StateField(dc, &DcState::bkColor, CLR_INVALID); }

int SetBkMode(HDC dc, int mode) {
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return ExchangeStateField(dc, &DcState::bkMode, mode, 0);
}

int GetBkMode(HDC dc) { return StateField(dc, &DcState::bkMode, 0); }

UINT SetTextAlign(HDC dc, UINT align) {
  return ExchangeStateField(dc, &DcState::textAlign, align & (TA_UPDATECP | TA_CENTER | TA_BASELINE), GDI_ERROR);
}

UINT GetTextAlign(HDC dc) { return StateField(dc, &DcState::textAlign, GDI_ERROR); }

BOOL TextOut(HDC dc, int x, int y, std::string_view text) {
  auto ctx = Context(dc);
  if (!ctx || text.size() > kMaxTextLength) return FALSE;
  Output(*ctx, x, y, text, {}, 0);
  return TRUE;
}

BOOL TextOut(HDC dc, int x, int y, const char* text, int length) {
  auto view = View(text, length);
  return view ? TextOut(dc, x, y, *view) : FALSE;
}

LONG TabbedTextOut(HDC dc, int x, int y, const char* text, int length, int tabCount, const int* tabPositions,
                   int tabOrigin) {
  auto ctx = Context(dc);
  auto view = View(text, length);
  if (!ctx || !view) return 0;
  const SIZE size = Output(*ctx, x, y, *view, TabStops(ctx->font->Face(), tabCount, tabPositions), tabOrigin);
  return static_cast<LONG>(MAKELONG(static_cast<WORD>(size.cx), static_cast<WORD>(size.cy)));
}

DWORD GetTabbedTextExtent(HDC dc, const char* text, int length, int tabCount, const int* tabPositions) {
  auto ctx = Context(dc);
  auto view = View(text, length);
  if (!ctx || !view) return 0;
  const FontFace& face = ctx->font->Face();
  const int width = LayoutLine(face, *view, TabStops(face, tabCount, tabPositions)).width;
  return MAKELONG(static_cast<WORD>(width), static_cast<WORD>(face.Height()));
}

int DrawText(HDC dc, const char* text, int length, RECT* rect, UINT format) {
  auto ctx = Context(dc);
  auto view = View(text, length);
  if (!ctx || !view || !rect) return 0;
  const FontFace& face = ctx->font->Face();
  const std::vector<int> tabs = format & DT_EXPANDTABS ? std::vector<int>{DefaultTabWidth(face)} : std::vector<int>{};
  auto measure = [&](std::string_view s) { return LayoutLine(face, s, tabs).width; };

  std::vector<FormattedLine> lines;
  const int maxWidth = rect->right - rect->left;
  auto shownLine = [&](std::string_view raw) {
    return format & DT_NOPREFIX ? FormattedLine{std::string(raw), -1} : StripPrefixes(raw);
  };
  if (format & DT_SINGLELINE) {
    lines.push_back(shownLine(*view));
  } else {
    for (std::string_view paragraph : SplitParagraphs(*view)) {
      FormattedLine shown = shownLine(paragraph);
      if (!(format & DT_WORDBREAK)) {
        lines.push_back(std::move(shown));
        continue;
      }
      for (const Piece& piece : WrapParagraph(shown.text, maxWidth, measure)) {
        const int underline = shown.underline - static_cast<int>(piece.start);
        lines.push_back({shown.text.substr(piece.start, piece.length),
                         underline >= 0 && underline < static_cast<int>(piece.length) ? underline : -1});
      }
    }
  }

  const int lineHeight = face.Height();
  const int height = lineHeight * static_cast<int>(lines.size());
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const FormattedLine& line : lines) widest = std::max(widest, measure(line.text));
    rect->right = rect->left + widest;
    rect->bottom = rect->top + height;
    return height;
  }

  int y = rect->top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) y = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
    if (format & DT_BOTTOM) y = rect->bottom - lineHeight;
  }
  DcState saved = ctx->dc->State();
  if (!(format & DT_NOCLIP)) {
    Region clip(ctx->dc->ToDevice(*rect));
    if (saved.userClipSet) clip.Intersect(saved.userClip);
    ctx->dc->SetUserClip(&clip);
  }
  ctx->dc->State().textAlign = TA_LEFT | TA_TOP;
  for (const FormattedLine& line : lines) {
    const int width = measure(line.text);
    int x = rect->left;
    if (format & DT_CENTER) x = rect->left + (maxWidth - width) / 2;
    if (format & DT_RIGHT) x = rect->right - width;
    Output(*ctx, x, y, line.text, tabs, rect->left);
    if (line.underline >= 0) {
      const int start = measure(std::string_view(line.text).substr(0, line.underline));
      const int end = measure(std::string_view(line.text).substr(0, line.underline + 1));
      const RECT mark = ctx->dc->ToDevice(RECT{x + start, y + face.Ascent() + face.UnderlineOffset(), x + end,
                                               y + face.Ascent() + face.UnderlineOffset() + face.LineThickness()});
      ctx->dc->Target().PatBlt(ctx->dc->Clip(), mark, saved.textColor, PATCOPY);
    }
    y += lineHeight;
  }
  ctx->dc->State().textAlign = saved.textAlign;
  ctx->dc->SetUserClip(saved.userClipSet ? &saved.userClip : nullptr);
  return height;
}

BOOL GetTextExtentPoint32(HDC dc, const char* text, int length, SIZE* size) {
  auto ctx = Context(dc);
  auto view = View(text, length);
  if (!ctx || !view || !size) return FALSE;
  *size = SIZE{LayoutLine(ctx->font->Face(), *view).width, ctx->font->Face().Height()};
  return TRUE;
}

BOOL GetTextExtentPoint(HDC dc, const char* text, int length, SIZE* size) {
  return GetTextExtentPoint32(dc, text, length, size);
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics) {
  auto ctx = Context(dc);
  if (!ctx || !metrics) return FALSE;
  const FontFace& face = ctx->font->Face();
  const LOGFONT& logFont = ctx->font->LogFont();
  TEXTMETRIC tm;
  tm.tmHeight = face.Height();
  tm.tmAscent = face.Ascent();
  tm.tmDescent = face.Descent();
  tm.tmInternalLeading = face.InternalLeading();
  tm.tmAveCharWidth = face.AveCharWidth();
  tm.tmMaxCharWidth = face.MaxCharWidth();
  tm.tmWeight = logFont.lfWeight >= FW_SEMIBOLD ? FW_BOLD : FW_NORMAL;
  tm.tmItalic = logFont.lfItalic ? 1 : 0;
  tm.tmUnderlined = logFont.lfUnderline ? 1 : 0;
  tm.tmStruckOut = logFont.lfStrikeOut ? 1 : 0;
  tm.tmPitchAndFamily = face.FixedPitch() ? FF_MODERN : (TMPF_FIXED_PITCH | FF_SWISS);
  tm.tmCharSet = ANSI_CHARSET;
  *metrics = tm;
  return TRUE;
}

int GetTextFace(HDC dc, int size, char* buffer) {
  auto ctx = Context(dc);
  if (!ctx || !buffer || size <= 0) return 0;
  const std::string& family = ctx->font->Face().Family();
  const int count = std::min(static_cast<int>(family.size()), size - 1);
  std::memcpy(buffer, family.data(), static_cast<std::size_t>(count));
  buffer[count] = '\0';
  return count;
}

BOOL GetCharWidth32(HDC dc, UINT first, UINT last, int* widths) {
  auto ctx = Context(dc);
  if (!ctx || !widths || first > last || last > 0xFF) return FALSE;
  for (UINT c = first; c <= last; ++c) widths[c - first] = ctx->font->Face().GlyphFor(static_cast<unsigned char>(c)).advance;
  return TRUE;
}
