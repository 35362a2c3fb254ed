// What a test reads from the program's windows through the driver, and the answer it gives a message box.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs/message_box.h"
#include "platform/driver/ui_driver.h"

// The texts of a list box's items, in order.
std::vector<std::string> ListBoxItems(UiDriver& driver, HWND list);
// The screen point at the centre of item `index` of a list box, scrolled into view; none past its items.
std::optional<POINT> ListItemCentre(UiDriver& driver, HWND list, int index);
// True when the check box or radio button is checked.
bool IsButtonChecked(UiDriver& driver, HWND button);
// The first open message box, left open; none when no box is open.
std::optional<MessageBoxInfo> FirstOpenMessageBox(UiDriver& driver);
// The text of the first open message box, which must be captioned "TREBIN" and is then closed with OK; none
// when no box is open.
std::optional<std::string> TakeTrebinMessageBox(UiDriver& driver);
