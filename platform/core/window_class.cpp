#include "platform/core/window_class.h"

#include <cstring>

#include "platform/core/window_store.h"

namespace {

// Class names given as small numbers (atoms) are looked up by their text form.
std::string ClassKey(const char* name) {
  if (IS_INTRESOURCE(name)) return "#" + std::to_string(reinterpret_cast<std::uintptr_t>(name));
  return name;
}

std::shared_ptr<WindowClassRecord> ClassOf(HWND handle) {
  Window* window = FindWindowRecord(handle);
  return window ? window->window_class : nullptr;
}

}  // namespace

ATOM RegisterClass(const WNDCLASS* info) {
  if (!info || !info->lpszClassName || !info->lpfnWndProc) return 0;
  auto& store = WindowStore::Get();
  std::string name = ClassKey(info->lpszClassName);
  std::string key = LowerAscii(name);
  if (store.classes().count(key)) return 0;
  auto record = std::make_shared<WindowClassRecord>();
  record->name = name;
  record->info = *info;
  if (info->lpszMenuName) {
    record->menu_name = IS_INTRESOURCE(info->lpszMenuName) ? ClassKey(info->lpszMenuName) : info->lpszMenuName;
  }
  record->info.lpszClassName = nullptr;
  record->info.lpszMenuName = nullptr;
  record->extra.assign(static_cast<std::size_t>(std::max(0, info->cbClsExtra)) / sizeof(LONG_PTR) + 1, 0);
  store.classes()[key] = record;
  return static_cast<ATOM>(0xC000 + store.classes().size());
}

BOOL UnregisterClass(const char* class_name, HINSTANCE) {
  if (!class_name) return FALSE;
  return WindowStore::Get().classes().erase(LowerAscii(ClassKey(class_name))) ? TRUE : FALSE;
}

BOOL GetClassInfo(HINSTANCE, const char* class_name, WNDCLASS* info) {
  if (!class_name) return FALSE;
  auto record = WindowStore::Get().FindClass(ClassKey(class_name));
  if (!record) return FALSE;
  if (info) {
    *info = record->info;
    info->lpszClassName = class_name;
  }
  return TRUE;
}

std::string GetClassNameOf(HWND window) {
  auto record = ClassOf(window);
  return record ? record->name : std::string();
}

int GetClassName(HWND window, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  std::string name = GetClassNameOf(window);
  std::size_t count = std::min(name.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, name.data(), count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}

LONG_PTR GetClassLongPtr(HWND window, int index) {
  auto record = ClassOf(window);
  if (!record) return 0;
  const WNDCLASS& info = record->info;
  switch (index) {
    case GCLP_HBRBACKGROUND: return reinterpret_cast<LONG_PTR>(info.hbrBackground);
    case GCLP_HCURSOR: return reinterpret_cast<LONG_PTR>(info.hCursor);
    case GCLP_HICON: return reinterpret_cast<LONG_PTR>(info.hIcon);
    case GCLP_WNDPROC: return reinterpret_cast<LONG_PTR>(info.lpfnWndProc);
    case GCL_STYLE: return info.style;
    default: break;
  }
  if (index < 0 || static_cast<std::size_t>(index) / sizeof(LONG_PTR) >= record->extra.size()) return 0;
  return record->extra[static_cast<std::size_t>(index) / sizeof(LONG_PTR)];
}

LONG_PTR SetClassLongPtr(HWND window, int index, LONG_PTR value) {
  auto record = ClassOf(window);
  if (!record) return 0;
  LONG_PTR old = GetClassLongPtr(window, index);
  WNDCLASS& info = record->info;
  switch (index) {
    case GCLP_HBRBACKGROUND: info.hbrBackground = reinterpret_cast<HBRUSH>(value); return old;
    case GCLP_HCURSOR: info.hCursor = reinterpret_cast<HCURSOR>(value); return old;
    case GCLP_HICON: info.hIcon = reinterpret_cast<HICON>(value); return old;
    case GCLP_WNDPROC: info.lpfnWndProc = reinterpret_cast<WNDPROC>(value); return old;
    case GCL_STYLE: info.style = static_cast<UINT>(value); return old;
    default: break;
  }
  if (index < 0 || static_cast<std::size_t>(index) / sizeof(LONG_PTR) >= record->extra.size()) return 0;
  record->extra[static_cast<std::size_t>(index) / sizeof(LONG_PTR)] = value;
  return old;
}

DWORD GetClassLong(HWND window, int index) { return static_cast<DWORD>(GetClassLongPtr(window, index)); }
