/*
 * Binds window handles to CWnd objects and routes their messages through message maps. Attach
 * records an object in the permanent map, while FromHandle falls back to temporary wrappers.
 * CreateEx marks the object as pending, and the creation hook subclasses the new window to
 * AfxWndProc, which stacks the message for Default and calls WindowProc, OnWndMsg and the map
 * entry's cracker. At WM_NCDESTROY the object is detached and PostNcDestroy is called.
 */
#include "platform/afx/wnd.h"

#include <memory>
#include <vector>

#include "platform/afx/frame_wnd.h"
#include "platform/afx/wrapper_maps.h"

namespace {

using WindowMaps = WrapperMaps<HWND, CWnd>;

// A function-local static, so the maps exist on first use whatever the order of static
// initialization.
WindowMaps& Maps() {
  static WindowMaps maps;
  return maps;
}

struct CurrentMessage {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
// One entry per AfxWndProc call in progress; nested sends push more, and Default replays the top
// one, the message the current handler is in.
std::vector<CurrentMessage>& MessageStack() {
  static std::vector<CurrentMessage> stack;
  return stack;
}

// Set by AfxHookWindowCreate for one CreateWindowEx call; the first window the creation hook
// reports takes it.
CWnd* g_window_being_created = nullptr;

void ForgetDestroyedWindow(HWND window) { Maps().Forget(window, &CWnd::m_hWnd); }

void AttachWindowBeingCreated(HWND window) {
  CWnd* object = g_window_being_created;
  if (!object) return;
  // Cleared before subclassing, so any window reported while SubclassWindow runs is not bound to
  // the same object.
  g_window_being_created = nullptr;
  object->SubclassWindow(window);
}

void InstallHooks() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  SetWindowCreationHook(&AttachWindowBeingCreated);
  SetWindowDestroyedHook(&ForgetDestroyedWindow);
}

}  // namespace

const char* AfxPlainWindowClass(const char* name, HBRUSH background) {
  if (!GetClassInfo(nullptr, name, nullptr)) {
    WNDCLASS window_class;
    window_class.style = CS_DBLCLKS;
    window_class.lpfnWndProc = &DefWindowProc;
    window_class.hCursor = LoadCursor(nullptr, IDC_ARROW);
    window_class.hbrBackground = background;
    window_class.lpszClassName = name;
    RegisterClass(&window_class);
  }
  return name;
}

const char* AfxPlainWindowClass() { return AfxPlainWindowClass("AfxWnd", nullptr); }

void AfxHookWindowCreate(CWnd* window) {
  InstallHooks();
  g_window_being_created = window;
}

void AfxUnhookWindowCreate() { g_window_being_created = nullptr; }

LRESULT AfxWndProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* window = CWnd::FromHandlePermanent(handle);
  // Windows with no permanent object get plain default processing.
  if (!window) return DefWindowProc(handle, message, wParam, lParam);
  MessageStack().push_back({message, wParam, lParam});
  LRESULT result = window->WindowProc(message, wParam, lParam);
  MessageStack().pop_back();
  // OnNcDestroy may already have detached the object and run PostNcDestroy; the handle then no
  // longer maps to it, so this is skipped and PostNcDestroy runs once.
  if (message == WM_NCDESTROY && CWnd::FromHandlePermanent(handle) == window) {
    window->Detach();
    window->PostNcDestroy();
  }
  return result;
}

CWnd::~CWnd() {
  // Only an object bound in the permanent map destroys its window; temporary wrappers and detached
  // objects leave it alone.
  if (m_hWnd && FromHandlePermanent(m_hWnd) == this) {
    if (::IsWindow(m_hWnd)) {
      ::DestroyWindow(m_hWnd);
    }
    // Destroying the window may already have detached this object through WM_NCDESTROY, hence the
    // check.
    if (m_hWnd) Detach();
  }
}

CWnd* CWnd::FromHandle(HWND window) {
  // A null or dead handle gives null; a handle with no permanent object gets one temporary
  // wrapper, kept in the maps and reused on later calls.
  if (!window || !::IsWindow(window)) return nullptr;
  if (CWnd* permanent = FromHandlePermanent(window)) return permanent;
  InstallHooks();
  auto& slot = Maps().temporary[window];
  if (!slot) {
    slot = std::make_unique<CWnd>();
    slot->m_hWnd = window;
  }
  return slot.get();
}

CWnd* CWnd::FromHandlePermanent(HWND window) {
  auto it = Maps().attached.find(window);
  return it == Maps().attached.end() ? nullptr : it->second;
}

BOOL CWnd::Attach(HWND window) {
  // Refuses a null handle, an object already bound, and a handle bound to another object.
  if (!window || m_hWnd || FromHandlePermanent(window)) return FALSE;
  InstallHooks();
  Maps().attached[window] = this;
  m_hWnd = window;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND window = m_hWnd;
  if (window) Maps().attached.erase(window);
  m_hWnd = nullptr;
  return window;
}

BOOL CWnd::SubclassWindow(HWND window) {
  // Attach comes first so the handle maps to this object before AfxWndProc can receive its
  // messages.
  if (!Attach(window)) return FALSE;
  PreSubclassWindow();
  auto old = reinterpret_cast<WNDPROC>(::SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
  // The old procedure is kept only if it was not AfxWndProc already, so DefWindowProc never calls
  // back into AfxWndProc.
  if (old != &AfxWndProc) m_pfnSuper = old;
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  if (!parent) return FALSE;
  HWND control = ::GetDlgItem(parent->m_hWnd, static_cast<int>(id));
  return control ? SubclassWindow(control) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
  // Restores the saved procedure, if any, then drops the binding.
  if (m_pfnSuper) ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  m_pfnSuper = nullptr;
  return Detach();
}

BOOL CWnd::Create(const char* class_name, const char* window_name, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id, CCreateContext*) {
  return CreateEx(0, class_name, window_name, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD ex_style, const char* class_name, const char* window_name, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id, void* param) {
  // Converts the rectangle to position and size: {10, 20, 110, 70} gives x 10, y 20, width 100,
  // height 50; id travels as the menu handle, which for a child window is its control id.
  return CreateEx(ex_style, class_name, window_name, style, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                  reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), param);
}

BOOL CWnd::CreateEx(DWORD ex_style, const char* class_name, const char* window_name, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu, void* param) {
  // Fields in CREATESTRUCT order; a null class name means the plain AfxWnd class. PreCreateWindow
  // may change any field, and CreateWindowEx gets the changed values.
  CREATESTRUCT create{param, nullptr, menu, parent, height, width, y, x, static_cast<LONG>(style), window_name,
                      class_name ? class_name : AfxPlainWindowClass(), ex_style};
  if (!PreCreateWindow(create)) return FALSE;
  AfxHookWindowCreate(this);
  HWND window = ::CreateWindowEx(create.dwExStyle, create.lpszClass, create.lpszName,
                                 static_cast<DWORD>(create.style), create.x, create.y, create.cx, create.cy,
                                 create.hwndParent, create.hMenu, nullptr, create.lpCreateParams);
  // Unhooked whether or not creation succeeded, so a pending object is never bound to a later
  // window.
  AfxUnhookWindowCreate();
  return window ? TRUE : FALSE;
}

BOOL CWnd::DestroyWindow() { return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE; }

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // Messages no map entry handles go to DefWindowProc, which calls the saved procedure of a
  // subclassed control.
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_pfnSuper) return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
  if (MessageStack().empty()) return 0;
  CurrentMessage current = MessageStack().back();
  return DefWindowProc(current.message, current.wParam, current.lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  auto control = reinterpret_cast<HWND>(lParam);
  if (control) {
    // The control's own object gets the first chance through OnChildNotify.
    if (CWnd* child = FromHandlePermanent(control); child && child->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr)) {
      return TRUE;
    }
  }
  // Then the command is looked up by id (low word) and notification code (high word); a click on
  // button 105 arrives as id 105, code 0.
  return OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr, nullptr);
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_COMMAND) {
    // An unhandled command falls through to DefWindowProc; a handled one gives 0.
    if (!OnCommand(wParam, lParam)) return FALSE;
    *result = 0;
    return TRUE;
  }
  if (message == WM_DRAWITEM || message == WM_MEASUREITEM) {
    // For these messages wParam is the control id, so the control's object can handle them before
    // the map.
    HWND control = ::GetDlgItem(m_hWnd, static_cast<int>(wParam));
    if (CWnd* child = FromHandlePermanent(control); child && child->OnChildNotify(message, wParam, lParam, result)) {
      return TRUE;
    }
  }
  // Every WM_CTLCOLOR* message maps to the one AFX_WM_CTLCOLOR entry, and its distance from
  // WM_CTLCOLORMSGBOX goes to the handler as the kind: WM_CTLCOLORMSGBOX itself gives 0.
  bool color = message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
  const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(GetMessageMap(), color ? AFX_WM_CTLCOLOR : message);
  if (!entry) return FALSE;
  *result = entry->handler(this, wParam, lParam, color ? message - WM_CTLCOLORMSGBOX : 0);
  return TRUE;
}

const AFX_MSGMAP* CWnd::GetThisMessageMap() {
  // An empty table, so lookups go straight on to CCmdTarget's map.
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
  static const AFX_MSGMAP map = {&CCmdTarget::GetThisMessageMap, entries};
  return &map;
}

const AFX_MSGMAP* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

CWnd* CWnd::GetOwner() const {
  HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
  return FromHandle(owner ? owner : ::GetParent(m_hWnd));
}

CWnd* CWnd::GetTopLevelParent() const { return FromHandle(::GetAncestor(m_hWnd, GA_ROOT)); }

CFrameWnd* CWnd::GetParentFrame() const {
  // Starts at the parent, not this window, and counts only permanent objects that are frame
  // windows.
  for (HWND window = ::GetAncestor(m_hWnd, GA_PARENT); window; window = ::GetAncestor(window, GA_PARENT)) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(FromHandlePermanent(window))) return frame;
  }
  return nullptr;
}

CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }

int CWnd::SetDlgCtrlID(int id) { return static_cast<int>(::SetWindowLongPtr(m_hWnd, GWLP_ID, id)); }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
  DWORD style = GetStyle();
  DWORD changed = (style & ~remove) | add;
  if (changed == style) return FALSE;
  ::SetWindowLong(m_hWnd, GWL_STYLE, static_cast<LONG>(changed));
  // Nonzero flags, such as SWP_FRAMECHANGED, are added to a SetWindowPos call that neither moves,
  // sizes nor reorders the window.
  if (flags) ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
  return TRUE;
}

void CWnd::ClientToScreen(RECT* rect) const { ::MapWindowPoints(m_hWnd, nullptr, rect); }
void CWnd::ScreenToClient(RECT* rect) const { ::MapWindowPoints(nullptr, m_hWnd, rect); }

void CWnd::MoveWindow(const RECT* rect, BOOL repaint) {
  MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insert_after, int x, int y, int width, int height, UINT flags) {
  return ::SetWindowPos(m_hWnd, insert_after ? insert_after->m_hWnd : nullptr, x, y, width, height, flags);
}

void CWnd::CenterWindow(CWnd* alternate_owner) {
  CWnd* owner = alternate_owner ? alternate_owner : GetOwner();
  CRect area(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
  if (owner) owner->GetWindowRect(&area);
  CRect mine;
  GetWindowRect(&mine);
  // Centres within the area: a 300-wide window in 0..1024 gets x = 0 + (1024 - 300) / 2 = 362.
  int x = area.left + (area.Width() - mine.Width()) / 2;
  int y = area.top + (area.Height() - mine.Height()) / 2;
  // A child window is placed in its parent's client coordinates, so the screen point is converted.
  if (GetStyle() & WS_CHILD) {
    POINT point{x, y};
    ::ScreenToClient(::GetParent(m_hWnd), &point);
    x = point.x;
    y = point.y;
  }
  ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::RepositionBars(UINT, UINT, UINT left_over, UINT flags, RECT* query, const RECT* client, BOOL) {
  CRect area;
  if (client) {
    area = *client;
  } else {
    GetClientRect(&area);
  }
  if (flags == reposQuery) {
    if (query) *query = area;
    return;
  }
  // Only the control whose id is left_over is placed, filling the whole area.
  if (HWND pane = ::GetDlgItem(m_hWnd, static_cast<int>(left_over))) {
    ::SetWindowPos(pane, nullptr, area.left, area.top, area.Width(), area.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// Default handlers replay the current message to default processing, so an override that calls the
// base gets the default behaviour.
int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }

void CWnd::OnNcDestroy() {
  // Default processing runs while the object is still bound; the detach and PostNcDestroy are
  // skipped if the handle no longer maps to this object.
  Default();
  if (FromHandlePermanent(m_hWnd) != this) return;
  Detach();
  PostNcDestroy();
}

void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
BOOL CWnd::OnNcActivate(BOOL) { return static_cast<BOOL>(Default()); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return static_cast<int>(Default()); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
