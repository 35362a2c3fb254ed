/*
 * Maps paths under the resources folder to resource keys, and makes names case-insensitive by
 * upper-casing their ASCII letters. kFolders lists the one-level folders with their extensions and
 * types.
 */
#include "platform/resources/resource_key.h"

namespace {

struct Folder {
  std::string_view prefix;
  std::string_view extension;
  ResourceType type;
};

constexpr Folder kFolders[] = {
    {"dialogs/", ".dlg", ResourceType::Dialog},
    {"menus/", ".menu", ResourceType::Menu},
    {"bitmaps/", ".png", ResourceType::Bitmap},
};

constexpr std::string_view kStringTableFile = "strings.txt";

// Compares the normalized tail, so ".MENU" and ".menu" both match; a text shorter than the suffix
// never does.
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         NormalizeResourceName(text.substr(text.size() - suffix.size())) == NormalizeResourceName(suffix);
}

}  // namespace

std::string NormalizeResourceName(std::string_view name) {
  std::string upper(name);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

std::optional<ResourceKey> ResourceKeyForPath(std::string_view relativePath) {
  if (relativePath == kStringTableFile) return ResourceKey{ResourceType::StringTable, NormalizeResourceName("strings")};
  for (const Folder& folder : kFolders) {
    // Folder prefixes compare case-sensitively, and once one matches no other folder is tried. For
    // example "menus/4000.MENU" becomes Menu "4000", while "menus/.menu" leaves an empty name and
    // gives none.
    if (relativePath.substr(0, folder.prefix.size()) != folder.prefix) continue;
    std::string_view file = relativePath.substr(folder.prefix.size());
    if (file.find('/') != std::string_view::npos || !EndsWithIgnoreCase(file, folder.extension)) return std::nullopt;
    file.remove_suffix(folder.extension.size());
    if (file.empty()) return std::nullopt;
    return ResourceKey{folder.type, NormalizeResourceName(file)};
  }
  return std::nullopt;
}
