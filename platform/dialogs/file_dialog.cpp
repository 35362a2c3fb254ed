/*
 * Implements the open-file dialog on the FILEOPEN template. GetOpenFileName parses the filter
 * list, clamps the chosen filter and picks the start folder, then either asks an installed
 * answerer for a path and checks it without any window, or runs a modal dialog whose procedure
 * gets the FileDialogRun through WM_INITDIALOG and keeps it in DWLP_USER. List picks, typed names
 * and double-clicks all end in OpenChosen, which opens a folder, complains in a message box, or
 * writes the path into the caller's OPENFILENAME and ends with IDOK.
 */
#include "platform/dialogs/file_dialog.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "base/cp1252.h"
#include "base/refused_read.h"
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
  // Empty until SetFileDialogAnswerer installs one; when set, GetOpenFileName answers without
  // showing a window.
  static FileDialogAnswerer answerer;
  return answerer;
}

// The entry last picked in a list, by its place, and the name field's text then: OK opens that entry while the
// field still holds that text (picking a file puts its shown name there).
struct Pick {
  bool folder = false;
  std::size_t index = 0;
  std::string name_text;
};

struct FileDialogRun {
  OPENFILENAME* ofn = nullptr;
  std::vector<FileFilter> filters;
  int filter = 0;
  fs::path folder;
  FolderListing listing;
  std::optional<Pick> pick;
};

FileDialogRun* RunOf(HWND dialog) { return reinterpret_cast<FileDialogRun*>(GetWindowLongPtr(dialog, DWLP_USER)); }

void CopyCut(const std::string& text, char* buffer, DWORD size) {
  if (!buffer || size == 0) return;
  // At most size - 1 bytes are copied and a terminator is always written: size 4 and "abcdef" give
  // "abc".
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
  // Offsets into the full path: "/dir/a.txt" has 10 characters and name 5, so nFileOffset is 5 and
  // the dot at 1 gives nFileExtension 7; no dot gives 0. nFilterIndex is 1-based.
  ofn.nFileOffset = static_cast<WORD>(full.size() - name.size());
  const std::size_t dot = name.rfind('.');
  ofn.nFileExtension = dot == std::string::npos ? 0 : static_cast<WORD>(ofn.nFileOffset + dot + 1);
  ofn.nFilterIndex = static_cast<DWORD>(filter + 1);
}

void FillList(HWND list, const std::vector<FolderEntry>& entries) {
  // Redraw is off while the list is refilled, so it repaints once.
  SendMessage(list, WM_SETREDRAW, FALSE, 0);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  for (const FolderEntry& entry : entries) {
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.shown.c_str()));
  }
  SendMessage(list, WM_SETREDRAW, TRUE, 0);
}

void ShowFolderName(HWND dialog, const fs::path& folder) {
  SetDlgItemText(dialog, kFolderText, Utf8ToCp1252(folder.string()).c_str());
}

// Lists `folder` through the chosen filter and shows it. A folder that cannot be listed is told to the
// refused-read listener and the dialog stays as it was.
bool ShowFolder(HWND dialog, FileDialogRun& run, const fs::path& folder) {
  static const FileFilter kEverything;
  // run.filter is used as an index only when filters exist; otherwise a default FileFilter is
  // used.
  const FileFilter& filter =
      run.filters.empty() ? kEverything : run.filters[static_cast<std::size_t>(run.filter)];
  FolderListing listing = ListFolder(folder, filter);
  if (listing.error != 0) {
    NoteUnlistedFolder(folder, listing.error);
    return false;
  }
  run.folder = folder;
  run.listing = std::move(listing);
  // The remembered pick held an index into the old listing, so it is dropped.
  run.pick.reset();
  ShowFolderName(dialog, folder);
  FillList(GetDlgItem(dialog, kFolderList), run.listing.folders);
  FillList(GetDlgItem(dialog, kFileList), run.listing.files);
  return true;
}

// The index of the entry selected in a list, if any.
std::optional<std::size_t> Selected(HWND dialog, int list) {
  const auto index = static_cast<int>(SendDlgItemMessage(dialog, list, LB_GETCURSEL, 0, 0));
  if (index < 0) return std::nullopt;
  return static_cast<std::size_t>(index);
}

std::string NameText(HWND dialog) { return GetWindowTextString(GetDlgItem(dialog, kNameEdit)); }

void FocusName(HWND dialog) {
  HWND edit = GetDlgItem(dialog, kNameEdit);
  SetFocus(edit);
  SendMessage(edit, EM_SETSEL, 0, -1);
}

void Complain(HWND dialog, const std::string& text) {
  MessageBox(dialog, text.c_str(), SystemText("Open"), MB_OK | MB_ICONEXCLAMATION);
  FocusName(dialog);
}

void OpenFolder(HWND dialog, FileDialogRun& run, const fs::path& folder) {
  fs::path normal = folder.lexically_normal();
  // A trailing separator is dropped ("/a/b/" becomes "/a/b"), while a root such as "/" stays.
  if (normal.has_relative_path() && !normal.has_filename()) normal = normal.parent_path();
  // The name field is cleared only when the folder could be listed.
  if (ShowFolder(dialog, run, normal)) SetDlgItemText(dialog, kNameEdit, "");
}

// Ends the dialog with what `choice` names, opens the folder it names, or says why not; `name` is the name as
// the user sees it.
void OpenChosen(HWND dialog, FileDialogRun& run, const OpenChoice& choice, const std::string& name) {
  switch (choice.check) {
    case OpenCheck::kEmpty: return;
    case OpenCheck::kFolder: OpenFolder(dialog, run, choice.path); return;
    case OpenCheck::kNoFile: Complain(dialog, name + SystemText("\nFile not found.\nCheck the file name and try again.")); return;
    case OpenCheck::kNotRegularFile:
      // A path that is not a regular file is reported to the unread-data listener with EINVAL
      // instead of a message box.
      NoteUnreadDataFile(choice.path, EINVAL);
      FocusName(dialog);
      return;
    case OpenCheck::kNoPath: Complain(dialog, name + SystemText("\nPath not found.\nCheck the path and try again.")); return;
    case OpenCheck::kTooLong: Complain(dialog, name + SystemText("\nThe path is too long.")); return;
    case OpenCheck::kOk:
      Deliver(*run.ofn, choice.path, run.filter);
      EndDialog(dialog, IDOK);
      return;
  }
}

// Opens the entry at `index` of the folder or file list, by its own name whatever it shows as.
void OpenPicked(HWND dialog, FileDialogRun& run, bool folder, std::size_t index) {
  if (folder) {
    OpenFolder(dialog, run, run.folder / run.listing.folders[index].real);
    return;
  }
  // OpenChosen may open a folder and replace run.listing, so the entry is copied rather than
  // referenced.
  const FolderEntry entry = run.listing.files[index];
  OpenChosen(dialog, run, CheckOpenPath(run.folder / entry.real, run.ofn->Flags, run.ofn->nMaxFile), entry.shown);
}

void Accept(HWND dialog, FileDialogRun& run) {
  const auto folder = Selected(dialog, kFolderList);
  // The folder list wins only when it has the focus and a selection, so Enter there opens the
  // selected folder.
  if (folder && GetFocus() == GetDlgItem(dialog, kFolderList)) {
    OpenPicked(dialog, run, true, *folder);
    return;
  }
  const std::string typed = NameText(dialog);
  // The last pick is reused only while the name field holds the text it had then; after an edit
  // the typed text is used.
  if (run.pick && run.pick->name_text == typed) {
    OpenPicked(dialog, run, run.pick->folder, run.pick->index);
    return;
  }
  const std::vector<const FolderEntry*> entries = EntriesShownAs(run.listing, typed);
  // Several entries can show as the same text, so that typed name is ambiguous and must be picked
  // from the list.
  if (entries.size() > 1) {
    Complain(dialog, typed + SystemText("\nThis name stands for more than one file.\nPick the file in the list."));
    return;
  }
  const DWORD flags = run.ofn->Flags;
  const DWORD room = run.ofn->nMaxFile;
  // With no shown-name match the typed text, converted from CP-1252 to UTF-8, is resolved against
  // the current folder; with one match its real name is used.
  OpenChosen(dialog, run,
             entries.empty() ? CheckOpenChoice(run.folder, Cp1252ToUtf8(typed), flags, room)
                             : CheckOpenPath(run.folder / entries.front()->real, flags, room),
             typed);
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
  // A non-empty caller buffer preloads the name field.
  if (ofn.lpstrFile[0]) SetDlgItemText(dialog, kNameEdit, ofn.lpstrFile);
  // The folder name is shown first, so it appears even when listing fails and ShowFolder leaves
  // the dialog unchanged.
  ShowFolderName(dialog, run.folder);
  ShowFolder(dialog, run, run.folder);
}

LRESULT FileDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    // The run pointer arrives in lParam and is stored first; messages before WM_INITDIALOG find no
    // run and return FALSE.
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
    if (const auto index = Selected(dialog, kFileList)) {
      const std::string& shown = run->listing.files[*index].shown;
      SetDlgItemText(dialog, kNameEdit, shown.c_str());
      // The pick records the shown name just put in the field, so OK opens this entry by its real
      // name.
      run->pick = Pick{false, *index, shown};
    }
  } else if (id == kFolderList && code == LBN_SELCHANGE) {
    // A folder pick keeps the field's current text, so OK opens that folder while the text is
    // unchanged.
    if (const auto index = Selected(dialog, kFolderList)) run->pick = Pick{true, *index, NameText(dialog)};
  } else if ((id == kFileList || id == kFolderList) && code == LBN_DBLCLK) {
    if (const auto index = Selected(dialog, id)) OpenPicked(dialog, *run, id == kFolderList, *index);
  } else if (id == kTypeCombo && code == CBN_SELCHANGE) {
    // CB_ERR (-1) becomes filter 0.
    run->filter = std::max(0, static_cast<int>(SendDlgItemMessage(dialog, kTypeCombo, CB_GETCURSEL, 0, 0)));
    ShowFolder(dialog, *run, run->folder);
  } else {
    return FALSE;
  }
  return TRUE;
}

}  // namespace

void SetFileDialogAnswerer(FileDialogAnswerer answerer) { Answerer() = std::move(answerer); }

BOOL GetOpenFileName(OPENFILENAME* ofn) {
  // The caller's buffer must exist and have room; otherwise FALSE with no window.
  if (!ofn || !ofn->lpstrFile || ofn->nMaxFile == 0) return FALSE;
  FileDialogRun run;
  run.ofn = ofn;
  run.filters = ParseFilterList(ofn->lpstrFilter);
  if (!run.filters.empty()) {
    // nFilterIndex is 1-based and clamped: 0 picks the first filter and a too-large value the
    // last.
    run.filter = std::clamp(static_cast<int>(ofn->nFilterIndex) - 1, 0, static_cast<int>(run.filters.size()) - 1);
  }
  run.folder = StartFolder(ofn->lpstrInitialDir);
  if (Answerer()) {
    std::optional<fs::path> answer = Answerer()(*ofn);
    if (!answer) return FALSE;
    // The answered path is checked as a typed one would be; anything but kOk gives FALSE.
    const OpenChoice choice = CheckOpenChoice(run.folder, answer->string(), ofn->Flags, ofn->nMaxFile);
    if (choice.check != OpenCheck::kOk) return FALSE;
    Deliver(*ofn, choice.path, run.filter);
    return TRUE;
  }
  const INT_PTR result =
      DialogBoxParam(nullptr, kTemplate, ofn->hwndOwner, FileDialogProc, reinterpret_cast<LPARAM>(&run));
  // Cancel and a failed run (-1) both give FALSE.
  return result == IDOK ? TRUE : FALSE;
}
