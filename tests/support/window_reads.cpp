/*
 * Each helper sends standard window messages inside driver.Call and returns what it read.
 * TakeTrebinMessageBox builds on FirstOpenMessageBox: it checks the caption, presses OK and
 * returns the text.
 */
#include "tests/support/window_reads.h"

#include <gtest/gtest.h>

#include "platform/controls/button.h"
#include "platform/controls/control_messages.h"

std::vector<std::string> ListBoxItems(UiDriver& driver, HWND list) {
  return driver.Call([list] {
    std::vector<std::string> items;
    const auto count = SendMessage(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      // The buffer is one byte longer for the terminating NUL that LB_GETTEXT writes; the resize
      // below drops it.
      std::string text(static_cast<std::size_t>(SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0)) + 1, 0);
      SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
      text.resize(text.size() - 1);
      items.push_back(text);
    }
    return items;
  });
}

std::optional<POINT> ListItemCentre(UiDriver& driver, HWND list, int index) {
  return driver.Call([list, index]() -> std::optional<POINT> {
    // Scrolling first puts the item in view, so that a click at its centre lands on the item
    // itself.
    SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
    RECT item;
    // LB_GETITEMRECT gives LB_ERR for an index past the items, and no point is returned.
    if (SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)) == LB_ERR)
      return std::nullopt;
    POINT centre{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    // The item rectangle is in list client coordinates; the driver clicks at screen points.
    ClientToScreen(list, &centre);
    return centre;
  });
}

bool IsButtonChecked(UiDriver& driver, HWND button) {
  return driver.Call([button] { return SendMessage(button, BM_GETCHECK, 0, 0) == BST_CHECKED; });
}

std::optional<MessageBoxInfo> FirstOpenMessageBox(UiDriver& driver) {
  const auto boxes = driver.Call([] { return OpenMessageBoxes(); });
  if (boxes.empty()) return std::nullopt;
  return boxes.front();
}

std::optional<std::string> TakeTrebinMessageBox(UiDriver& driver) {
  const auto box = FirstOpenMessageBox(driver);
  if (!box) return std::nullopt;
  // EXPECT rather than ASSERT: a wrong caption is reported, but the box is still closed and its
  // text returned.
  EXPECT_EQ(box->caption, "TREBIN");
  HWND window = box->window;
  EXPECT_TRUE(driver.Do([window] { PressMessageBoxButton(window, IDOK); }));
  return box->text;
}
