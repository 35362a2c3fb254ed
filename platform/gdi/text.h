// Text output and measurement. Text is Windows-1252; glyphs come from the selected font.
#pragma once

#include <string_view>

#include "platform/gdi/logfont.h"
#include "platform/types.h"

COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
// TRANSPARENT or OPAQUE; returns the previous mode, 0 on failure.
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
UINT SetTextAlign(HDC dc, UINT align);
UINT GetTextAlign(HDC dc);

// (x, y) is the reference point given by the text alignment (by default the top-left of the text cell); the
// font's escapement turns the whole string about it. OPAQUE fills the cell with the background colour first.
BOOL TextOut(HDC dc, int x, int y, const char* text, int length);
BOOL TextOut(HDC dc, int x, int y, std::string_view text);
// Formats text in the rectangle; returns the height of the text drawn (0 on failure). DT_CALCRECT only
// measures, adjusting `rect`. `length` -1 means up to the terminating zero.
int DrawText(HDC dc, const char* text, int length, RECT* rect, UINT format);

BOOL GetTextExtentPoint32(HDC dc, const char* text, int length, SIZE* size);
BOOL GetTextExtentPoint(HDC dc, const char* text, int length, SIZE* size);
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
// The face the selected font resolved to, e.g. "Liberation Sans"; returns the length copied.
int GetTextFace(HDC dc, int size, char* buffer);

// Tab-expanding output and measurement: `tabCount` 0 uses stops every 8 average character widths; one stop
// repeats at its distance; `tabOrigin` is the x where stops are counted from. TabbedTextOut returns the
// extent as MAKELONG(width, height); 0 on failure.
LONG TabbedTextOut(HDC dc, int x, int y, const char* text, int length, int tabCount, const int* tabPositions,
                   int tabOrigin);
DWORD GetTabbedTextExtent(HDC dc, const char* text, int length, int tabCount, const int* tabPositions);
// Advance widths of the characters first..last (bytes).
BOOL GetCharWidth32(HDC dc, UINT first, UINT last, int* widths);
