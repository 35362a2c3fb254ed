// What the open-file dialog shows of a folder, and how it checks the name OK is pressed with.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs/file_dialog_filter.h"
#include "platform/types.h"

struct FolderEntry {
  std::string shown;  // Windows-1252
  std::string real;   // the name's bytes on disk
};

struct FolderListing {
  std::vector<FolderEntry> folders;  // ".." first unless at the root
  std::vector<FolderEntry> files;    // those the filter lets through
  int error = 0;                     // errno when the folder could not be listed; then nothing is listed
};

// Sorted ignoring case; names starting with "." left out.
FolderListing ListFolder(const std::filesystem::path& folder, const FileFilter& filter);

// The folder a dialog starts in: the initial folder mapped like a data file name when it exists, else the
// current folder.
std::filesystem::path StartFolder(const char* initial);

enum class OpenCheck { kOk, kFolder, kNoFile, kNotRegularFile, kNoPath, kTooLong, kEmpty };

struct OpenChoice {
  OpenCheck check = OpenCheck::kEmpty;
  std::filesystem::path path;  // absolute
};

// `name` (real bytes; absolute or relative to `folder`, each part found whatever its case) checked against
// the dialog's flags and the caller's buffer of `max_bytes` (terminating NUL included).
OpenChoice CheckOpenChoice(const std::filesystem::path& folder, const std::string& name, DWORD flags,
                           std::size_t max_bytes);
// The same for the entry at `path` exactly, as picked in a list: its name is taken as it stands.
OpenChoice CheckOpenPath(const std::filesystem::path& path, DWORD flags, std::size_t max_bytes);

// The entries a Windows-1252 name typed by hand stands for: those shown so, else those shown so but for case.
// Names that differ only in letters the code page cannot show are shown alike (alpha- and beta-pinen.pdb with
// Greek letters both as "?-pinen.pdb"), so a name may stand for several entries.
std::vector<const FolderEntry*> EntriesShownAs(const FolderListing& listing, std::string_view shown);
