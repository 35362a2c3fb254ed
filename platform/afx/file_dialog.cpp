/*
 * Fills an OPENFILENAME in the constructor that points at buffers and strings owned by the object,
 * then runs the open dialog with it. Name parts are cut from the chosen path using the offsets the
 * dialog writes back.
 */
#include "platform/afx/file_dialog.h"

#include <cstring>

#include "platform/afx/win_app.h"
#include "platform/dialogs/file_dialog_filter.h"

CFileDialog::CFileDialog(BOOL, const char* default_ext, const char* file_name, DWORD flags, const char* filter,
                         CWnd* parent)
    : parent_(parent) {
  // filter_ owns the converted list, so lpstrFilter stays valid for the object's lifetime.
  if (filter) filter_ = BarFilterToList(filter);
  if (default_ext) default_ext_ = default_ext;
  // Copying at most kPathSize - 1 bytes leaves the zeroed last byte, so file_ is always
  // terminated.
  if (file_name) std::strncpy(file_, file_name, kPathSize - 1);
  m_ofn.lpstrFilter = filter ? filter_.c_str() : nullptr;
  // Selects the first filter, counting from 1.
  m_ofn.nFilterIndex = 1;
  m_ofn.lpstrFile = file_;
  m_ofn.nMaxFile = kPathSize;
  m_ofn.lpstrFileTitle = file_title_;
  m_ofn.nMaxFileTitle = kPathSize;
  m_ofn.lpstrDefExt = default_ext ? default_ext_.c_str() : nullptr;
  m_ofn.Flags = flags;
}

INT_PTR CFileDialog::DoModal() {
  if (!m_ofn.hwndOwner) {
    CWnd* owner = parent_ ? parent_ : AfxGetMainWnd();
    m_ofn.hwndOwner = owner ? owner->GetSafeHwnd() : nullptr;
  }
  // A failure and a cancel both come back as IDCANCEL.
  return GetOpenFileName(&m_ofn) ? IDOK : IDCANCEL;
}

std::string CFileDialog::GetPathName() const { return m_ofn.lpstrFile ? m_ofn.lpstrFile : ""; }

// nFileOffset indexes the name within the path: "C:\a\b.txt" has offset 5, giving "b.txt".
std::string CFileDialog::GetFileName() const { return GetPathName().substr(m_ofn.nFileOffset); }

std::string CFileDialog::GetFileExt() const {
  return m_ofn.nFileExtension ? GetPathName().substr(m_ofn.nFileExtension) : std::string();
}

std::string CFileDialog::GetFileTitle() const {
  const std::string name = GetFileName();
  // For "C:\a\b.txt", nFileExtension 7 and nFileOffset 5 give a length of 7 - 5 - 1 = 1, so the
  // title is "b"; with no extension the whole name is used.
  return m_ofn.nFileExtension ? name.substr(0, m_ofn.nFileExtension - m_ofn.nFileOffset - 1) : name;
}
