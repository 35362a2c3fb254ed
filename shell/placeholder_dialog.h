// A tool that is not built yet: a small dialog of the tool's own template that says so and closes.
#pragma once

#include "framework/service.h"

class Cwm_PlaceholderDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  Cwm_PlaceholderDlg(const char* template_name, CWnd* parent);
  // The English caption and texts when English is chosen.
  int InitUserDialog() override;
};

// The run-dialog pattern with a stand-in: the modal result, -1 after message 4001 when it cannot be created.
int RunPlaceholderDialog(const char* template_name, CWnd* parent);
