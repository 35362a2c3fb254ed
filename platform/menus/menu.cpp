#include "platform/menus/menu.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/menus/menu_store.h"
#include "platform/resources/menu_template.h"

namespace {

struct Store {
  std::unordered_map<HMENU, std::unique_ptr<Menu>> menus;
  std::uintptr_t last_handle = 0x20000;
};

Store& TheStore() {
  static Store store;
  return store;
}

HMENU NewMenu() {
  Store& store = TheStore();
  auto handle = reinterpret_cast<HMENU>(++store.last_handle);
  store.menus[handle] = std::make_unique<Menu>();
  return handle;
}

HMENU BuildMenu(const std::vector<MenuItemTemplate>& items) {
  HMENU menu = NewMenu();
  for (const MenuItemTemplate& item : items) {
    switch (item.kind) {
      case MenuItemTemplate::Kind::Command: AppendMenu(menu, MF_STRING, item.id, item.text.c_str()); break;
      case MenuItemTemplate::Kind::Separator: AppendMenu(menu, MF_SEPARATOR, 0, nullptr); break;
      case MenuItemTemplate::Kind::Popup:
        AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(BuildMenu(item.items)), item.text.c_str());
        break;
    }
  }
  return menu;
}

// The menu's number from MAKEINTRESOURCE(n), "#n" or "n"; 0 when it is none of them.
UINT MenuNumber(const char* name) {
  if (!name) return 0;
  if (IS_INTRESOURCE(name)) return static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name));
  std::string text = name[0] == '#' ? name + 1 : name;
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
  return text.size() > 5 ? 0 : static_cast<UINT>(std::atoi(text.c_str()));
}

const MenuItem* FindByCommand(HMENU handle, UINT id) {
  Menu* menu = FindMenu(handle);
  if (!menu) return nullptr;
  for (const MenuItem& item : menu->items) {
    if (item.kind == MenuItem::Kind::Command && item.id == id) return &item;
    if (item.kind == MenuItem::Kind::Popup) {
      if (const MenuItem* found = FindByCommand(item.popup, id)) return found;
    }
  }
  return nullptr;
}

const MenuItem* ItemAt(HMENU handle, int position) {
  Menu* menu = FindMenu(handle);
  if (!menu || position < 0 || position >= static_cast<int>(menu->items.size())) return nullptr;
  return &menu->items[static_cast<std::size_t>(position)];
}

}  // namespace

Menu* FindMenu(HMENU handle) {
  auto it = TheStore().menus.find(handle);
  return it == TheStore().menus.end() ? nullptr : it->second.get();
}

HMENU CreateMenu() { return NewMenu(); }
HMENU CreatePopupMenu() { return NewMenu(); }

BOOL AppendMenu(HMENU handle, UINT flags, UINT_PTR item, const char* text) {
  Menu* menu = FindMenu(handle);
  if (!menu) return FALSE;
  MenuItem entry;
  if (flags & MF_SEPARATOR) {
    entry.kind = MenuItem::Kind::Separator;
  } else if (flags & MF_POPUP) {
    entry.kind = MenuItem::Kind::Popup;
    entry.popup = reinterpret_cast<HMENU>(item);
    if (!FindMenu(entry.popup)) return FALSE;
  } else {
    entry.id = static_cast<UINT>(item);
  }
  entry.text = text ? text : "";
  menu->items.push_back(std::move(entry));
  return TRUE;
}

BOOL DestroyMenu(HMENU handle) {
  Menu* menu = FindMenu(handle);
  if (!menu) return FALSE;
  for (const MenuItem& item : menu->items) {
    if (item.kind == MenuItem::Kind::Popup) DestroyMenu(item.popup);
  }
  TheStore().menus.erase(handle);
  return TRUE;
}

BOOL IsMenu(HMENU handle) { return FindMenu(handle) ? TRUE : FALSE; }

HMENU LoadMenu(HINSTANCE, const char* name) {
  const UINT number = MenuNumber(name);
  if (number == 0) return nullptr;
  std::optional<MenuTemplate> menu = LoadMenuTemplate(number);
  return menu ? BuildMenu(menu->items) : nullptr;
}

int GetMenuItemCount(HMENU handle) {
  Menu* menu = FindMenu(handle);
  return menu ? static_cast<int>(menu->items.size()) : -1;
}

UINT GetMenuItemID(HMENU handle, int position) {
  const MenuItem* item = ItemAt(handle, position);
  return item && item->kind == MenuItem::Kind::Command ? item->id : static_cast<UINT>(-1);
}

HMENU GetSubMenu(HMENU handle, int position) {
  const MenuItem* item = ItemAt(handle, position);
  return item && item->kind == MenuItem::Kind::Popup ? item->popup : nullptr;
}

int GetMenuString(HMENU handle, UINT item_id, char* buffer, int size, UINT flags) {
  const MenuItem* item = (flags & MF_BYPOSITION) ? ItemAt(handle, static_cast<int>(item_id))
                                                 : FindByCommand(handle, item_id);
  if (!item) return 0;
  if (!buffer) return static_cast<int>(item->text.size());
  if (size <= 0) return 0;
  const std::size_t count = std::min(item->text.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, item->text.data(), count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}
