// CFileDialog: the open-file dialog as a class-library object. Only the open dialog exists; the filter is
// written with "|" separators.
#pragma once

#include <string>

#include "platform/afx/wnd.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/file_dialog.h"

class CFileDialog {
 public:
  explicit CFileDialog(BOOL open_file_dialog, const char* default_ext = nullptr, const char* file_name = nullptr,
                       DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                       CWnd* parent = nullptr);
  CFileDialog(const CFileDialog&) = delete;
  CFileDialog& operator=(const CFileDialog&) = delete;

  // IDOK or IDCANCEL. The owner is m_ofn.hwndOwner, else the parent's window, else the main window.
  INT_PTR DoModal();
  std::string GetPathName() const;
  std::string GetFileName() const;
  std::string GetFileExt() const;
  std::string GetFileTitle() const;

  OPENFILENAME m_ofn;

 private:
  static constexpr int kPathSize = 260;
  char file_[kPathSize] = {};
  char file_title_[kPathSize] = {};
  std::string filter_;
  std::string default_ext_;
  CWnd* parent_ = nullptr;
};
