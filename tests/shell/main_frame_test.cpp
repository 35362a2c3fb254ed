// The main window's pane registry, reached through the private window message.
#include "framework/private_message.h"
#include "tests/shell/shell_program_fixture.h"

namespace {

TEST_F(ShellProgramTest, TheMainWindowKeepsOnePaneForEachPosition) {
  Start();
  HWND frame = Frame();
  HWND form = Driver().Control(static_cast<int>(AFX_IDW_PANE_FIRST));
  const auto answers = Driver().Call([frame, form] {
    const auto pane = [frame](LPARAM position) {
      auto* window = reinterpret_cast<CWnd*>(SendPrivateMessage(frame, kGetPane, position));
      return window ? window->m_hWnd : HWND{};
    };
    const auto set = [frame](CWnd* window, UINT position) {
      PaneRegistration registration{window, position};
      return SendPrivateMessage(frame, kSetPane, reinterpret_cast<LPARAM>(&registration));
    };
    CWnd* form_object = CWnd::FromHandlePermanent(form);
    std::vector<HWND> seen{pane(kPaneClient), pane(kPaneLeft)};
    set(form_object, kPaneLeft);
    set(form_object, 0x1234);
    seen.insert(seen.end(), {pane(kPaneLeft), pane(0x10000 | kPaneLeft), pane(0x1234)});
    set(nullptr, kPaneLeft);
    seen.push_back(pane(kPaneLeft));
    const LRESULT others = SendPrivateMessage(frame, static_cast<PrivateMessageCode>(8), 0) |
                           SendPrivateMessage(frame, static_cast<PrivateMessageCode>(99), 0);
    return std::pair{seen, others};
  });
  EXPECT_EQ(answers.first, (std::vector<HWND>{form, nullptr, form, form, nullptr, nullptr}));
  EXPECT_EQ(answers.second, 0);
}

}  // namespace
