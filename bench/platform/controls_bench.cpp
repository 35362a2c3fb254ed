// Typing into a multi-line edit and filling list boxes, through the messages a program and a user send.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/paint_check.h"
#include "platform/controls/text_controls.h"
#include "platform/core/api.h"
#include "platform/gdi/gdi.h"
#include "tests/support/message_log.h"

namespace {

// A visible window holding one control of `class_name`, with the dialog font.
struct Host {
  Host(const char* class_name, DWORD style) {
    RegisterEditClass();
    RegisterListBoxClass();
    parent = log.Create("P", WS_POPUP | WS_VISIBLE, {0, 0, 400, 400});
    control = CreateWindowEx(0, class_name, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | style, 10, 10, 300,
                             300, parent, reinterpret_cast<HMENU>(1), nullptr, nullptr);
    SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    SetFocus(control);
    PumpPending();
  }
  MessageLog log;
  HWND parent = nullptr;
  HWND control = nullptr;
};

// 1,000 characters typed as key presses (a line break every 60), then the edit painted.
void TypeIntoMultiLineEdit(benchmark::State& state) {
  Host host("Edit", ES_MULTILINE | ES_WANTRETURN);
  PaintCheck painted(state);
  for (auto _ : state) {
    SetWindowText(host.control, "");
    for (int i = 1; i <= 1000; ++i) {
      const bool enter = i % 60 == 0;
      const unsigned char typed = enter ? '\r' : static_cast<unsigned char>('a' + i % 26);
      InjectKey(enter ? VK_RETURN : VK_OEM, true, typed);
      InjectKey(enter ? VK_RETURN : VK_OEM, false);
    }
    PumpPending();
  }
  state.SetLabel(std::to_string(GetWindowTextLength(host.control)) + " bytes");
}
BENCHMARK(TypeIntoMultiLineEdit)->Unit(benchmark::kMillisecond);

// 10,000 items added to an empty list box (state.range(0): 1 sorted), then the list painted.
void FillListBox(benchmark::State& state) {
  Host host("ListBox", state.range(0) ? LBS_SORT : 0);
  std::vector<std::string> items;
  for (int i = 0; i < 10000; ++i) items.push_back("Compound " + std::to_string((i * 7919) % 10000));
  PaintCheck painted(state);
  for (auto _ : state) {
    SendMessage(host.control, LB_RESETCONTENT, 0, 0);
    for (const std::string& item : items) {
      SendMessage(host.control, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
    UpdateWindow(host.control);
  }
  state.SetLabel(state.range(0) ? "sorted" : "in order");
}
BENCHMARK(FillListBox)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
