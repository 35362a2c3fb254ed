// Resource kinds, and where each lives in the resources/ folder:
//   dialogs/NAME.dlg, menus/ID.menu, strings.txt, bitmaps/NAME.png.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class ResourceType { Dialog, Menu, StringTable, Bitmap };

struct ResourceKey {
  ResourceType type;
  std::string name;  // upper case; integer ids as decimal digits
};

// Names compare without regard to ASCII case.
std::string NormalizeResourceName(std::string_view name);

// The key of a file given by its path relative to the resources folder ("dialogs/CLIENT.dlg"), or none for a
// file that is not a resource.
std::optional<ResourceKey> ResourceKeyForPath(std::string_view relativePath);
