#include "platform/dialogs/file_dialog.h"

#include <algorithm>
#include <cstring>

#include "base/cp1252.h"
#include "platform/controls/text_controls.h"
#include "platform/core/api.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/file_dialog_listing.h"
#include "platform/dialogs/message_box.h"
#include "platform/dialogs/system_texts.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTemplate = "FILEOPEN";
constexpr int kFolderText = 1088;
constexpr int kFileList = 1120;
constexpr int kFolderList = 1121;
constexpr int kTypeCombo = 1136;
constexpr int kNameEdit = 1152;

FileDialogAnswerer& Answerer() {
  static FileDialogAnswerer answerer;
  return answerer;
}

struct FileDialogRun {
  OPENFILENAME* ofn = nullptr;
  std::vector<FileFilter> filters;
  int filter = 0;
  fs::path folder;
  FolderListing listing;
};

FileDialogRun* RunOf(HWND dialog) { return reinterpret_cast<FileDialogRun*>(GetWindowLongPtr(dialog, DWLP_USER)); }

void CopyCut(const std::string& text, char* buffer, DWORD size) {
  if (!buffer || size == 0) return;
  const std::size_t count = std::min<std::size_t>(text.size(), size - 1);
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
}

// Writes the chosen path into the caller's fields; it is known to fit.
void Deliver(OPENFILENAME& ofn, const fs::path& path, int filter) {
  const std::string full = path.string();
  const std::string name = path.filename().string();
  CopyCut(full, ofn.lpstrFile, ofn.nMaxFile);
  CopyCut(name, ofn.lpstrFileTitle, ofn.nMaxFileTitle);
  ofn.nFileOffset = static_cast<WORD>(full.size() - name.size());
  const std::size_t dot = name.rfind('.');
  ofn.nFileExtension = dot == std::string::npos ? 0 : static_cast<WORD>(ofn.nFileOffset + dot + 1);
  ofn.nFilterIndex = static_cast<DWORD>(filter + 1);
}

void FillList(HWND list, const std::vector<FolderEntry>& entries) {
  SendMessage(list, WM_SETREDRAW, FALSE, 0);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  for (const FolderEntry& entry : entries) {
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.shown.c_str()));
  }
  SendMessage(list, WM_SETREDRAW, TRUE, 0);
}

void Refill(HWND dialog, FileDialogRun& run) {
  static const FileFilter kEverything;
  const FileFilter& filter =
      run.filters.empty() ? kEverything : run.filters[static_cast<std::size_t>(run.filter)];
  run.listing = ListFolder(run.folder, filter);
  SetDlgItemText(dialog, kFolderText, Utf8ToCp1252(run.folder.string()).c_str());
  FillList(GetDlgItem(dialog, kFolderList), run.listing.folders);
  FillList(GetDlgItem(dialog, kFileList), run.listing.files);
}

void Complain(HWND dialog, const std::string& text) {
  MessageBox(dialog, text.c_str(), SystemText("Open"), MB_OK | MB_ICONEXCLAMATION);
  HWND edit = GetDlgItem(dialog, kNameEdit);
  SetFocus(edit);
  SendMessage(edit, EM_SETSEL, 0, -1);
}

void OpenFolder(HWND dialog, FileDialogRun& run, const fs::path& folder) {
  run.folder = folder.lexically_normal();
  if (run.folder.has_relative_path() && !run.folder.has_filename()) run.folder = run.folder.parent_path();
  SetDlgItemText(dialog, kNameEdit, "");
  Refill(dialog, run);
}

void Accept(HWND dialog, FileDialogRun& run) {
  HWND folders = GetDlgItem(dialog, kFolderList);
  const auto picked = static_cast<int>(SendMessage(folders, LB_GETCURSEL, 0, 0));
  if (GetFocus() == folders && picked >= 0) {
    OpenFolder(dialog, run, run.folder / run.listing.folders[static_cast<std::size_t>(picked)].real);
    return;
  }
  const std::string typed = GetWindowTextString(GetDlgItem(dialog, kNameEdit));
  const OpenChoice choice =
      CheckOpenChoice(run.folder, RealName(run.listing, typed), run.ofn->Flags, run.ofn->nMaxFile);
  switch (choice.check) {
    case OpenCheck::kEmpty: return;
    case OpenCheck::kFolder: OpenFolder(dialog, run, choice.path); return;
    case OpenCheck::kNoFile: Complain(dialog, typed + SystemText("\nFile not found.\nCheck the file name and try again.")); return;
    case OpenCheck::kNoPath: Complain(dialog, typed + SystemText("\nPath not found.\nCheck the path and try again.")); return;
    case OpenCheck::kTooLong: Complain(dialog, typed + SystemText("\nThe path is too long.")); return;
    case OpenCheck::kOk:
      Deliver(*run.ofn, choice.path, run.filter);
      EndDialog(dialog, IDOK);
      return;
  }
}

void InitDialog(HWND dialog, FileDialogRun& run) {
  const OPENFILENAME& ofn = *run.ofn;
  ShowSystemDialogTexts(dialog);
  if (ofn.lpstrTitle) SetWindowText(dialog, ofn.lpstrTitle);
  HWND types = GetDlgItem(dialog, kTypeCombo);
  for (const FileFilter& filter : run.filters) {
    SendMessage(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(filter.description.c_str()));
  }
  SendMessage(types, CB_SETCURSEL, static_cast<WPARAM>(run.filter), 0);
  if (ofn.lpstrFile[0]) SetDlgItemText(dialog, kNameEdit, ofn.lpstrFile);
  Refill(dialog, run);
}

LRESULT FileDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtr(dialog, DWLP_USER, lParam);
    InitDialog(dialog, *reinterpret_cast<FileDialogRun*>(lParam));
    return TRUE;
  }
  FileDialogRun* run = RunOf(dialog);
  if (message != WM_COMMAND || !run) return FALSE;
  const int id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  if (id == IDOK) {
    Accept(dialog, *run);
  } else if (id == IDCANCEL) {
    EndDialog(dialog, IDCANCEL);
  } else if (id == kFileList && code == LBN_SELCHANGE) {
    const auto index = static_cast<int>(SendDlgItemMessage(dialog, kFileList, LB_GETCURSEL, 0, 0));
    if (index >= 0) {
      SetDlgItemText(dialog, kNameEdit, run->listing.files[static_cast<std::size_t>(index)].shown.c_str());
    }
  } else if (id == kFileList && code == LBN_DBLCLK) {
    Accept(dialog, *run);
  } else if (id == kFolderList && code == LBN_DBLCLK) {
    const auto index = static_cast<int>(SendDlgItemMessage(dialog, kFolderList, LB_GETCURSEL, 0, 0));
    if (index >= 0) OpenFolder(dialog, *run, run->folder / run->listing.folders[static_cast<std::size_t>(index)].real);
  } else if (id == kTypeCombo && code == CBN_SELCHANGE) {
    run->filter = std::max(0, static_cast<int>(SendDlgItemMessage(dialog, kTypeCombo, CB_GETCURSEL, 0, 0)));
    Refill(dialog, *run);
  } else {
    return FALSE;
  }
  return TRUE;
}

}  // namespace

void SetFileDialogAnswerer(FileDialogAnswerer answerer) { Answerer() = std::move(answerer); }

BOOL GetOpenFileName(OPENFILENAME* ofn) {
  if (!ofn || !ofn->lpstrFile || ofn->nMaxFile == 0) return FALSE;
  FileDialogRun run;
  run.ofn = ofn;
  run.filters = ParseFilterList(ofn->lpstrFilter);
  if (!run.filters.empty()) {
    run.filter = std::clamp(static_cast<int>(ofn->nFilterIndex) - 1, 0, static_cast<int>(run.filters.size()) - 1);
  }
  run.folder = StartFolder(ofn->lpstrInitialDir);
  if (Answerer()) {
    std::optional<fs::path> answer = Answerer()(*ofn);
    if (!answer) return FALSE;
    const OpenChoice choice = CheckOpenChoice(run.folder, answer->string(), ofn->Flags, ofn->nMaxFile);
    if (choice.check != OpenCheck::kOk) return FALSE;
    Deliver(*ofn, choice.path, run.filter);
    return TRUE;
  }
  const INT_PTR result =
      DialogBoxParam(nullptr, kTemplate, ofn->hwndOwner, FileDialogProc, reinterpret_cast<LPARAM>(&run));
  return result == IDOK ? TRUE : FALSE;
}
