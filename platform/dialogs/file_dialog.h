// The open-file dialog: a modal dialog of ours with the folder's subfolders, its files filtered by type,
// the file name and OK/Cancel. The current folder of the process never changes. Paths come back native
// ("/" separators, the name's real bytes); names are shown in Windows-1252, so several may show alike: an
// entry picked in a list is opened by its place there. A folder that cannot be listed, and a name of something
// that is no regular file, are told to the refused-read listener (base/refused_read.h).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/handles.h"
#include "platform/types.h"

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;

struct OPENFILENAME {
  DWORD lStructSize = sizeof(OPENFILENAME);
  HWND hwndOwner = nullptr;
  HINSTANCE hInstance = nullptr;
  // Description and patterns alternating, each ended by a NUL, the list by another NUL.
  const char* lpstrFilter = nullptr;
  char* lpstrCustomFilter = nullptr;
  DWORD nMaxCustFilter = 0;
  DWORD nFilterIndex = 0;  // 1-based; 0 takes the first
  char* lpstrFile = nullptr;  // in: the initial name; out: the chosen path
  DWORD nMaxFile = 0;         // bytes of lpstrFile, the terminating NUL included
  char* lpstrFileTitle = nullptr;
  DWORD nMaxFileTitle = 0;
  const char* lpstrInitialDir = nullptr;  // mapped like the program's data file names
  const char* lpstrTitle = nullptr;
  DWORD Flags = 0;
  WORD nFileOffset = 0;
  WORD nFileExtension = 0;
  const char* lpstrDefExt = nullptr;
  LPARAM lCustData = 0;
  void* lpfnHook = nullptr;
  const char* lpTemplateName = nullptr;
};

// Runs the dialog; TRUE with the path in lpstrFile on OK. A path that does not fit nMaxFile is refused.
BOOL GetOpenFileName(OPENFILENAME* ofn);

// Tests and scripts: while set, the dialog is not shown and the answerer decides: a path (checked as OK
// checks a typed one: it must exist and fit) or none for Cancel. Null shows the dialog again.
using FileDialogAnswerer = std::function<std::optional<std::filesystem::path>(const OPENFILENAME&)>;
void SetFileDialogAnswerer(FileDialogAnswerer answerer);
