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
};

// Sorted ignoring case; names starting with "." left out; an unreadable folder lists nothing.
FolderListing ListFolder(const std::filesystem::path& folder, const FileFilter& filter);

// The folder a dialog starts in: the initial folder mapped like a data file name when it exists, else the
// current folder.
std::filesystem::path StartFolder(const char* initial);

enum class OpenCheck { kOk, kFolder, kNoFile, kNoPath, kTooLong, kEmpty };

struct OpenChoice {
  OpenCheck check = OpenCheck::kEmpty;
  std::filesystem::path path;  // absolute
};

// `name` (real bytes; absolute or relative to `folder`, each part found whatever its case) checked against
// the dialog's flags and the caller's buffer of `max_bytes` (terminating NUL included).
OpenChoice CheckOpenChoice(const std::filesystem::path& folder, const std::string& name, DWORD flags,
                           std::size_t max_bytes);
// The real name for a Windows-1252 name typed or picked: a listed entry's own bytes (an entry spelled the
// same first, then one differing in case only), else the UTF-8 form.
std::string RealName(const FolderListing& listing, std::string_view shown);
