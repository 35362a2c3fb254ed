#include "platform/controls/edit_control.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kMargin = 1;
constexpr int kWheelLines = 3;

std::size_t ToPosition(WPARAM value, std::size_t fallback) {
  auto signed_value = static_cast<std::intptr_t>(value);
  return signed_value < 0 ? fallback : static_cast<std::size_t>(signed_value);
}

}  // namespace

LRESULT EditWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return ControlWindowProc<EditControl>(window, message, wParam, lParam);
}

EditControl::EditControl(HWND window, const CREATESTRUCT& create) : ControlBase(window), vbar_(window) {
  text_.set_single_line(!(create.style & ES_MULTILINE));
  text_.SetText(create.lpszName ? create.lpszName : "");
}

RECT EditControl::TextRect() const {
  RECT client;
  GetClientRect(window(), &client);
  RECT rect{client.left + kMargin, client.top, client.right - kMargin, client.bottom};
  if (multi_line()) {
    rect.top += kMargin;
  } else {
    rect.top += std::max(0, (static_cast<int>(client.bottom) - metrics_.LineHeight()) / 2);
  }
  if (rect.right < rect.left) rect.right = rect.left;
  return rect;
}

int EditControl::VisibleLines() const {
  RECT rect = TextRect();
  return std::max(1, static_cast<int>(rect.bottom - rect.top) / metrics_.LineHeight());
}

int EditControl::LineTop(std::size_t line) const {
  return TextRect().top + (static_cast<int>(line) - static_cast<int>(first_line_)) * metrics_.LineHeight();
}

POINT EditControl::CaretPoint() const {
  std::size_t line = layout_.LineOf(text_.caret());
  return {TextRect().left - scroll_x_ + layout_.XOf(line, text_.caret()), LineTop(line)};
}

std::size_t EditControl::PositionAtPoint(POINT point) const {
  RECT rect = TextRect();
  int line = static_cast<int>(first_line_) + (point.y - rect.top) / metrics_.LineHeight();
  if (point.y < rect.top) line = static_cast<int>(first_line_) - 1;
  line = std::clamp(line, 0, static_cast<int>(layout_.LineCount()) - 1);
  return layout_.PositionAt(static_cast<std::size_t>(line), point.x - rect.left + scroll_x_);
}

void EditControl::FontChanged() {
  HDC dc = GetDC(window());
  SelectObject(dc, font());
  metrics_.Measure(dc);
  ReleaseDC(window(), dc);
  Relayout();
  ScrollToCaret();
}

void EditControl::Relayout() {
  RECT rect = TextRect();
  const int wrap_width = wraps() ? std::max(1, static_cast<int>(rect.right - rect.left)) : 0;
  layout_.Build(text_.text(), metrics_, multi_line(), wrap_width);
  UpdateScrollBar();
}

void EditControl::UpdateScrollBar() {
  if (!multi_line()) return;
  ScrollState state;
  state.max = static_cast<int>(layout_.LineCount()) - 1;
  state.page = static_cast<UINT>(VisibleLines());
  state.pos = static_cast<int>(first_line_);
  vbar_.Set(state);
}

void EditControl::ScrollToCaret() {
  const std::size_t line = layout_.LineOf(text_.caret());
  const auto visible = static_cast<std::size_t>(VisibleLines());
  std::size_t first = first_line_;
  if (line < first) first = line;
  if (line >= first + visible) first = line - visible + 1;
  const std::size_t last_first = layout_.LineCount() > visible ? layout_.LineCount() - visible : 0;
  first = std::min(first, last_first);
  int scroll_x = scroll_x_;
  if (scrolls_sideways()) {
    RECT rect = TextRect();
    const int width = std::max(1, static_cast<int>(rect.right - rect.left));
    const int x = layout_.XOf(line, text_.caret());
    if (x < scroll_x) scroll_x = std::max(0, x - width / 3);
    if (x >= scroll_x + width) scroll_x = x - width + width / 3;
  } else {
    scroll_x = 0;
  }
  if (first != first_line_ || scroll_x != scroll_x_) {
    first_line_ = first;
    scroll_x_ = scroll_x;
    InvalidateRect(window(), nullptr, TRUE);
  }
  UpdateScrollBar();
}

void EditControl::ScrollLines(int lines) {
  if (!multi_line()) return;
  const int visible = VisibleLines();
  const int last_first = std::max(0, static_cast<int>(layout_.LineCount()) - visible);
  const int first = std::clamp(static_cast<int>(first_line_) + lines, 0, last_first);
  if (first == static_cast<int>(first_line_)) return;
  first_line_ = static_cast<std::size_t>(first);
  InvalidateRect(window(), nullptr, TRUE);
  UpdateScrollBar();
}

void EditControl::Scroll(UINT code, int position) {
  const int target = ScrolledPosition(vbar_.state(), code, position, VisibleLines());
  ScrollLines(target - static_cast<int>(first_line_));
}

bool EditControl::UserChanged() {
  modified_ = true;
  Relayout();
  ScrollToCaret();
  InvalidateRect(window(), nullptr, TRUE);
  return Notify(EN_CHANGE);
}

bool EditControl::SetText(std::string_view text) {
  text_.SetText(text);
  modified_ = false;
  first_line_ = 0;
  scroll_x_ = 0;
  Relayout();
  InvalidateRect(window(), nullptr, TRUE);
  if (!multi_line()) return Notify(EN_CHANGE);
  return true;
}

bool EditControl::Fits(const std::string& text) const {
  if (multi_line() || scrolls_sideways()) return true;
  EditLayout single;
  single.Build(text, metrics_, false, 0);
  RECT rect = TextRect();
  return single.LineWidth(0) <= rect.right - rect.left;
}

bool EditControl::InsertByUser(std::string_view insert) {
  if (read_only()) return false;
  EditText changed = text_;
  if (!changed.ReplaceSelection(insert) || !Fits(changed.text())) return false;
  text_ = std::move(changed);
  return true;
}

void EditControl::MoveCaret(std::size_t position, bool extend) {
  text_.MoveCaret(position, extend);
  ScrollToCaret();
  InvalidateRect(window(), nullptr, TRUE);
}

void EditControl::Copy() const {
  if (text_.has_selection()) CurrentBackend().SetClipboardText(text_.SelectedText());
}

bool EditControl::Cut() {
  if (read_only() || !text_.has_selection()) return false;
  Copy();
  text_.ReplaceSelection({});
  return true;
}

bool EditControl::Paste() {
  std::optional<std::string> clipboard = CurrentBackend().ClipboardText();
  return clipboard && InsertByUser(*clipboard);
}

LRESULT EditControl::DialogCode(const MSG* msg) const {
  LRESULT code = DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
  if (!multi_line()) return code;
  code |= DLGC_WANTALLKEYS;
  if (msg && (msg->message == WM_KEYDOWN || msg->message == WM_CHAR)) {
    const bool control = GetKeyState(VK_CONTROL) < 0;
    const bool is_char = msg->message == WM_CHAR;
    const WPARAM key = msg->wParam;
    const bool tab = is_char ? key == '\t' : key == VK_TAB;
    const bool escape = is_char ? key == 0x1B : key == VK_ESCAPE;
    const bool enter = is_char ? (key == '\r' || key == '\n') : key == VK_RETURN;
    if ((tab && !control) || escape || (enter && !control && !(style() & ES_WANTRETURN))) {
      code &= ~DLGC_WANTALLKEYS;
    }
  }
  return code;
}

LRESULT EditControl::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleFontOrPaintMessage(message, wParam, lParam, &result)) return result;
  switch (message) {
    case WM_CREATE:
      FontChanged();
      return 0;
    case WM_SIZE:
      Relayout();
      ScrollToCaret();
      return 0;
    case WM_SETTEXT:
      SetText(lParam ? reinterpret_cast<const char*>(lParam) : "");
      return TRUE;
    case WM_GETTEXT: {
      auto* buffer = reinterpret_cast<char*>(lParam);
      if (!buffer || wParam == 0) return 0;
      const std::size_t count = std::min(text_.size(), static_cast<std::size_t>(wParam) - 1);
      std::memcpy(buffer, text_.text().data(), count);
      buffer[count] = '\0';
      return static_cast<LRESULT>(count);
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(text_.size());
    case WM_NCPAINT:
      DefWindowProc(window(), message, wParam, lParam);
      vbar_.Paint();
      return 0;
    case WM_NCLBUTTONDOWN:
      if (wParam == static_cast<WPARAM>(HTVSCROLL)) {
        vbar_.Press({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, *this);
        return 0;
      }
      break;
    case WM_VSCROLL:
      Scroll(LOWORD(wParam), static_cast<std::int16_t>(HIWORD(wParam)));
      return 0;
    case WM_MOUSEWHEEL:
      if (!multi_line()) break;
      ScrollLines(-static_cast<std::int16_t>(HIWORD(wParam)) / 120 * kWheelLines);
      return 0;
    case WM_ENABLE:
      InvalidateRect(window(), nullptr, TRUE);
      return 0;
    case WM_SETFOCUS:
      focused_ = true;
      InvalidateRect(window(), nullptr, TRUE);
      Notify(EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      focused_ = false;
      selecting_ = false;
      InvalidateRect(window(), nullptr, TRUE);
      Notify(EN_KILLFOCUS);
      return 0;
    case WM_GETDLGCODE: return DialogCode(reinterpret_cast<const MSG*>(lParam));
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      OnMouseDown({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_LBUTTONUP:
      if (selecting_ && GetCapture() == window()) ReleaseCapture();
      selecting_ = false;
      return 0;
    case WM_CAPTURECHANGED:
      selecting_ = false;
      return 0;
    case WM_KEYDOWN:
      if (has_owner_control() && SendMessage(NotifyTarget(), kPartKeyMessage, wParam, 0)) return 0;
      if (alive()) OnKeyDown(static_cast<UINT>(wParam));
      return 0;
    case WM_SYSKEYDOWN:
      if (has_owner_control()) SendMessage(NotifyTarget(), kPartKeyMessage, wParam, 1);
      if (!alive()) return 0;
      break;
    case WM_CHAR:
      OnChar(static_cast<unsigned char>(wParam));
      return 0;
    case WM_COPY:
      Copy();
      return 0;
    case WM_CUT:
      if (Cut()) UserChanged();
      return 0;
    case WM_PASTE:
      if (Paste()) UserChanged();
      return 0;
    case WM_CLEAR:
      if (!read_only() && text_.DeleteForward()) UserChanged();
      return 0;
    default:
      if (message >= EM_GETSEL && message <= EM_GETLIMITTEXT) return HandleEditMessage(message, wParam, lParam);
      break;
  }
  return DefWindowProc(window(), message, wParam, lParam);
}

LRESULT EditControl::HandleEditMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const std::size_t caret_line = layout_.LineOf(text_.caret());
  switch (message) {
    case EM_GETSEL: {
      const auto start = static_cast<DWORD>(text_.selection_start());
      const auto end = static_cast<DWORD>(text_.selection_end());
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = start;
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = end;
      return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(std::min<DWORD>(start, 0xFFFF)),
                                           static_cast<WORD>(std::min<DWORD>(end, 0xFFFF))));
    }
    case EM_SETSEL: {
      if (static_cast<std::intptr_t>(wParam) < 0) {
        text_.MoveCaret(text_.caret(), false);
      } else {
        text_.Select(static_cast<std::size_t>(wParam), ToPosition(static_cast<WPARAM>(lParam), text_.size()));
      }
      ScrollToCaret();
      InvalidateRect(window(), nullptr, TRUE);
      return 0;
    }
    case EM_REPLACESEL:
      if (text_.ReplaceSelection(lParam ? reinterpret_cast<const char*>(lParam) : "")) UserChanged();
      return 0;
    case EM_LIMITTEXT:
      text_.set_limit(static_cast<std::size_t>(wParam));
      return 0;
    case EM_GETLIMITTEXT: return static_cast<LRESULT>(std::min<std::size_t>(text_.limit(), 0x7FFFFFFF));
    case EM_GETLINECOUNT: return static_cast<LRESULT>(layout_.LineCount());
    case EM_GETRECT:
      if (lParam) *reinterpret_cast<RECT*>(lParam) = TextRect();
      return 0;
    case EM_LINEINDEX: {
      const std::size_t line = ToPosition(wParam, caret_line);
      return line < layout_.LineCount() ? static_cast<LRESULT>(layout_.lines()[line].start) : -1;
    }
    case EM_LINELENGTH: {
      const EditLine& line = layout_.lines()[layout_.LineOf(ToPosition(wParam, text_.caret()))];
      return static_cast<LRESULT>(line.end - line.start);
    }
    case EM_LINEFROMCHAR: return static_cast<LRESULT>(layout_.LineOf(ToPosition(wParam, text_.selection_start())));
    case EM_GETLINE: {
      const std::size_t index = multi_line() ? static_cast<std::size_t>(wParam) : 0;
      auto* buffer = reinterpret_cast<char*>(lParam);
      if (!buffer || index >= layout_.LineCount()) return 0;
      WORD size;
      std::memcpy(&size, buffer, sizeof(size));
      const EditLine& line = layout_.lines()[index];
      const std::size_t count = std::min<std::size_t>(size, line.end - line.start);
      std::memcpy(buffer, text_.text().data() + line.start, count);
      return static_cast<LRESULT>(count);
    }
    case EM_GETFIRSTVISIBLELINE:
      if (multi_line()) return static_cast<LRESULT>(first_line_);
      return static_cast<LRESULT>(layout_.PositionAt(0, scroll_x_));
    case EM_SETREADONLY:
      SetWindowLong(window(), GWL_STYLE,
                    static_cast<LONG>(wParam ? (style() | ES_READONLY) : (style() & ~ES_READONLY)));
      InvalidateRect(window(), nullptr, TRUE);
      return TRUE;
    case EM_GETMODIFY: return modified_ ? TRUE : FALSE;
    case EM_SETMODIFY:
      modified_ = wParam != 0;
      return 0;
    case EM_SCROLL: {
      if (!multi_line()) return 0;
      const std::size_t before = first_line_;
      Scroll(static_cast<UINT>(wParam), 0);
      return MAKELONG(static_cast<WORD>(static_cast<int>(first_line_) - static_cast<int>(before)), TRUE);
    }
    case EM_LINESCROLL:
      ScrollLines(static_cast<int>(lParam));
      return TRUE;
    case EM_SCROLLCARET:
      ScrollToCaret();
      return TRUE;
    default: return 0;
  }
}
