// Runs the periodic table's dialogs under the test driver in a fresh copy of the shipped data folder, with
// the settings and the language they read restored after each test.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chemcore/language.h"
#include "platform/afx/wnd.h"
#include "platform/controls/button.h"
#include "platform/controls/control_messages.h"
#include "platform/dialogs/message_box.h"
#include "ptable/element_properties_dialog.h"
#include "ptable/run_functions.h"
#include "ptable/selected_element.h"
#include "settings/settings.h"
#include "tests/support/program_test.h"
#include "tests/support/window_reads.h"

class PtableUiTest : public ProgramTest {
 protected:
  void SetUp() override { StartProgram(&RunEmptyFrameApp); }
  void TearDown() override {
    ProgramTest::TearDown();
    LanguageCode = saved_language_;
    PropertiesPaneMode = saved_pane_;
    PeriodicTableProperty = saved_table_property_;
    PeriodicGraphProperty = saved_graph_property_;
    PeriodicGraphMainGroups = saved_main_groups_;
    SelectedElement = 0;
  }

  // Opens the periodic table over the frame; its window, which is then active.
  HWND OpenTable() {
    const bool opened = Driver().Do([] { RunPeriodicTableDialog(CWnd::GetActiveWindow()); });
    EXPECT_TRUE(opened) << Driver().error();
    return Driver().ActiveWindow();
  }
  // Opens the property graph from the table's "Grafikk" button; its window.
  HWND OpenGraph() {
    OpenTable();
    const bool opened = Driver().ClickControl(697);
    EXPECT_TRUE(opened) << Driver().error();
    return Driver().ActiveWindow();
  }

  // The element properties window, or null.
  HWND PropertiesWindow() {
    return Driver().Call([] { return ElementPropertiesWindow ? ElementPropertiesWindow->m_hWnd : HWND{}; });
  }
  // Moves a window off the periodic table, so that the table's buttons can be clicked.
  void MoveAside(HWND window) {
    ASSERT_TRUE(Driver().Do([window] { SetWindowPos(window, nullptr, 700, 560, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }));
  }
  template <typename T>
  void SetOnUiThread(T& global, T value) {
    ASSERT_TRUE(Driver().Do([&global, value] { global = value; }));
  }
  template <typename T>
  T ReadOnUiThread(const T& global) {
    return Driver().Call([&global] { return global; });
  }

  std::string TextOf(HWND top, int id) { return Driver().Text(Driver().Control(id, top)); }
  UINT StateOf(HWND top, int id) {
    HWND control = Driver().Control(id, top);
    return Driver().Call([control] { return static_cast<UINT>(SendMessage(control, BM_GETSTATE, 0, 0)); });
  }
  std::vector<std::string> ListRows(HWND top, int id) { return ListBoxItems(Driver(), Driver().Control(id, top)); }
  // Clicks a control of a window that need not be the active one, as the mouse would.
  void ClickIn(HWND top, int id) {
    const RECT rect = Driver().ScreenRect(Driver().Control(id, top));
    ASSERT_TRUE(Driver().Click({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2})) << Driver().error();
  }
  std::optional<MessageBoxInfo> OpenBox() { return FirstOpenMessageBox(Driver()); }

 private:
  std::int32_t saved_language_ = LanguageCode;
  std::int32_t saved_pane_ = PropertiesPaneMode;
  std::int32_t saved_table_property_ = PeriodicTableProperty;
  std::int32_t saved_graph_property_ = PeriodicGraphProperty;
  std::int32_t saved_main_groups_ = PeriodicGraphMainGroups;
};
