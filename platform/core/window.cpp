#include "platform/core/window.h"

#include <algorithm>

#include "platform/core/backend.h"
#include "platform/core/cursor.h"
#include "platform/core/focus.h"
#include "platform/core/input.h"
#include "platform/core/message.h"
#include "platform/core/message_queue.h"
#include "platform/core/messages.h"
#include "platform/core/paint.h"
#include "platform/core/styles.h"
#include "platform/core/window_state.h"
#include "platform/core/window_store.h"

namespace {

void (*g_creation_hook)(HWND) = nullptr;
void (*g_destroyed_hook)(HWND) = nullptr;

constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;

std::string ClassKey(const char* name) {
  if (IS_INTRESOURCE(name)) return "#" + std::to_string(reinterpret_cast<std::uintptr_t>(name));
  return name;
}

void RecalculateClient(HWND handle) {
  Window* window = FindWindowRecord(handle);
  if (!window) return;
  RECT rect = window->rect;
  SendMessage(handle, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&rect));
  window = FindWindowRecord(handle);
  if (!window) return;
  RECT client = IntersectRects(rect, window->rect);
  if (IsRectEmptyArea(client)) client = {rect.left, rect.top, rect.left, rect.top};
  OffsetRect(&client, -window->rect.left, -window->rect.top);
  window->client = client;
}

void SendDestroy(HWND handle) {
  SendMessage(handle, WM_DESTROY, 0, 0);
  Window* window = FindWindowRecord(handle);
  if (!window) return;
  std::vector<HWND> children = window->children;
  for (HWND child : children) {
    if (Window* record = FindWindowRecord(child)) {
      record->destroying = true;
      SendDestroy(child);
    }
  }
}

void SendNcDestroyAndRemove(HWND handle) {
  Window* window = FindWindowRecord(handle);
  if (!window) return;
  std::vector<HWND> children = window->children;
  for (HWND child : children) SendNcDestroyAndRemove(child);
  SendMessage(handle, WM_NCDESTROY, 0, 0);
  window = FindWindowRecord(handle);
  if (!window) return;
  bool top_level = IsTopLevel(*window);
  if (Window* parent = top_level ? nullptr : FindWindowRecord(window->parent)) std::erase(parent->children, handle);
  ForgetWindowForFocus(handle);
  WindowStore::Get().Remove(handle);
  if (top_level) CurrentBackend().TopLevelDestroyed(handle);
  if (g_destroyed_hook) g_destroyed_hook(handle);
}

bool Contains(HWND ancestor, HWND window) { return window && (window == ancestor || IsChild(ancestor, window)); }

}  // namespace

HWND CreateWindowEx(DWORD ex_style, const char* class_name, const char* window_name, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param) {
  if (!class_name) return nullptr;
  auto& store = WindowStore::Get();
  auto window_class = store.FindClass(ClassKey(class_name));
  if (!window_class) return nullptr;
  bool child = style & WS_CHILD;
  Window* parent_record = FindWindowRecord(parent);
  if (child && !parent_record) return nullptr;
  if (x == CW_USEDEFAULT) x = y = 0;
  if (width == CW_USEDEFAULT) {
    width = child ? 0 : kDefaultWidth;
    height = child ? 0 : kDefaultHeight;
  }

  auto record = std::make_unique<Window>();
  HWND handle = record->handle = store.NewHandle();
  record->window_class = window_class;
  record->proc = window_class->info.lpfnWndProc;
  record->style = style & ~WS_VISIBLE;
  record->ex_style = ex_style;
  record->text = window_name ? window_name : "";
  record->id = child ? reinterpret_cast<UINT_PTR>(menu) : 0;
  record->menu = child ? nullptr : menu;
  record->parent = child ? parent : nullptr;
  record->owner = (!child && parent_record) ? TopLevelOf(parent_record)->handle : nullptr;
  record->rect = {x, y, x + std::max(0, width), y + std::max(0, height)};
  record->client = {0, 0, std::max(0, width), std::max(0, height)};
  record->extra.assign(static_cast<std::size_t>(std::max(0, window_class->info.cbWndExtra)) / sizeof(LONG_PTR) + 1,
                       0);
  store.Add(std::move(record));
  if (child) {
    parent_record->children.push_back(handle);
  } else {
    store.top_levels().insert(store.top_levels().begin(), handle);
    AllocateSurface(handle);
    CurrentBackend().TopLevelCreated(handle);
    CurrentBackend().TopLevelTitle(handle, window_name ? window_name : "");
  }
  if (g_creation_hook) g_creation_hook(handle);

  CREATESTRUCT create{param, instance, menu, parent, height, width, y, x, static_cast<LONG>(style), window_name,
                      class_name, ex_style};
  if (!SendMessage(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create))) {
    DestroyWindow(handle);
    return nullptr;
  }
  RecalculateClient(handle);
  if (!IsWindow(handle) || SendMessage(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
    DestroyWindow(handle);
    return nullptr;
  }
  Window* created = FindWindowRecord(handle);
  if (!created) return nullptr;
  RECT client = ClientRectLocal(*created);
  POINT origin{created->rect.left + created->client.left, created->rect.top + created->client.top};
  SendMessage(handle, WM_SIZE, SIZE_RESTORED,
              MAKELPARAM(static_cast<WORD>(client.right), static_cast<WORD>(client.bottom)));
  SendMessage(handle, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(origin.x), static_cast<WORD>(origin.y)));
  if ((style & WS_VISIBLE) && IsWindow(handle)) ShowWindow(handle, SW_SHOW);
  return IsWindow(handle) ? handle : nullptr;
}

HWND CreateWindow(const char* class_name, const char* window_name, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, HINSTANCE instance, void* param) {
  return CreateWindowEx(0, class_name, window_name, style, x, y, width, height, parent, menu, instance, param);
}

BOOL DestroyWindow(HWND handle) {
  Window* window = FindWindowRecord(handle);
  if (!window || window->destroying) return FALSE;
  window->destroying = true;
  if (window->style & WS_VISIBLE) ShowWindow(handle, SW_HIDE);
  if (Contains(handle, GetActiveWindow())) ActivateOtherThan(handle);

  std::vector<HWND> owned;
  for (HWND top : WindowStore::Get().top_levels()) {
    if (Window* record = FindWindowRecord(top); record && record->owner == handle) owned.push_back(top);
  }
  for (HWND top : owned) DestroyWindow(top);

  if (Contains(handle, GetCapture())) ReleaseCapture();
  if (Contains(handle, GetFocus())) SetFocus(nullptr);
  SendDestroy(handle);
  SendNcDestroyAndRemove(handle);
  return TRUE;
}

BOOL IsWindow(HWND handle) { return FindWindowRecord(handle) ? TRUE : FALSE; }

HWND GetParent(HWND handle) {
  Window* window = FindWindowRecord(handle);
  if (!window) return nullptr;
  if (!IsTopLevel(*window)) return window->parent;
  return (window->style & WS_POPUP) ? window->owner : nullptr;
}

HWND SetParent(HWND child, HWND new_parent) {
  Window* window = FindWindowRecord(child);
  Window* parent = FindWindowRecord(new_parent);
  if (!window || !parent || IsTopLevel(*window) || Contains(child, new_parent)) return nullptr;
  HWND old = window->parent;
  if (Window* old_parent = FindWindowRecord(old)) std::erase(old_parent->children, child);
  window->parent = new_parent;
  parent->children.push_back(child);
  InvalidateRect(new_parent, nullptr, TRUE);
  if (old) InvalidateRect(old, nullptr, TRUE);
  return old;
}

HWND GetAncestor(HWND handle, UINT flags) {
  Window* window = FindWindowRecord(handle);
  if (!window) return nullptr;
  if (flags == GA_PARENT) return IsTopLevel(*window) ? nullptr : window->parent;
  Window* top = TopLevelOf(window);
  if (flags == GA_ROOTOWNER) {
    while (Window* owner = FindWindowRecord(top->owner)) top = owner;
  }
  return top->handle;
}

BOOL IsChild(HWND parent, HWND handle) {
  Window* window = FindWindowRecord(handle);
  while (window && !IsTopLevel(*window)) {
    if (window->parent == parent) return TRUE;
    window = FindWindowRecord(window->parent);
  }
  return FALSE;
}

HWND GetWindow(HWND handle, UINT relation) {
  Window* window = FindWindowRecord(handle);
  if (!window) return nullptr;
  if (relation == GW_CHILD) return window->children.empty() ? nullptr : window->children.front();
  if (relation == GW_OWNER) return IsTopLevel(*window) ? window->owner : nullptr;
  Window* parent = IsTopLevel(*window) ? nullptr : FindWindowRecord(window->parent);
  const std::vector<HWND>& siblings = parent ? parent->children : WindowStore::Get().top_levels();
  auto it = std::find(siblings.begin(), siblings.end(), handle);
  if (it == siblings.end()) return nullptr;
  switch (relation) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    case GW_HWNDNEXT: return it + 1 == siblings.end() ? nullptr : *(it + 1);
    case GW_HWNDPREV: return it == siblings.begin() ? nullptr : *(it - 1);
    default: return nullptr;
  }
}

HWND GetTopWindow(HWND handle) {
  if (!handle) return WindowStore::Get().top_levels().empty() ? nullptr : WindowStore::Get().top_levels().front();
  return GetWindow(handle, GW_CHILD);
}

HWND GetDlgItem(HWND dialog, int id) {
  Window* window = FindWindowRecord(dialog);
  if (!window) return nullptr;
  for (HWND child : window->children) {
    if (Window* record = FindWindowRecord(child); record && record->id == static_cast<UINT_PTR>(id)) return child;
  }
  return nullptr;
}

int GetDlgCtrlID(HWND handle) {
  Window* window = FindWindowRecord(handle);
  return window ? static_cast<int>(window->id) : 0;
}

std::vector<HWND> TopLevelWindows() { return WindowStore::Get().top_levels(); }

std::vector<HWND> ChildWindows(HWND parent) {
  Window* window = FindWindowRecord(parent);
  return window ? window->children : std::vector<HWND>{};
}

LONG_PTR GetWindowLongPtr(HWND handle, int index) {
  Window* window = FindWindowRecord(handle);
  if (!window) return 0;
  switch (index) {
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(window->proc);
    case GWLP_HINSTANCE: return 0;
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>(IsTopLevel(*window) ? window->owner : window->parent);
    case GWLP_ID: return static_cast<LONG_PTR>(window->id);
    case GWL_STYLE: return static_cast<LONG_PTR>(window->style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(window->ex_style);
    case GWLP_USERDATA: return window->user_data;
    default: break;
  }
  std::size_t slot = static_cast<std::size_t>(index) / sizeof(LONG_PTR);
  if (index < 0 || slot >= window->extra.size()) return 0;
  return window->extra[slot];
}

LONG_PTR SetWindowLongPtr(HWND handle, int index, LONG_PTR value) {
  Window* window = FindWindowRecord(handle);
  if (!window) return 0;
  LONG_PTR old = GetWindowLongPtr(handle, index);
  switch (index) {
    case GWLP_WNDPROC: window->proc = reinterpret_cast<WNDPROC>(value); return old;
    case GWLP_ID: window->id = static_cast<UINT_PTR>(value); return old;
    case GWL_STYLE: {
      DWORD visible = window->style & WS_VISIBLE;
      window->style = (static_cast<DWORD>(value) & ~WS_VISIBLE) | visible;
      return old;
    }
    case GWL_EXSTYLE: window->ex_style = static_cast<DWORD>(value); return old;
    case GWLP_USERDATA: window->user_data = value; return old;
    case GWLP_HWNDPARENT:
      if (IsTopLevel(*window)) window->owner = reinterpret_cast<HWND>(value);
      return old;
    default: break;
  }
  std::size_t slot = static_cast<std::size_t>(index) / sizeof(LONG_PTR);
  if (index < 0 || slot >= window->extra.size()) return 0;
  window->extra[slot] = value;
  return old;
}

LONG GetWindowLong(HWND handle, int index) { return static_cast<LONG>(GetWindowLongPtr(handle, index)); }

LONG SetWindowLong(HWND handle, int index, LONG value) {
  LONG_PTR stored = (index == GWL_STYLE || index == GWL_EXSTYLE) ? static_cast<LONG_PTR>(static_cast<DWORD>(value))
                                                                 : value;
  return static_cast<LONG>(SetWindowLongPtr(handle, index, stored));
}

HMENU GetMenu(HWND handle) {
  Window* window = FindWindowRecord(handle);
  return window ? window->menu : nullptr;
}

BOOL SetMenu(HWND handle, HMENU menu) {
  Window* window = FindWindowRecord(handle);
  if (!window || !IsTopLevel(*window)) return FALSE;
  window->menu = menu;
  RecalculateClient(handle);
  RedrawWindow(handle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  return TRUE;
}

void SetWindowCreationHook(void (*created)(HWND)) { g_creation_hook = created; }
void SetWindowDestroyedHook(void (*destroyed)(HWND)) { g_destroyed_hook = destroyed; }

void RecalculateClientArea(HWND handle) { RecalculateClient(handle); }

void ResetWindowSystem() {
  std::vector<HWND> tops = WindowStore::Get().top_levels();
  for (HWND top : tops) DestroyWindow(top);
  ResetMessageQueue();
  ResetInputState();
  WindowStore::Get().Clear();
}
