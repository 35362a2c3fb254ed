// CDC: the class-library device context. It owns the HDC it holds (made by CreateCompatibleDC or Attach)
// and deletes it when destroyed. A class that gets its HDC elsewhere (a paint or window DC) releases it in
// its own destructor and calls Detach() first, so ~CDC finds nothing to delete.
#pragma once

#include <string_view>

#include "platform/afx/gdi_objects.h"
#include "platform/afx/geometry.h"
#include "platform/gdi/logfont.h"
#include "platform/gdi/region.h"
#include "platform/types.h"

class CDC {
 public:
  CDC() = default;
  virtual ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  HDC m_hDC = nullptr;

  operator HDC() const { return m_hDC; }
  HDC GetSafeHdc() const { return m_hDC; }
  BOOL Attach(HDC dc);
  HDC Detach();
  BOOL DeleteDC();
  // A non-owning wrapper: the attached CDC when there is one, else a temporary one living until the DC is
  // deleted.
  static CDC* FromHandle(HDC dc);

  BOOL CreateCompatibleDC(CDC* reference);

  // Each returns the wrapper of the object replaced (null on failure).
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  CBitmap* SelectObject(CBitmap* bitmap);
  CGdiObject* SelectObject(CGdiObject* object);
  CGdiObject* SelectStockObject(int id);

  COLORREF SetTextColor(COLORREF color);
  COLORREF GetTextColor() const;
  COLORREF SetBkColor(COLORREF color);
  COLORREF GetBkColor() const;
  int SetBkMode(int mode);
  int GetBkMode() const;
  UINT SetTextAlign(UINT align);
  int SetROP2(int mode);
  int GetROP2() const;
  int GetDeviceCaps(int index) const;
  int SaveDC();
  BOOL RestoreDC(int savedLevel);
  int IntersectClipRect(int left, int top, int right, int bottom);
  int IntersectClipRect(const RECT* rect);
  int SelectClipRgn(const Region* region);
  int GetClipBox(RECT* rect) const;

  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT point);
  BOOL LineTo(int x, int y);
  BOOL LineTo(POINT point);
  CPoint GetCurrentPosition() const;
  BOOL Polyline(const POINT* points, int count);
  BOOL Rectangle(int left, int top, int right, int bottom);
  BOOL Rectangle(const RECT* rect);
  BOOL Ellipse(int left, int top, int right, int bottom);
  BOOL Ellipse(const RECT* rect);
  void FillRect(const RECT* rect, CBrush* brush);
  void FillSolidRect(const RECT* rect, COLORREF color);
  void FrameRect(const RECT* rect, CBrush* brush);
  void InvertRect(const RECT* rect);
  BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
  COLORREF SetPixel(int x, int y, COLORREF color);
  COLORREF GetPixel(int x, int y) const;
  void DrawFocusRect(const RECT* rect);
  BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop);
  BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                  int sourceHeight, DWORD rop);

  BOOL TextOut(int x, int y, const char* text, int length);
  BOOL TextOut(int x, int y, std::string_view text);
  int DrawText(const char* text, int length, RECT* rect, UINT format);
  int DrawText(std::string_view text, RECT* rect, UINT format);
  CSize GetTextExtent(const char* text, int length) const;
  CSize GetTextExtent(std::string_view text) const;
  BOOL GetTextMetrics(TEXTMETRIC* metrics) const;

  // Printing.
  int Escape(int escape, int inputSize, const char* input, void* output);
  int StartDoc(const char* documentName);
  int StartPage();
  int EndPage();
  int EndDoc();
  int AbortDoc();
};
