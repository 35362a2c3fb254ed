// Lines, shapes, fills, pixels and blits in logical coordinates (pixels, y down). Shapes are not
// anti-aliased; raster operations act on the pixel values.
#pragma once

#include "platform/types.h"

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
// Draws from the current position up to but not including (x, y) with a 1-pixel pen; wider pens are centred
// on the line with round ends. The position moves to (x, y).
BOOL LineTo(HDC dc, int x, int y);
BOOL GetCurrentPositionEx(HDC dc, POINT* position);
BOOL Polyline(HDC dc, const POINT* points, int count);
// Outline with the pen, inside with the brush, within left..right-1, top..bottom-1.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
// Fills with the brush whatever the raster mode; returns non-zero on success.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL InvertRect(HDC dc, const RECT* rect);
// PATCOPY, PATINVERT, DSTINVERT, BLACKNESS, WHITENESS with the selected brush.
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
// Returns the colour set, or CLR_INVALID outside the clip or surface.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y);
// A dotted 1-pixel frame just inside the rectangle, drawn by inverting every other pixel: drawing it twice
// restores every pixel.
BOOL DrawFocusRect(HDC dc, const RECT* rect);

int SetROP2(HDC dc, int mode);
int GetROP2(HDC dc);

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop);
// The whole source rectangle into the destination rectangle, nearest pixel.
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop);
