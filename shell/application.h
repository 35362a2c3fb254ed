// The application object: start-up creates the main window, the menu commands 4000-4057 start the tools,
// and the loop ends when the main window is destroyed.
#pragma once

#include "framework/service.h"

class Cwm_BaseApplication : public CWinApp {
 public:
  // Creates the main frame; FALSE, ending the program, when its window cannot be made.
  BOOL InitInstance() override;
  // The 3-D control library of the old platform has no counterpart here: nothing is subclassed, 0.
  virtual int Subclass3dDialog(HWND window);

 protected:
  // Calls the command's tool with the active window as parent.
  void RunMenuCommand(UINT id);

  DECLARE_MESSAGE_MAP()
};

class Cwm_Application : public Cwm_BaseApplication {};

extern Cwm_Application theApp;

// Runs the program to its end and returns its exit code.
int RunTrebin();
// Makes the program the one that the test driver and trebin-script run.
void RegisterTrebinProgram();
