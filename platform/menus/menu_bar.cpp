#include "platform/core/api.h"
#include "platform/menus/menu.h"
#include "platform/menus/menu_drawing.h"
#include "platform/menus/menu_tracker.h"

namespace {

HMENU LoadBarMenu(const char* name) { return LoadMenu(nullptr, name); }

void PaintBar(HWND window, HDC dc, const RECT& bar) {
  DrawMenuBar(dc, bar, GetMenu(window), HighlightedMenuTitle(window));
}

}  // namespace

void InstallMenuBar() {
  MenuBarHooks hooks;
  hooks.load_menu = LoadBarMenu;
  hooks.paint = PaintBar;
  hooks.track_click = TrackMenuBarClick;
  hooks.track_key = TrackMenuBarKey;
  SetMenuBarHooks(hooks);
}
