// Creating, selecting and deleting drawing objects.
#pragma once

#include "platform/gdi/gdi_object.h"
#include "platform/gdi/logfont.h"
#include "platform/types.h"

HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
// Faces: "Helv" -> Liberation Sans (drawn at 90 % of the height), "Fixedsys" -> Liberation Mono,
// "Times New Roman" -> Liberation Serif; any other face -> Liberation Sans. Height < 0: character height in
// pixels; > 0: cell height; 0: the default 16-pixel cell. Null when no usable font file can be found.
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                 DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                 DWORD pitchAndFamily, const char* faceName);
HFONT CreateFontIndirect(const LOGFONT* logFont);
// A bitmap of the reference DC's colour format; every pixel black.
HBITMAP CreateCompatibleBitmap(HDC reference, int width, int height);

HGDIOBJ GetStockObject(int id);
// Returns the object replaced, null on failure. Selecting a bitmap works on memory DCs only, and a bitmap can
// be selected into one DC at a time.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Stock objects are never deleted (TRUE, nothing happens); a selected object is not deleted (FALSE).
BOOL DeleteObject(HGDIOBJ object);
// Fills a BITMAP, LOGPEN, LOGBRUSH or LOGFONT; returns the bytes written, 0 on failure.
int GetObject(HGDIOBJ object, int size, void* buffer);
DWORD GetObjectType(HGDIOBJ object);
// Brush origins do not exist here: these succeed and do nothing.
BOOL UnrealizeObject(HGDIOBJ object);
BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* previous);
