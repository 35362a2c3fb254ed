// The framework's failure messages: string-table text, a blank and a name, under "TREBIN".
#include <gtest/gtest.h>

#include "framework/resource_message.h"
#include "platform/dialogs/message_box.h"
#include "platform/driver/app_entry.h"
#include "platform/driver/ui_driver.h"

namespace {

// These names sit on either side of the length limit. "Cannot create dialog box " is 25
// characters, so with one blank, 174 N's make exactly 200 and 175 make 201.
const std::string kName174(174, 'N');
const std::string kName175(175, 'N');

TEST(ResourceMessageText, AppendsTheNameWhenItFits) {
  struct Case {
    int id;
    const char* name;
    std::optional<std::string> text;
  };
  // Each expected text is the string-table text, one blank, then the name. Id 0 has empty text, so
  // only " X" is left. At 201 characters the result is the text alone, without the blank. Id 4006
  // has no string, so the result is an empty optional.
  const Case cases[] = {
      {4001, "BALANSERE", "Cannot create dialog box  BALANSERE"},
      {4004, "TRBNLOGO", "Cannot load bitmap  TRBNLOGO"},
      {4005, "Main", "Cannot create window  Main"},
      {4000, nullptr, "Cannot run "},
      {0, "X", " X"},
      {4001, kName174.c_str(), "Cannot create dialog box  " + kName174},  // 200 characters
      {4001, kName175.c_str(), "Cannot create dialog box "},
      {4006, "X", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(ResourceMessageText(c.id, c.name), c.text);
  }
}

// Shows the message on the program's UI thread, then reads and closes the box it opened.
struct ShownBox {
  std::string text;
  std::string caption;
  UINT icon = 0;
  // Starts as -2, so a show that never returned stays apart from IDOK and from 0.
  int result = -2;
};

// Shows the message through driver.Do and finds the box through driver.Call. It presses OK to
// close that box, then checks that no message box is left open.
ShownBox ShowAndClose(int id, const char* name, UINT style) {
  UiDriver driver(&RunEmptyFrameApp);
  ShownBox shown;
  EXPECT_TRUE(driver.Do([&] { shown.result = ShowResourceMessage(GetActiveWindow(), id, name, style); }));
  const std::vector<MessageBoxInfo> boxes = driver.Call([] { return OpenMessageBoxes(); });
  EXPECT_EQ(boxes.size(), 1u);
  // Stops before indexing when no box appeared; text, caption and icon stay empty.
  if (boxes.empty()) return shown;
  shown.text = boxes[0].text;
  shown.caption = boxes[0].caption;
  shown.icon = boxes[0].icon;
  EXPECT_TRUE(driver.Do([&] { PressMessageBoxButton(boxes[0].window, IDOK); }));
  EXPECT_TRUE(driver.Call([] { return OpenMessageBoxes().empty(); }));
  return shown;
}

TEST(ShowResourceMessage, ShowsTheTextUnderTrebinWithTheGivenIcon) {
  const ShownBox shown = ShowAndClose(4001, "BALANSERE", MB_ICONHAND);
  EXPECT_EQ(shown.text, "Cannot create dialog box  BALANSERE");
  EXPECT_EQ(shown.caption, "TREBIN");
  EXPECT_EQ(shown.icon, MB_ICONHAND);
  EXPECT_EQ(shown.result, IDOK);
}

// A missing string shows the fixed "Cannot load string." with MB_ICONHAND, whatever style was
// passed, and the call returns 0 instead of IDOK.
TEST(ShowResourceMessage, AMissingStringShowsOnlyCannotLoadString) {
  const ShownBox shown = ShowAndClose(4006, "X", MB_ICONINFORMATION);
  EXPECT_EQ(shown.text, "Cannot load string.");
  EXPECT_EQ(shown.caption, "TREBIN");
  EXPECT_EQ(shown.icon, MB_ICONHAND);
  EXPECT_EQ(shown.result, 0);
}

}  // namespace
