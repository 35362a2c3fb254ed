// The client form "CLIENT" that fills the main window: logo, title and a picture button per tool. Its
// set-up reads the settings, switches the labels to English and arranges the start-up feature, which opens
// at the first cursor notice the form receives.
#pragma once

#include <cstdint>

#include "framework/service.h"

class Cwm_NONAMEClientBaseDlg : public CSimClientDlg {
 public:
  Cwm_NONAMEClientBaseDlg();
  // The controls' wrappers, colours, fonts and pictures, the framework's set-up, then InitUserForm.
  int InitForm() override;
  virtual int InitUserForm() { return 1; }

 protected:
  // A feature button's click: its tool, with the form as parent.
  void OpenClientFeature(UINT button);

 private:
  AttachedControls controls_;

  DECLARE_MESSAGE_MAP()
};

class Cwm_NONAMEClientDlg : public Cwm_NONAMEClientBaseDlg {
 public:
  // The start-up set-up: settings, the database button shown, English labels, the function plot's first run.
  int InitUserForm() override;

 protected:
  // The first notice presses the start-up feature's button.
  BOOL OnSetCursor(CWnd* window, UINT hit_test, UINT message);

  DECLARE_MESSAGE_MAP()
};

// Set until the start-up feature has been pressed (at most once per run).
extern std::uint8_t StartupFeaturePending;

// Creates the form as the pane of `frame`; null, after message 4001, when it cannot be created.
Cwm_NONAMEClientDlg* CreateClientForm(CWnd* frame);
