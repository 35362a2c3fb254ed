#include "platform/menus/menu_drawing.h"

#include <algorithm>

#include "platform/core/api.h"
#include "platform/gdi/gdi.h"
#include "platform/menus/menu_label.h"

namespace {

int TextWidth(HDC dc, const std::string& text) {
  SIZE size;
  GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

// Measures with a scratch DC in the menu font.
template <typename Measure>
auto WithMenuDc(Measure measure) {
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, MenuFont());
  auto result = measure(dc);
  DeleteDC(dc);
  return result;
}

// The label at (x, y) with its mnemonic underlined.
void DrawLabel(HDC dc, int x, int y, const MenuLabel& label) {
  TextOut(dc, x, y, label.text);
  if (label.underline < 0) return;
  const int before = TextWidth(dc, label.text.substr(0, static_cast<std::size_t>(label.underline)));
  const int width = TextWidth(dc, label.text.substr(static_cast<std::size_t>(label.underline), 1));
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  RECT line{x + before, y + metrics.tmAscent + 1, x + before + width, y + metrics.tmAscent + 2};
  HBRUSH brush = CreateSolidBrush(GetTextColor(dc));
  FillRect(dc, &line, brush);
  DeleteObject(brush);
}

void Fill(HDC dc, const RECT& rect, int color) { FillRect(dc, &rect, GetSysColorBrush(color)); }

void DrawRaisedFrame(HDC dc, const RECT& r) {
  Fill(dc, {r.left, r.top, r.right, r.top + 1}, COLOR_3DLIGHT);
  Fill(dc, {r.left, r.top, r.left + 1, r.bottom}, COLOR_3DLIGHT);
  Fill(dc, {r.left + 1, r.top + 1, r.right - 1, r.top + 2}, COLOR_BTNHIGHLIGHT);
  Fill(dc, {r.left + 1, r.top + 1, r.left + 2, r.bottom - 1}, COLOR_BTNHIGHLIGHT);
  Fill(dc, {r.left, r.bottom - 1, r.right, r.bottom}, COLOR_3DDKSHADOW);
  Fill(dc, {r.right - 1, r.top, r.right, r.bottom}, COLOR_3DDKSHADOW);
  Fill(dc, {r.left + 1, r.bottom - 2, r.right - 1, r.bottom - 1}, COLOR_BTNSHADOW);
  Fill(dc, {r.right - 2, r.top + 1, r.right - 1, r.bottom - 1}, COLOR_BTNSHADOW);
}

}  // namespace

HFONT MenuFont() { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

MenuMetrics GetMenuMetrics() {
  static const MenuMetrics metrics = WithMenuDc([](HDC dc) {
    TEXTMETRIC text;
    GetTextMetrics(dc, &text);
    MenuMetrics result;
    result.line_height = text.tmHeight;
    result.item_height = text.tmHeight + 5;
    return result;
  });
  return metrics;
}

std::vector<RECT> LayoutMenuBar(HMENU handle, int bar_height) {
  Menu* menu = FindMenu(handle);
  if (!menu) return {};
  const MenuMetrics metrics = GetMenuMetrics();
  return WithMenuDc([&](HDC dc) {
    std::vector<RECT> titles;
    int x = 0;
    for (const MenuItem& item : menu->items) {
      const int width = TextWidth(dc, ParseMenuLabel(item.text).text) + 2 * metrics.bar_padding;
      titles.push_back({x, 0, x + width, bar_height});
      x += width;
    }
    return titles;
  });
}

std::vector<RECT> LayoutPopupItems(HMENU handle) {
  Menu* menu = FindMenu(handle);
  if (!menu) return {};
  const MenuMetrics metrics = GetMenuMetrics();
  const int width = PopupSize(handle).cx;
  std::vector<RECT> items;
  int y = metrics.frame;
  for (const MenuItem& item : menu->items) {
    const int height = item.kind == MenuItem::Kind::Separator ? metrics.separator_height : metrics.item_height;
    items.push_back({metrics.frame, y, width - metrics.frame, y + height});
    y += height;
  }
  return items;
}

SIZE PopupSize(HMENU handle) {
  Menu* menu = FindMenu(handle);
  if (!menu) return {};
  const MenuMetrics metrics = GetMenuMetrics();
  return WithMenuDc([&](HDC dc) {
    int widest = 0;
    int height = 2 * metrics.frame;
    for (const MenuItem& item : menu->items) {
      if (item.kind == MenuItem::Kind::Separator) {
        height += metrics.separator_height;
        continue;
      }
      widest = std::max(widest, TextWidth(dc, ParseMenuLabel(item.text).text));
      height += metrics.item_height;
    }
    return SIZE{widest + metrics.text_left + metrics.text_right + 2 * metrics.frame, height};
  });
}

void DrawMenuBar(HDC dc, const RECT& bar, HMENU handle, int highlighted) {
  Fill(dc, bar, COLOR_MENU);
  Menu* menu = FindMenu(handle);
  if (!menu) return;
  const MenuMetrics metrics = GetMenuMetrics();
  SelectObject(dc, MenuFont());
  SetBkMode(dc, TRANSPARENT);
  std::vector<RECT> titles = LayoutMenuBar(handle, bar.bottom - bar.top);
  for (std::size_t i = 0; i < titles.size(); ++i) {
    RECT title = titles[i];
    OffsetRect(&title, bar.left, bar.top);
    const bool lit = static_cast<int>(i) == highlighted;
    if (lit) Fill(dc, title, COLOR_HIGHLIGHT);
    SetTextColor(dc, GetSysColor(lit ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    const int y = title.top + (title.bottom - title.top - metrics.line_height) / 2;
    DrawLabel(dc, title.left + metrics.bar_padding, y, ParseMenuLabel(menu->items[i].text));
  }
}

void DrawPopupMenu(HDC dc, HMENU handle, int highlighted) {
  Menu* menu = FindMenu(handle);
  if (!menu) return;
  const MenuMetrics metrics = GetMenuMetrics();
  const SIZE size = PopupSize(handle);
  Fill(dc, {0, 0, size.cx, size.cy}, COLOR_MENU);
  DrawRaisedFrame(dc, {0, 0, size.cx, size.cy});
  SelectObject(dc, MenuFont());
  SetBkMode(dc, TRANSPARENT);
  std::vector<RECT> rects = LayoutPopupItems(handle);
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const MenuItem& item = menu->items[i];
    const RECT& rect = rects[i];
    if (item.kind == MenuItem::Kind::Separator) {
      const int y = (rect.top + rect.bottom) / 2 - 1;
      Fill(dc, {rect.left + 1, y, rect.right - 1, y + 1}, COLOR_BTNSHADOW);
      Fill(dc, {rect.left + 1, y + 1, rect.right - 1, y + 2}, COLOR_BTNHIGHLIGHT);
      continue;
    }
    const bool lit = static_cast<int>(i) == highlighted;
    if (lit) Fill(dc, rect, COLOR_HIGHLIGHT);
    SetTextColor(dc, GetSysColor(lit ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    const int y = rect.top + (rect.bottom - rect.top - metrics.line_height) / 2;
    DrawLabel(dc, rect.left + metrics.text_left, y, ParseMenuLabel(item.text));
    if (item.kind == MenuItem::Kind::Popup) {
      // A small right-pointing triangle.
      const int cx = rect.right - metrics.text_right / 2;
      const int cy = (rect.top + rect.bottom) / 2;
      HBRUSH brush = CreateSolidBrush(GetTextColor(dc));
      for (int column = 0; column < 4; ++column) {
        RECT line{cx + column - 2, cy - 3 + column, cx + column - 1, cy + 4 - column};
        FillRect(dc, &line, brush);
      }
      DeleteObject(brush);
    }
  }
}
