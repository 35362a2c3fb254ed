/*
 * Runs a modal loop that follows a frame's menu bar and its popups until a command is chosen or
 * the menu is left. Each public entry point checks CanTrack, builds a MenuTracker and calls Run.
 * Run installs the tracker as g_tracker, captures the mouse, selects the starting title and pumps
 * messages: mouse messages go through HitTest to HandleMouse, keys to HandleKey and characters to
 * HandleCharacter. popups_ is the cascade: index 0 is opened from the bar, and each later entry is
 * a submenu of the one before it. The chosen command is posted only after the popups are destroyed
 * and the loop has ended.
 */
#include "platform/menus/menu_tracker.h"

#include <optional>
#include <vector>

#include "platform/core/api.h"
#include "platform/gdi/gdi.h"
#include "platform/menus/menu_drawing.h"
#include "platform/menus/menu_label.h"
#include "platform/menus/menu_popup_window.h"

namespace {

class MenuTracker {
 public:
  explicit MenuTracker(HWND frame) : frame_(frame), bar_(GetMenu(frame)) {}

  void Run(int title, bool open_popup, bool highlight_first);
  HWND frame() const { return frame_; }
  int title() const { return title_; }

 private:
  // Where a screen point falls. level is the popup's index in popups_ and is only meaningful for
  // kPopup.
  struct Hit {
    enum class Kind { kOutside, kTitle, kPopup } kind = Kind::kOutside;
    int index = -1;  // title, or item of the popup (-1 on its frame)
    std::size_t level = 0;
  };

  RECT BarOnScreen() const;
  std::vector<RECT> TitlesOnScreen() const;
  Hit HitTest(POINT screen) const;
  void RedrawBar() const;

  void SelectTitle(int title, bool open_popup, bool highlight_first);
  void OpenPopup(HMENU menu, POINT at, bool highlight_first);
  void CloseFrom(std::size_t level);
  MenuItem* ItemOf(std::size_t level, int index) const;
  // Enters a submenu or chooses a command.
  void Activate(std::size_t level, int index, bool highlight_first);
  int NextItem(std::size_t level, int from, int step) const;

  bool HandleMouse(const MSG& msg);
  bool HandleKey(UINT key);
  void HandleCharacter(char typed);

  HWND frame_;
  HMENU bar_;
  // The selected bar title, or -1 outside Run.
  int title_ = -1;
  // The open popup windows, the one opened from the bar first.
  std::vector<HWND> popups_;
  bool done_ = false;
  bool leave_key_down_ = false;  // Alt or F10 went down during the loop: its release leaves
  // Set when a command is chosen, and posted to the frame once the loop ends.
  std::optional<UINT> command_;
};

// The tracker now running. Run restores the previous value when it ends, and CanTrack refuses to
// start while this is set.
MenuTracker* g_tracker = nullptr;

// Both client and non-client mouse messages count, so either kind goes to HandleMouse instead of
// being dispatched.
bool IsMouseMessage(UINT message) {
  return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCRBUTTONUP);
}

// MenuBarRect is relative to the window's top-left, as its use with GetWindowDC shows, so the
// window's origin turns it into screen coordinates.
RECT MenuTracker::BarOnScreen() const {
  RECT bar = MenuBarRect(frame_);
  RECT window;
  GetWindowRect(frame_, &window);
  OffsetRect(&bar, window.left, window.top);
  return bar;
}

std::vector<RECT> MenuTracker::TitlesOnScreen() const {
  const RECT bar = BarOnScreen();
  std::vector<RECT> titles = LayoutMenuBar(bar_, bar.bottom - bar.top);
  for (RECT& title : titles) OffsetRect(&title, bar.left, bar.top);
  return titles;
}

MenuTracker::Hit MenuTracker::HitTest(POINT screen) const {
  // Tests the most recently opened popup first, because submenus overlap their parents. The form
  // `level-- > 0` counts down to 0 without the unsigned index wrapping.
  for (std::size_t level = popups_.size(); level-- > 0;) {
    RECT window;
    GetWindowRect(popups_[level], &window);
    if (!PtInRect(&window, screen)) continue;
    Hit hit{Hit::Kind::kPopup, -1, level};
    std::vector<RECT> items = LayoutPopupItems(PopupMenuOf(popups_[level]));
    for (std::size_t i = 0; i < items.size(); ++i) {
      OffsetRect(&items[i], window.left, window.top);
      // A separator is never the hit index, so a point over one counts as the popup's frame (-1).
      if (PtInRect(&items[i], screen) && ItemOf(level, static_cast<int>(i))->kind != MenuItem::Kind::Separator) {
        hit.index = static_cast<int>(i);
      }
    }
    return hit;
  }
  // A point on no popup is then tested against the bar's titles.
  std::vector<RECT> titles = TitlesOnScreen();
  for (std::size_t i = 0; i < titles.size(); ++i) {
    if (PtInRect(&titles[i], screen)) return {Hit::Kind::kTitle, static_cast<int>(i), 0};
  }
  return {};
}

void MenuTracker::RedrawBar() const {
  if (!IsWindow(frame_)) return;
  HDC dc = GetWindowDC(frame_);
  // The title is highlighted only while this tracker is the running one, so the redraw after Run
  // restores g_tracker shows no highlight.
  DrawMenuBar(dc, MenuBarRect(frame_), bar_, g_tracker == this ? title_ : -1);
  ReleaseDC(frame_, dc);
}

MenuItem* MenuTracker::ItemOf(std::size_t level, int index) const {
  // A level past the end gives a null handle, and ItemOf then returns null.
  Menu* menu = FindMenu(level < popups_.size() ? PopupMenuOf(popups_[level]) : nullptr);
  if (!menu || index < 0 || index >= static_cast<int>(menu->items.size())) return nullptr;
  return &menu->items[static_cast<std::size_t>(index)];
}

void MenuTracker::CloseFrom(std::size_t level) {
  while (popups_.size() > level) {
    DestroyWindow(popups_.back());
    popups_.pop_back();
  }
}

void MenuTracker::OpenPopup(HMENU menu, POINT at, bool highlight_first) {
  HWND popup = CreateMenuPopupWindow(frame_, menu, at);
  if (!popup) return;
  popups_.push_back(popup);
  if (highlight_first) SetPopupHighlight(popup, NextItem(popups_.size() - 1, -1, 1));
}

void MenuTracker::SelectTitle(int title, bool open_popup, bool highlight_first) {
  Menu* bar = FindMenu(bar_);
  if (!bar || bar->items.empty()) return;
  const int count = static_cast<int>(bar->items.size());
  // Wraps the title in both directions. With 4 titles, -1 becomes ((-1 % 4) + 4) % 4 = 3 and 4
  // becomes 0, so Left and Right cycle around the bar.
  title = (title % count + count) % count;
  // Open popups close even when the same title is selected again.
  CloseFrom(0);
  title_ = title;
  RedrawBar();
  const MenuItem& item = bar->items[static_cast<std::size_t>(title)];
  if (!open_popup) return;
  if (item.kind == MenuItem::Kind::Popup) {
    const RECT rect = TitlesOnScreen()[static_cast<std::size_t>(title)];
    OpenPopup(item.popup, {rect.left, rect.bottom}, highlight_first);
  } else if (item.kind == MenuItem::Kind::Command) {
    command_ = item.id;
    done_ = true;
  }
}

int MenuTracker::NextItem(std::size_t level, int from, int step) const {
  Menu* menu = FindMenu(PopupMenuOf(popups_[level]));
  if (!menu || menu->items.empty()) return -1;
  const int count = static_cast<int>(menu->items.size());
  int index = from;
  // Stops after count steps, so a menu of only separators gives -1 instead of looping. For items
  // [command, separator, command], stepping +1 from 0 skips index 1 and returns 2.
  for (int tries = 0; tries < count; ++tries) {
    index = ((index + step) % count + count) % count;
    if (menu->items[static_cast<std::size_t>(index)].kind != MenuItem::Kind::Separator) return index;
  }
  return -1;
}

void MenuTracker::Activate(std::size_t level, int index, bool highlight_first) {
  MenuItem* item = ItemOf(level, index);
  if (!item) return;
  SetPopupHighlight(popups_[level], index);
  if (item->kind == MenuItem::Kind::Command) {
    command_ = item->id;
    done_ = true;
    return;
  }
  if (item->kind != MenuItem::Kind::Popup) return;
  // A submenu already open for this item is kept, so moving the mouse over the item does not
  // rebuild it.
  if (popups_.size() > level + 1 && PopupMenuOf(popups_[level + 1]) == item->popup) return;
  CloseFrom(level + 1);
  RECT window;
  GetWindowRect(popups_[level], &window);
  RECT rect = LayoutPopupItems(PopupMenuOf(popups_[level]))[static_cast<std::size_t>(index)];
  // Places the submenu at the parent's right edge, overlapping the frame, with its first item
  // level with the chosen one. For a parent window at top 50, frame 3 and item top 21, the
  // submenu's top is 50 + 21 - 3 = 68.
  OpenPopup(item->popup, {window.right - GetMenuMetrics().frame, window.top + rect.top - GetMenuMetrics().frame},
            highlight_first);
}

bool MenuTracker::HandleMouse(const MSG& msg) {
  const Hit hit = HitTest(msg.pt);
  switch (msg.message) {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
      // Moving onto another title switches to it, and opens its popup only if a popup was already
      // open.
      if (hit.kind == Hit::Kind::kTitle && hit.index != title_) {
        SelectTitle(hit.index, !popups_.empty(), false);
      } else if (hit.kind == Hit::Kind::kPopup && hit.index >= 0) {
        MenuItem* item = ItemOf(hit.level, hit.index);
        SetPopupHighlight(popups_[hit.level], hit.index);
        // Hovering over a submenu item opens its submenu. Hovering over any other item closes
        // deeper submenus.
        if (item->kind == MenuItem::Kind::Popup) {
          Activate(hit.level, hit.index, false);
        } else {
          CloseFrom(hit.level + 1);
        }
      }
      return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
      if (hit.kind == Hit::Kind::kTitle) {
        // Pressing the selected title while its popup is open leaves the menu. A press inside a
        // popup waits for the release.
        if (hit.index == title_ && !popups_.empty()) {
          done_ = true;
        } else {
          SelectTitle(hit.index, true, false);
        }
      } else if (hit.kind == Hit::Kind::kOutside) {
        done_ = true;
      }
      return true;
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP:
      // Items are chosen on release, so pressing on a title, dragging and releasing on an item
      // chooses that item.
      if (hit.kind == Hit::Kind::kPopup && hit.index >= 0) Activate(hit.level, hit.index, false);
      return true;
    // Every mouse message returns true and is never dispatched while tracking.
    case WM_RBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
      if (hit.kind == Hit::Kind::kOutside) done_ = true;
      return true;
    default: return true;
  }
}

bool MenuTracker::HandleKey(UINT key) {
  const bool in_popup = !popups_.empty();
  // The innermost popup, which the keys act on.
  const std::size_t level = popups_.empty() ? 0 : popups_.size() - 1;
  switch (key) {
    case VK_ESCAPE:
      // Escape closes the innermost submenu. With only the bar's popup open, it closes that popup
      // but keeps the title selected. With no popup open, it leaves the menu.
      if (popups_.size() > 1) {
        CloseFrom(level);
      } else if (in_popup) {
        CloseFrom(0);
      } else {
        done_ = true;
      }
      return true;
    case VK_LEFT:
      // Left closes a submenu, or else moves to the previous title and reopens its popup if one
      // was open, with the first item highlighted.
      if (popups_.size() > 1) {
        CloseFrom(level);
      } else {
        SelectTitle(title_ - 1, in_popup, true);
      }
      return true;
    case VK_RIGHT: {
      // Right enters the highlighted item's submenu, or else moves to the next title.
      MenuItem* item = in_popup ? ItemOf(level, PopupHighlight(popups_[level])) : nullptr;
      if (item && item->kind == MenuItem::Kind::Popup) {
        Activate(level, PopupHighlight(popups_[level]), true);
      } else {
        SelectTitle(title_ + 1, in_popup, true);
      }
      return true;
    }
    case VK_UP:
    case VK_DOWN:
      if (!in_popup) {
        SelectTitle(title_, true, true);
      } else {
        // Moves the highlight, skipping separators and wrapping. Down from no highlight (-1) lands
        // on the first item that is not a separator.
        SetPopupHighlight(popups_[level], NextItem(level, PopupHighlight(popups_[level]), key == VK_UP ? -1 : 1));
      }
      return true;
    case VK_RETURN:
      if (!in_popup) {
        SelectTitle(title_, true, true);
      } else {
        Activate(level, PopupHighlight(popups_[level]), true);
      }
      return true;
    // Run translates unhandled keys, so letters come back as WM_CHAR for HandleCharacter.
    default: return false;
  }
}

void MenuTracker::HandleCharacter(char typed) {
  // With no popup open, the character picks a bar title. Otherwise it picks an item of the
  // innermost popup, and a character that matches nothing is ignored.
  if (popups_.empty()) {
    Menu* bar = FindMenu(bar_);
    for (std::size_t i = 0; bar && i < bar->items.size(); ++i) {
      if (MatchesMnemonic(ParseMenuLabel(bar->items[i].text), typed)) {
        SelectTitle(static_cast<int>(i), true, true);
        return;
      }
    }
    return;
  }
  const std::size_t level = popups_.size() - 1;
  Menu* menu = FindMenu(PopupMenuOf(popups_[level]));
  for (std::size_t i = 0; menu && i < menu->items.size(); ++i) {
    const MenuItem& item = menu->items[i];
    // The first matching item wins. A command ends the loop, and a submenu opens with its first
    // item highlighted.
    if (item.kind != MenuItem::Kind::Separator && MatchesMnemonic(ParseMenuLabel(item.text), typed)) {
      Activate(level, static_cast<int>(i), true);
      return;
    }
  }
}

void MenuTracker::Run(int title, bool open_popup, bool highlight_first) {
  // The outer tracker is kept so it can be restored when this loop ends.
  MenuTracker* outer = g_tracker;
  g_tracker = this;
  SetCapture(frame_);
  SelectTitle(title, open_popup, highlight_first);
  MSG msg;
  // Leaves when something is chosen or left, or when the frame is destroyed, loses the capture or
  // stops being active.
  while (!done_ && IsWindow(frame_) && GetCapture() == frame_ && GetActiveWindow() == frame_) {
    if (!GetMessage(&msg, nullptr, 0, 0)) {
      // WM_QUIT is posted again, so the application's own loop still receives it after tracking
      // stops.
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (IsMouseMessage(msg.message)) {
      HandleMouse(msg);
      continue;
    }
    switch (msg.message) {
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN:
        // Alt or F10 going down only arms leaving. Its release is what ends the loop.
        if (msg.wParam == VK_MENU || msg.wParam == VK_F10) {
          leave_key_down_ = true;
          continue;
        }
        // Key-downs are never dispatched. Unhandled ones are only translated into characters.
        if (!HandleKey(static_cast<UINT>(msg.wParam))) TranslateMessage(&msg);
        continue;
      case WM_SYSKEYUP:
      case WM_KEYUP:
        // The release of the Alt that opened the menu with a letter keeps it open.
        if ((msg.wParam == VK_MENU || msg.wParam == VK_F10) && leave_key_down_) done_ = true;
        continue;
      case WM_CHAR:
      case WM_SYSCHAR: HandleCharacter(static_cast<char>(msg.wParam)); continue;
      default: break;
    }
    // Other messages, such as paints and timers, reach their windows as usual.
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  // g_tracker is restored before RedrawBar, so the bar is redrawn without a highlight.
  CloseFrom(0);
  g_tracker = outer;
  title_ = -1;
  // A frame destroyed during the loop gets no capture release, redraw or command.
  if (!IsWindow(frame_)) return;
  if (GetCapture() == frame_) ReleaseCapture();
  RedrawBar();
  // Posting makes the command run after Run returns and the tracker is gone. Only the id's low 16
  // bits are sent.
  if (command_) PostMessage(frame_, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(*command_), 0), 0);
}

// Refuses a null or disabled frame, a frame without a live menu, and any call made while a tracker
// is already running.
bool CanTrack(HWND frame) {
  return frame && IsWindowEnabled(frame) && FindMenu(GetMenu(frame)) && g_tracker == nullptr;
}

}  // namespace

void TrackMenuBarClick(HWND frame, POINT screen_point) {
  if (!CanTrack(frame)) return;
  MenuTracker tracker(frame);
  RECT window;
  GetWindowRect(frame, &window);
  RECT bar = MenuBarRect(frame);
  std::vector<RECT> titles = LayoutMenuBar(GetMenu(frame), bar.bottom - bar.top);
  // Titles are tested in screen coordinates. A press between titles or past the last one starts no
  // tracking.
  for (std::size_t i = 0; i < titles.size(); ++i) {
    OffsetRect(&titles[i], window.left + bar.left, window.top + bar.top);
    if (PtInRect(&titles[i], screen_point)) {
      tracker.Run(static_cast<int>(i), true, false);
      return;
    }
  }
}

void TrackMenuBarKey(HWND frame, unsigned char mnemonic) {
  if (!CanTrack(frame)) return;
  Menu* bar = FindMenu(GetMenu(frame));
  // Mnemonic 0 starts on title 0 without a popup. A letter starts on the first title it matches,
  // opened with its first item highlighted, and a letter that matches no title starts nothing.
  int title = 0;
  if (mnemonic != 0) {
    title = -1;
    for (std::size_t i = 0; i < bar->items.size() && title < 0; ++i) {
      if (MatchesMnemonic(ParseMenuLabel(bar->items[i].text), static_cast<char>(mnemonic))) title = static_cast<int>(i);
    }
    if (title < 0) return;
  }
  MenuTracker tracker(frame);
  tracker.Run(title, mnemonic != 0, mnemonic != 0);
}

int HighlightedMenuTitle(HWND frame) {
  // Returns -1 for any other frame, or when no tracking is running.
  return g_tracker && g_tracker->frame() == frame ? g_tracker->title() : -1;
}
