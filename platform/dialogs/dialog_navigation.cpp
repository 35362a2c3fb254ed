/*
 * Works out where the keyboard focus goes among a dialog's direct children. Each search lists the
 * children with ChildWindows (or one group with GroupMembers), maps the starting window to its
 * direct dialog child with DialogChildOf, and hands both to Step with a test: usable tab stop,
 * usable group member, or matching mnemonic. Tab landings are redirected into radio groups at the
 * checked radio, and mnemonics are compared after case folding.
 */
#include "platform/dialogs/dialog_navigation.h"

#include <algorithm>

#include "platform/controls/button.h"
#include "platform/controls/control_messages.h"
#include "platform/controls/static.h"

namespace {

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)); }

// The mask takes both bits and only WS_VISIBLE may be set, so a window must be visible and not
// disabled.
bool Usable(HWND window) { return (StyleOf(window) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE; }

bool TabStop(HWND window) { return Usable(window) && (StyleOf(window) & WS_TABSTOP); }

// The first window of `windows` after `current` (wrapping; from the start when `current` is not there) that
// passes `eligible`; backwards with `previous`. `current` itself comes last.
template <typename Eligible>
HWND Step(const std::vector<HWND>& windows, HWND current, bool previous, Eligible eligible) {
  const auto count = static_cast<std::ptrdiff_t>(windows.size());
  if (count == 0) return nullptr;
  auto found = std::find(windows.begin(), windows.end(), current);
  // When current is absent, start is -1 going forwards or count going backwards, so the first step
  // lands on index 0 or count-1. Example: 4 windows, current at 1, previous: indices 0, 3, 2, then
  // 1 itself.
  std::ptrdiff_t start = found == windows.end() ? (previous ? count : -1) : found - windows.begin();
  for (std::ptrdiff_t step = 1; step <= count; ++step) {
    // The second modulo keeps the index non-negative, because % of a negative value is negative in
    // C++.
    std::ptrdiff_t index = ((start + (previous ? -step : step)) % count + count) % count;
    if (eligible(windows[static_cast<std::size_t>(index)])) return windows[static_cast<std::size_t>(index)];
  }
  return nullptr;
}

unsigned char FoldCase(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
  // Bytes 0xE0 to 0xFE other than 0xF7 move down by 0x20; every other byte outside a-z is returned
  // unchanged.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
  return c;
}

// The character after the first single "&" of a text, or 0.
unsigned char MnemonicOf(const std::string& text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return static_cast<unsigned char>(text[i + 1]);
    // A doubled "&&" is a literal ampersand, so its second half is skipped and cannot start a
    // mnemonic. Example: "A&&B&C" gives 'C'; a trailing lone "&" gives 0.
    ++i;
  }
  return 0;
}

// A label whose "&" are shown as they are marks no mnemonic.
bool ShowsAmpersands(HWND window) { return GetClassNameOf(window) == "Static" && (StyleOf(window) & SS_NOPREFIX); }

// Tab enters a radio group at the radio that holds the choice, so that entering it changes nothing.
HWND TabLanding(HWND stop) {
  if (!(DialogCode(stop) & DLGC_RADIOBUTTON)) return stop;
  // The whole group is searched, hidden and disabled members included, but only a usable checked
  // radio counts.
  for (HWND member : GroupMembers(stop)) {
    if (Usable(member) && (DialogCode(member) & DLGC_RADIOBUTTON) &&
        SendMessage(member, BM_GETCHECK, 0, 0) == BST_CHECKED)
      return member;
  }
  return stop;
}

}  // namespace

HWND DialogChildOf(HWND dialog, HWND window) {
  // Climbs parents until one whose parent is the dialog, so a nested window maps to its top-level
  // control.
  for (HWND current = window; current; current = GetAncestor(current, GA_PARENT)) {
    if (GetAncestor(current, GA_PARENT) == dialog) return current;
  }
  return nullptr;
}

std::vector<HWND> GroupMembers(HWND control) {
  std::vector<HWND> siblings = ChildWindows(GetAncestor(control, GA_PARENT));
  auto position = std::find(siblings.begin(), siblings.end(), control);
  if (position == siblings.end()) return {};
  auto first = position;
  while (first != siblings.begin() && !(StyleOf(*first) & WS_GROUP)) --first;
  // first stops at the nearest WS_GROUP control at or before control (or the first sibling); last
  // stops before the next WS_GROUP after it, so the range is half-open.
  auto last = position + 1;
  while (last != siblings.end() && !(StyleOf(*last) & WS_GROUP)) ++last;
  return {first, last};
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  return Step(ChildWindows(dialog), DialogChildOf(dialog, control), previous, TabStop);
}

HWND NextTabLanding(HWND dialog, HWND from, bool previous) {
  HWND current = DialogChildOf(dialog, from);
  // A stop whose landing is the current control is skipped, so Tab from a checked radio does not
  // come back to that radio through another tab stop of its group.
  return TabLanding(Step(ChildWindows(dialog), current, previous,
                         [current](HWND window) { return TabStop(window) && TabLanding(window) != current; }));
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  HWND child = DialogChildOf(dialog, control);
  if (!child) return nullptr;
  // Step wraps within the group, so an arrow from the last usable member goes back to the first.
  return Step(GroupMembers(child), child, previous, Usable);
}

HWND FindMnemonicControl(HWND dialog, HWND from, unsigned char character) {
  const unsigned char wanted = FoldCase(character);
  // The search starts after the focused child and wraps, so pressing a shared mnemonic again moves
  // on to the next control carrying it.
  return Step(ChildWindows(dialog), DialogChildOf(dialog, from), false, [wanted](HWND window) {
    if (!Usable(window) || ShowsAmpersands(window)) return false;
    unsigned char mark = MnemonicOf(GetWindowTextString(window));
    return mark && FoldCase(mark) == wanted;
  });
}

void FocusDialogControl(HWND control) {
  // Controls that report DLGC_HASSETSEL get their whole text selected (0 to -1) before taking the
  // focus.
  if (DialogCode(control) & DLGC_HASSETSEL) SendMessage(control, EM_SETSEL, 0, -1);
  SetFocus(control);
}

LRESULT DialogCode(HWND window, const MSG* msg) {
  // The checked message goes along in wParam and lParam so a control can answer per key; a null
  // window gives 0 without sending anything.
  return window ? SendMessage(window, WM_GETDLGCODE, msg ? msg->wParam : 0, reinterpret_cast<LPARAM>(msg)) : 0;
}
