// Unpacks a message's wParam and lParam into the arguments of a message-map handler. Included by wnd.h.
#pragma once

#include <tuple>

#include "platform/afx/dc.h"
#include "platform/afx/geometry.h"

// Splits a pointer-to-member-function type into its class and parameter types; only the non-const
// member form is specialized, so handlers are plain non-const members.
template <typename F>
struct AfxMemberTraits;
template <typename C, typename R, typename... A>
struct AfxMemberTraits<R (C::*)(A...)> {
  using Class = C;
  // Arg<I> is the type of parameter I, which lets AfxCallIdStruct cast lParam to whatever
  // structure pointer the handler takes.
  template <std::size_t I>
  using Arg = std::tuple_element_t<I, std::tuple<A...>>;
};

// Casts the dispatching object down to the class that declares F; the map entry holding this
// cracker sits in that class's map, so the object is of that class or derived from it.
template <auto F>
auto* AfxTarget(CCmdTarget* target) {
  return static_cast<typename AfxMemberTraits<decltype(F)>::Class*>(target);
}

// A null handle gives null; a handle with no permanent object gives a temporary wrapper from
// CWnd::FromHandle.
inline CWnd* AfxWndArg(WPARAM value) { return CWnd::FromHandle(reinterpret_cast<HWND>(value)); }
// Low and high 16 bits, e.g. 0x00050003 gives 3 and 5.
inline UINT AfxLow(std::uintptr_t value) { return LOWORD(value); }
inline UINT AfxHigh(std::uintptr_t value) { return HIWORD(value); }

// Each cracker has the AfxHandler signature, so &AfxCallX<&Class::Member> fits a map entry as a
// plain function pointer; crackers of void handlers make the message result 0.
template <auto F>
LRESULT AfxCallVoid(CCmdTarget* t, WPARAM, LPARAM, UINT) {
  (AfxTarget<F>(t)->*F)();
  return 0;
}
template <auto F>
LRESULT AfxCallId(CCmdTarget* t, WPARAM, LPARAM, UINT id) {
  (AfxTarget<F>(t)->*F)(id);
  return 0;
}
template <auto F>
LRESULT AfxCallUint(CCmdTarget* t, WPARAM, LPARAM, UINT) {
  return static_cast<LRESULT>((AfxTarget<F>(t)->*F)());
}
template <auto F>
LRESULT AfxCallBool(CCmdTarget* t, WPARAM w, LPARAM, UINT) {
  // The handler's return type is tested at compile time, so one cracker serves a BOOL-returning
  // handler, whose value becomes the result, and a void one, which yields 0.
  if constexpr (std::is_void_v<decltype((AfxTarget<F>(t)->*F)(BOOL{}))>) {
    (AfxTarget<F>(t)->*F)(static_cast<BOOL>(w));
    return 0;
  } else {
    return static_cast<LRESULT>((AfxTarget<F>(t)->*F)(static_cast<BOOL>(w)));
  }
}
template <auto F>
LRESULT AfxCallCreate(CCmdTarget* t, WPARAM, LPARAM l, UINT) {
  return (AfxTarget<F>(t)->*F)(reinterpret_cast<LPCREATESTRUCT>(l));
}
template <auto F>
LRESULT AfxCallDc(CCmdTarget* t, WPARAM w, LPARAM, UINT) {
  return static_cast<LRESULT>((AfxTarget<F>(t)->*F)(CDC::FromHandle(reinterpret_cast<HDC>(w))));
}
template <auto F>
LRESULT AfxCallWnd(CCmdTarget* t, WPARAM w, LPARAM, UINT) {
  (AfxTarget<F>(t)->*F)(AfxWndArg(w));
  return 0;
}
template <auto F>
LRESULT AfxCallLparamWnd(CCmdTarget* t, WPARAM, LPARAM l, UINT) {
  (AfxTarget<F>(t)->*F)(AfxWndArg(static_cast<WPARAM>(l)));
  return 0;
}
// wParam's low word is the activation state and its high word the minimized flag; lParam is the
// other window.
template <auto F>
LRESULT AfxCallActivate(CCmdTarget* t, WPARAM w, LPARAM l, UINT) {
  (AfxTarget<F>(t)->*F)(AfxLow(w), AfxWndArg(static_cast<WPARAM>(l)), static_cast<BOOL>(AfxHigh(w)));
  return 0;
}
template <auto F>
LRESULT AfxCallMouseActivate(CCmdTarget* t, WPARAM w, LPARAM l, UINT) {
  auto lp = static_cast<std::uintptr_t>(l);
  return (AfxTarget<F>(t)->*F)(AfxWndArg(w), AfxLow(lp), AfxHigh(lp));
}
template <auto F>
LRESULT AfxCallSetCursor(CCmdTarget* t, WPARAM w, LPARAM l, UINT) {
  auto lp = static_cast<std::uintptr_t>(l);
  // The hit-test code is sign-extended through int16 so a negative code keeps its value: low word
  // 0xFFFE becomes -2, then 0xFFFFFFFE as UINT, not 65534.
  return (AfxTarget<F>(t)->*F)(AfxWndArg(w), static_cast<UINT>(static_cast<std::int16_t>(AfxLow(lp))), AfxHigh(lp));
}
// The kind of colour request travels in the id argument.
template <auto F>
LRESULT AfxCallCtlColor(CCmdTarget* t, WPARAM w, LPARAM l, UINT kind) {
  // The brush the handler returns is passed back as the message result.
  HBRUSH brush = (AfxTarget<F>(t)->*F)(CDC::FromHandle(reinterpret_cast<HDC>(w)),
                                        AfxWndArg(static_cast<WPARAM>(l)), kind);
  return reinterpret_cast<LRESULT>(brush);
}
// Struct is the handler's second parameter type, so one cracker serves both the draw-item and
// measure-item handlers; the result is always TRUE.
template <auto F>
LRESULT AfxCallIdStruct(CCmdTarget* t, WPARAM w, LPARAM l, UINT) {
  using Struct = typename AfxMemberTraits<decltype(F)>::template Arg<1>;
  (AfxTarget<F>(t)->*F)(static_cast<int>(w), reinterpret_cast<Struct>(l));
  return TRUE;
}
template <auto F>
LRESULT AfxCallSize(CCmdTarget* t, WPARAM w, LPARAM l, UINT) {
  auto lp = static_cast<std::uintptr_t>(l);
  (AfxTarget<F>(t)->*F)(static_cast<UINT>(w), static_cast<int>(AfxLow(lp)), static_cast<int>(AfxHigh(lp)));
  return 0;
}
template <auto F>
LRESULT AfxCallMove(CCmdTarget* t, WPARAM, LPARAM l, UINT) {
  (AfxTarget<F>(t)->*F)(GET_X_LPARAM(l), GET_Y_LPARAM(l));
  return 0;
}
template <auto F>
LRESULT AfxCallShowWindow(CCmdTarget* t, WPARAM w, LPARAM l, UINT) {
  (AfxTarget<F>(t)->*F)(static_cast<BOOL>(w), static_cast<UINT>(l));
  return 0;
}
template <auto F>
LRESULT AfxCallSysCommand(CCmdTarget* t, WPARAM w, LPARAM l, UINT) {
  (AfxTarget<F>(t)->*F)(static_cast<UINT>(w), l);
  return 0;
}
template <auto F>
LRESULT AfxCallMouse(CCmdTarget* t, WPARAM w, LPARAM l, UINT) {
  (AfxTarget<F>(t)->*F)(static_cast<UINT>(w), CPoint(l));
  return 0;
}
template <auto F>
LRESULT AfxCallKey(CCmdTarget* t, WPARAM w, LPARAM l, UINT) {
  auto lp = static_cast<std::uintptr_t>(l);
  (AfxTarget<F>(t)->*F)(static_cast<UINT>(w), AfxLow(lp), AfxHigh(lp));
  return 0;
}
template <auto F>
LRESULT AfxCallMessage(CCmdTarget* t, WPARAM w, LPARAM l, UINT) {
  return (AfxTarget<F>(t)->*F)(w, l);
}
