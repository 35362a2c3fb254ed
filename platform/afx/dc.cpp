#include "platform/afx/dc.h"

#include <memory>

#include "platform/afx/wrapper_maps.h"
#include "platform/gdi/gdi.h"

namespace {

using DcMaps = WrapperMaps<HDC, CDC>;

void ForgetDC(HDC dc);

// Wrappers of each DC; both kinds are dropped when the DC itself is deleted.
DcMaps& Maps() {
  static auto* maps = [] {
    SetDeviceContextDeletedHook(ForgetDC);
    return new DcMaps;
  }();
  return *maps;
}

void ForgetDC(HDC dc) { Maps().Forget(dc, &CDC::m_hDC); }

HGDIOBJ HandleOf(const CGdiObject* object) { return object ? object->m_hObject : nullptr; }

// Selects `object` into `dc`; the wrapper of the object it replaced, or null.
template <typename Handle, typename Wrapper>
Wrapper* SelectWrapped(HDC dc, Wrapper* object) {
  HGDIOBJ old = ::SelectObject(dc, HandleOf(object));
  return old ? Wrapper::FromHandle(static_cast<Handle>(old)) : nullptr;
}

}  // namespace

CDC::~CDC() {
  if (m_hDC && Maps().attached.count(m_hDC) && Maps().attached[m_hDC] == this) DeleteDC();
}

BOOL CDC::Attach(HDC dc) {
  if (m_hDC || !LookupDC(dc) || Maps().attached.count(dc)) return FALSE;
  m_hDC = dc;
  Maps().attached[dc] = this;
  return TRUE;
}

HDC CDC::Detach() {
  HDC dc = m_hDC;
  if (dc) {
    if (auto it = Maps().attached.find(dc); it != Maps().attached.end() && it->second == this) Maps().attached.erase(it);
  }
  m_hDC = nullptr;
  return dc;
}

BOOL CDC::DeleteDC() {
  if (!m_hDC) return FALSE;
  return ::DeleteDC(Detach());
}

CDC* CDC::FromHandle(HDC dc) {
  if (!LookupDC(dc)) return nullptr;
  DcMaps& maps = Maps();
  if (auto it = maps.attached.find(dc); it != maps.attached.end()) return it->second;
  auto& temporary = maps.temporary[dc];
  if (!temporary) {
    temporary = std::make_unique<CDC>();
    temporary->m_hDC = dc;
  }
  return temporary.get();
}

BOOL CDC::CreateCompatibleDC(CDC* reference) {
  if (m_hDC) return FALSE;
  HDC dc = ::CreateCompatibleDC(reference ? reference->m_hDC : nullptr);
  return dc ? Attach(dc) : FALSE;
}

CPen* CDC::SelectObject(CPen* pen) { return SelectWrapped<HPEN>(m_hDC, pen); }

CBrush* CDC::SelectObject(CBrush* brush) { return SelectWrapped<HBRUSH>(m_hDC, brush); }

CFont* CDC::SelectObject(CFont* font) { return SelectWrapped<HFONT>(m_hDC, font); }

CBitmap* CDC::SelectObject(CBitmap* bitmap) { return SelectWrapped<HBITMAP>(m_hDC, bitmap); }

CGdiObject* CDC::SelectObject(CGdiObject* object) { return SelectWrapped<HGDIOBJ>(m_hDC, object); }

CGdiObject* CDC::SelectStockObject(int id) {
  HGDIOBJ old = ::SelectObject(m_hDC, ::GetStockObject(id));
  return old ? CGdiObject::FromHandle(old) : nullptr;
}

COLORREF CDC::SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
COLORREF CDC::GetTextColor() const { return ::GetTextColor(m_hDC); }
COLORREF CDC::SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
COLORREF CDC::GetBkColor() const { return ::GetBkColor(m_hDC); }
int CDC::SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
int CDC::GetBkMode() const { return ::GetBkMode(m_hDC); }
UINT CDC::SetTextAlign(UINT align) { return ::SetTextAlign(m_hDC, align); }
int CDC::SetROP2(int mode) { return ::SetROP2(m_hDC, mode); }
int CDC::GetROP2() const { return ::GetROP2(m_hDC); }
int CDC::GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }
int CDC::SaveDC() { return ::SaveDC(m_hDC); }
BOOL CDC::RestoreDC(int savedLevel) { return ::RestoreDC(m_hDC, savedLevel); }

int CDC::IntersectClipRect(int left, int top, int right, int bottom) {
  return ::IntersectClipRect(m_hDC, left, top, right, bottom);
}

int CDC::IntersectClipRect(const RECT* rect) {
  return rect ? ::IntersectClipRect(m_hDC, rect->left, rect->top, rect->right, rect->bottom) : ERROR;
}

int CDC::SelectClipRgn(const Region* region) { return ::SelectClipRgn(m_hDC, region); }
int CDC::GetClipBox(RECT* rect) const { return ::GetClipBox(m_hDC, rect); }

CPoint CDC::MoveTo(int x, int y) {
  POINT previous{};
  ::MoveToEx(m_hDC, x, y, &previous);
  return previous;
}

CPoint CDC::MoveTo(POINT point) { return MoveTo(point.x, point.y); }
BOOL CDC::LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
BOOL CDC::LineTo(POINT point) { return ::LineTo(m_hDC, point.x, point.y); }

CPoint CDC::GetCurrentPosition() const {
  POINT position{};
  ::GetCurrentPositionEx(m_hDC, &position);
  return position;
}

BOOL CDC::Polyline(const POINT* points, int count) { return ::Polyline(m_hDC, points, count); }
BOOL CDC::Rectangle(int left, int top, int right, int bottom) { return ::Rectangle(m_hDC, left, top, right, bottom); }

BOOL CDC::Rectangle(const RECT* rect) {
  return rect ? ::Rectangle(m_hDC, rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom) { return ::Ellipse(m_hDC, left, top, right, bottom); }

BOOL CDC::Ellipse(const RECT* rect) {
  return rect ? ::Ellipse(m_hDC, rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

void CDC::FillRect(const RECT* rect, CBrush* brush) { ::FillRect(m_hDC, rect, static_cast<HBRUSH>(HandleOf(brush))); }

void CDC::FillSolidRect(const RECT* rect, COLORREF color) {
  HBRUSH brush = ::CreateSolidBrush(color);
  ::FillRect(m_hDC, rect, brush);
  ::DeleteObject(brush);
}

void CDC::FrameRect(const RECT* rect, CBrush* brush) { ::FrameRect(m_hDC, rect, static_cast<HBRUSH>(HandleOf(brush))); }
void CDC::InvertRect(const RECT* rect) { ::InvertRect(m_hDC, rect); }
BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) { return ::PatBlt(m_hDC, x, y, width, height, rop); }
COLORREF CDC::SetPixel(int x, int y, COLORREF color) { return ::SetPixel(m_hDC, x, y, color); }
COLORREF CDC::GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
void CDC::DrawFocusRect(const RECT* rect) { ::DrawFocusRect(m_hDC, rect); }

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop) {
  return ::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                     int sourceHeight, DWORD rop) {
  return ::StretchBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY, sourceWidth,
                      sourceHeight, rop);
}

BOOL CDC::TextOut(int x, int y, const char* text, int length) { return ::TextOut(m_hDC, x, y, text, length); }
BOOL CDC::TextOut(int x, int y, std::string_view text) { return ::TextOut(m_hDC, x, y, text); }

int CDC::DrawText(const char* text, int length, RECT* rect, UINT format) {
  return ::DrawText(m_hDC, text, length, rect, format);
}

int CDC::DrawText(std::string_view text, RECT* rect, UINT format) {
  return ::DrawText(m_hDC, text.data(), static_cast<int>(text.size()), rect, format);
}

CSize CDC::GetTextExtent(const char* text, int length) const {
  SIZE size{};
  ::GetTextExtentPoint32(m_hDC, text, length, &size);
  return size;
}

CSize CDC::GetTextExtent(std::string_view text) const {
  return GetTextExtent(text.data(), static_cast<int>(text.size()));
}

BOOL CDC::GetTextMetrics(TEXTMETRIC* metrics) const { return ::GetTextMetrics(m_hDC, metrics); }

int CDC::Escape(int escape, int inputSize, const char* input, void* output) {
  return ::Escape(m_hDC, escape, inputSize, input, output);
}

int CDC::StartDoc(const char* documentName) {
  DOCINFO info;
  info.lpszDocName = documentName;
  return ::StartDoc(m_hDC, &info);
}

int CDC::StartPage() { return ::StartPage(m_hDC); }
int CDC::EndPage() { return ::EndPage(m_hDC); }
int CDC::EndDoc() { return ::EndDoc(m_hDC); }
int CDC::AbortDoc() { return ::AbortDoc(m_hDC); }
