#include "platform/dialogs/file_dialog_listing.h"

#include <algorithm>
#include <system_error>

#include "base/cp1252.h"
#include "base/paths.h"
#include "platform/dialogs/file_dialog.h"

namespace fs = std::filesystem;

namespace {

void SortEntries(std::vector<FolderEntry>& entries) {
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
    const int order = CompareIgnoreCase1252(a.shown, b.shown);
    return order != 0 ? order < 0 : a.real < b.real;
  });
}

}  // namespace

FolderListing ListFolder(const fs::path& folder, const FileFilter& filter) {
  FolderListing listing;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string real = it->path().filename().string();
    if (real.empty() || real[0] == '.') continue;
    FolderEntry entry{Utf8ToCp1252(real), real};
    std::error_code kind_error;
    if (it->is_directory(kind_error)) {
      listing.folders.push_back(std::move(entry));
    } else if (it->is_regular_file(kind_error) && MatchesFilter(entry.shown, filter)) {
      listing.files.push_back(std::move(entry));
    }
  }
  if (error) return FolderListing{{}, {}, error.value()};
  SortEntries(listing.folders);
  SortEntries(listing.files);
  if (folder.has_relative_path()) listing.folders.insert(listing.folders.begin(), {"..", ".."});
  return listing;
}

fs::path StartFolder(const char* initial) {
  std::error_code error;
  const fs::path current = fs::current_path(error);
  if (initial && *initial) {
    fs::path mapped = fs::absolute(MapDataPath(initial), error);
    if (!error && fs::is_directory(mapped, error)) return mapped.lexically_normal();
  }
  return current;
}

OpenChoice CheckOpenChoice(const fs::path& folder, const std::string& name, DWORD flags, std::size_t max_bytes) {
  if (name.empty()) return {OpenCheck::kEmpty, {}};
  std::string native = name;
  std::replace(native.begin(), native.end(), '\\', '/');
  fs::path path = (folder / native).lexically_normal();
  std::error_code error;
  // As on the system the program was made for, names are found whatever their case.
  if (!fs::exists(path, error)) {
    const fs::path mapped = (folder / MapDataPath(native, folder)).lexically_normal();
    if (fs::exists(mapped, error)) path = mapped;
  }
  return CheckOpenPath(path, flags, max_bytes);
}

OpenChoice CheckOpenPath(const fs::path& path, DWORD flags, std::size_t max_bytes) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (fs::is_directory(status)) return {OpenCheck::kFolder, path};
  const bool folder_exists = fs::is_directory(path.parent_path(), error);
  if ((flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !folder_exists) return {OpenCheck::kNoPath, path};
  if ((flags & OFN_FILEMUSTEXIST) && !fs::is_regular_file(status)) {
    return {fs::exists(status) ? OpenCheck::kNotRegularFile : OpenCheck::kNoFile, path};
  }
  if (path.string().size() + 1 > max_bytes) return {OpenCheck::kTooLong, path};
  return {OpenCheck::kOk, path};
}

std::vector<const FolderEntry*> EntriesShownAs(const FolderListing& listing, std::string_view shown) {
  std::vector<const FolderEntry*> entries;
  for (bool exact : {true, false}) {
    for (const auto* list : {&listing.files, &listing.folders}) {
      for (const FolderEntry& entry : *list) {
        if (exact ? entry.shown == shown : EqualsIgnoreCase1252(entry.shown, shown)) entries.push_back(&entry);
      }
    }
    if (!entries.empty()) break;
  }
  return entries;
}
