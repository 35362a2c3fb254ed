// The client form: a child pane of the frame from its template, registered with the frame while it lives.
#include <gtest/gtest.h>

#include <map>

#include "framework/private_message.h"
#include "framework/sim_client_dlg.h"
#include "platform/driver/app_entry.h"
#include "platform/driver/ui_driver.h"
#include "tests/platform/resources_fixture.h"

namespace {

// The template is a 120 x 60 unit popup with a caption and one edit control. The form's expected
// style, WS_CHILD | WS_VISIBLE | WS_BORDER, shows that the popup, caption and frame styles are
// replaced.
constexpr const char* kTemplate = R"(DIALOG FORMTEST
CAPTION "Form"
STYLE WS_POPUP WS_CAPTION WS_SYSMENU DS_MODALFRAME WS_VISIBLE
FONT 8 "Helv"
RECT 0 0 120 60
CONTROL edit 10 "" 4 4 60 12 WS_TABSTOP
)";

// A frame keeping the pane registry of the private message, and what it was told.
class PaneFrame : public CFrameWnd {
 public:
  // Pane windows by position, as answered to kGetPane. registrations keeps every kSetPane in
  // order, including ones with a null window.
  std::map<UINT, CWnd*> panes;
  std::vector<std::pair<CWnd*, UINT>> registrations;

 protected:
  // kGetPane takes the position from the low word of data and returns the stored window, or null
  // through operator[] when none was set. kSetPane receives a PaneRegistration pointer and records
  // it in both containers.
  LRESULT OnPrivateMessage(WPARAM code, LPARAM data) {
    if (code == kGetPane) return reinterpret_cast<LRESULT>(panes[LOWORD(static_cast<WPARAM>(data))]);
    if (code == kSetPane) {
      const auto* pane = reinterpret_cast<const PaneRegistration*>(data);
      registrations.emplace_back(pane->window, pane->position);
      panes[pane->position] = pane->window;
    }
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaneFrame, CFrameWnd)
  ON_REGISTERED_MESSAGE(PrivateMessageId, OnPrivateMessage)
END_MESSAGE_MAP()

class TestForm : public CSimClientDlg {
 public:
  using CSimClientDlg::CSimClientDlg;
  PaneFrame* frame = nullptr;
  // How many registrations the frame had seen when the form's set-up ran.
  int registrations_at_init = -1;

  // Counts the registrations before the base set-up runs. The first test expects 0 here, so the
  // form registers only after this point.
  int InitForm() override {
    registrations_at_init = static_cast<int>(frame->registrations.size());
    return CSimClientDlg::InitForm();
  }
};

// Handles filled by Build inside the driver and read back through it. form_window is kept apart
// from form so it can still be checked once that object is gone.
struct Scene {
  PaneFrame* frame = nullptr;
  TestForm* form = nullptr;
  HWND form_window = nullptr;
  int created = 0;
};

class ClientForm : public ::testing::Test {
 protected:
  ScopedResource template_{ResourceType::Dialog, "FORMTEST", kTemplate};
  UiDriver driver_{&RunEmptyFrameApp};
  Scene scene_;

  // Creates the frame and then a form from the named template. When Create returns 0, the form
  // object is deleted here.
  void Build(const char* template_name) {
    ASSERT_TRUE(driver_.Do([this, template_name] {
      scene_.frame = new PaneFrame;
      scene_.frame->Create(nullptr, "Pane frame", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, {0, 0, 300, 300});
      scene_.form = new TestForm(template_name);
      scene_.form->frame = scene_.frame;
      scene_.created = scene_.form->Create(scene_.frame);
      scene_.form_window = scene_.form->m_hWnd;
      if (!scene_.created) delete scene_.form;
    }));
  }
};

TEST_F(ClientForm, BecomesTheFramesPaneAndTheFrameTakesItsSize) {
  Build("FORMTEST");
  ASSERT_EQ(scene_.created, 1);
  HWND form = scene_.form_window;
  // The form is a bordered child, and its ID is 0xE900, the MFC first pane ID.
  EXPECT_EQ(driver_.Style(form), DWORD{WS_CHILD | WS_VISIBLE | WS_BORDER});
  EXPECT_EQ(driver_.Call([form] { return GetDlgCtrlID(form); }), 0xE900);
  const auto registrations = driver_.Call([this] { return scene_.frame->registrations; });
  ASSERT_EQ(registrations.size(), 1u);
  EXPECT_EQ(registrations[0].first, scene_.form);
  EXPECT_EQ(registrations[0].second, UINT{kPaneClient});
  EXPECT_EQ(driver_.Call([this] { return scene_.form->registrations_at_init; }), 0);

  // The frame takes the form's size, so the form's window rectangle and the frame's client area
  // must agree.
  const auto [form_size, frame_client] = driver_.Call([this, form] {
    RECT window, client;
    GetWindowRect(form, &window);
    GetClientRect(scene_.frame->m_hWnd, &client);
    return std::pair{SIZE{window.right - window.left, window.bottom - window.top}, SIZE{client.right, client.bottom}};
  });
  EXPECT_EQ(form_size, frame_client);
  EXPECT_EQ(form_size, (SIZE{210 + 2, 98 + 2}));  // the template's 120 x 60 units and the border
  // Focus must be on the form or on its edit control.
  EXPECT_EQ(driver_.Call([form] { return IsChild(form, GetFocus()) || GetFocus() == form; }), true);

  ASSERT_TRUE(driver_.Do([this] { scene_.frame->DestroyWindow(); }));
}

// A second form in the same frame destroys the first window. The frame then sees three
// registrations: the first form, a null for kPaneClient when the first unregisters, and the second
// form, which ends up as the pane.
TEST_F(ClientForm, UnregistersWhenDestroyedAndReplacesAnEarlierPane) {
  Build("FORMTEST");
  ASSERT_EQ(scene_.created, 1);
  HWND first = scene_.form_window;
  ASSERT_TRUE(driver_.Do([this] {
    auto* second = new TestForm("FORMTEST");
    second->frame = scene_.frame;
    scene_.created = second->Create(scene_.frame);
    scene_.form_window = second->m_hWnd;
  }));
  EXPECT_FALSE(driver_.Call([first] { return IsWindow(first); }));
  const auto registrations = driver_.Call([this] { return scene_.frame->registrations; });
  ASSERT_EQ(registrations.size(), 3u);
  EXPECT_EQ(registrations[1], (std::pair<CWnd*, UINT>{nullptr, kPaneClient}));
  EXPECT_NE(registrations[2].first, nullptr);
  EXPECT_EQ(driver_.Call([this] { return scene_.frame->panes[kPaneClient]->m_hWnd; }), scene_.form_window);
  ASSERT_TRUE(driver_.Do([this] { scene_.frame->DestroyWindow(); }));
}

// A template that is not found makes Create return 0, and no kSetPane reaches the frame.
TEST_F(ClientForm, AMissingTemplateCreatesAndRegistersNothing) {
  Build("NOSUCH");
  EXPECT_EQ(scene_.created, 0);
  EXPECT_TRUE(driver_.Call([this] { return scene_.frame->registrations.empty(); }));
  ASSERT_TRUE(driver_.Do([this] { scene_.frame->DestroyWindow(); }));
}

}  // namespace
