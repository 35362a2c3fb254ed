#include "shell/application.h"

#include "framework/refused_read_box.h"
#include "framework/system_texts_language.h"
#include "platform/driver/app_entry.h"
#include "shell/main_frame.h"
#include "shell/menu_commands.h"
#include "shell/startup_problems.h"

Cwm_Application theApp;

BEGIN_MESSAGE_MAP(Cwm_BaseApplication, CWinApp)
  ON_COMMAND_RANGE(kFirstMenuCommand, kLastMenuCommand, RunMenuCommand)
END_MESSAGE_MAP()

BOOL Cwm_BaseApplication::InitInstance() {
  TellRefusedReadsInBoxes();
  // Without its data folder the program would read and write another folder's data: it says so and stops.
  if (StartupMustStop()) {
    ShowStartupProblems(nullptr);
    return FALSE;
  }
  Cwm_MainWnd* frame = CreateMainFrame(nullptr);
  if (!frame) return FALSE;
  m_pMainWnd = frame;
  ShowStartupProblems(frame->m_hWnd);
  return CWinApp::InitInstance();
}

int Cwm_BaseApplication::Subclass3dDialog(HWND) { return 0; }

void Cwm_BaseApplication::RunMenuCommand(UINT id) {
  if (const RunFunction run = MenuCommandFunction(id)) run(CWnd::GetActiveWindow());
}

int RunTrebin() { return AfxWinMain(); }

void RegisterTrebinProgram() {
  SetAppEntry(&RunTrebin);
  FollowProgramLanguageInSystemTexts();
}
