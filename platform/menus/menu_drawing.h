// Geometry and drawing of the menu bar and of popup menus, in the menu font. The bar's titles sit side by
// side from the left; a popup stacks its items (separators thinner) inside a raised frame.
#pragma once

#include <vector>

#include "platform/menus/menu_store.h"

struct MenuMetrics {
  int line_height = 13;
  int bar_padding = 6;      // left and right of each title
  int item_height = 18;
  int separator_height = 8;
  int frame = 3;            // popup frame width
  int text_left = 18;       // popup item text indent
  int text_right = 18;      // room right of the text (submenu arrow)
};

HFONT MenuFont();
MenuMetrics GetMenuMetrics();

// Titles of the bar, in coordinates relative to the bar's top-left.
std::vector<RECT> LayoutMenuBar(HMENU menu, int bar_height);
// Items of a popup relative to its window's top-left, and the window size.
std::vector<RECT> LayoutPopupItems(HMENU menu);
SIZE PopupSize(HMENU menu);

// `bar` in the DC's coordinates; `highlighted` title -1 for none.
void DrawMenuBar(HDC dc, const RECT& bar, HMENU menu, int highlighted);
void DrawPopupMenu(HDC dc, HMENU menu, int highlighted);
