/*
 * Turns X pointer and key events into the window system's injected input. Pointer positions become
 * screen positions by adding the window's origin, and a move is injected only when the position
 * changes. Only the left and right buttons are passed on. Before a button, motion or key is
 * injected, SyncModifiers brings Shift, Control and Alt in line with the event's state.
 */
#include "platform/x11/x11_input.h"

#include "platform/core/cursor.h"
#include "platform/core/input.h"
#include "platform/core/keys.h"
#include "platform/core/pointer_state.h"
#include "platform/x11/key_translation.h"

namespace {

struct Modifier {
  unsigned mask;
  UINT virtual_key;
};
constexpr Modifier kModifiers[] = {{ShiftMask, VK_SHIFT}, {ControlMask, VK_CONTROL}, {Mod1Mask, VK_MENU}};

void ForgetKey(UINT virtual_key) {
  // Clears both the asynchronous and the message key state without injecting a release, so no
  // key-up reaches a window.
  ThePointer().async_keys[virtual_key] = false;
  ThePointer().message_keys[virtual_key] = false;
}

// Brings the modifiers the window system thinks held in line with the event's: presses it missed are
// injected, releases it missed (made while another program had the keyboard) are forgotten quietly, so a
// stale Alt cannot open the menu.
void SyncModifiers(unsigned state) {
  for (const Modifier& modifier : kModifiers) {
    bool held = state & modifier.mask;
    bool known = GetAsyncKeyState(static_cast<int>(modifier.virtual_key)) < 0;
    if (held && !known) InjectKey(modifier.virtual_key, true);
    if (!held && known) ForgetKey(modifier.virtual_key);
  }
}

void MoveTo(POINT point) {
  POINT current;
  GetCursorPos(&current);
  // Skipping an unchanged position avoids an extra mouse move, for example on a press at the spot
  // of the last motion.
  if (point != current) InjectMouseMove(point);
}

}  // namespace

void InjectPointerEvent(const XEvent& event, POINT origin) {
  switch (event.type) {
    case MotionNotify:
      SyncModifiers(event.xmotion.state);
      MoveTo({origin.x + event.xmotion.x, origin.y + event.xmotion.y});
      break;
    case EnterNotify:
      // Only normal crossings move the pointer; crossings from grabs and ungrabs are ignored.
      if (event.xcrossing.mode == NotifyNormal) MoveTo({origin.x + event.xcrossing.x, origin.y + event.xcrossing.y});
      break;
    case ButtonPress:
    case ButtonRelease: {
      const XButtonEvent& button = event.xbutton;
      if (button.button != Button1 && button.button != Button3) break;
      SyncModifiers(button.state);
      MoveTo({origin.x + button.x, origin.y + button.y});
      InjectMouseButton(button.button == Button1 ? MouseButton::kLeft : MouseButton::kRight,
                        event.type == ButtonPress, static_cast<DWORD>(button.time));
      break;
    }
    default: break;
  }
}

void InjectKeyEvent(XKeyEvent& event) {
  char text[16];
  KeySym keysym = NoSymbol;
  XLookupString(&event, text, sizeof text, &keysym, nullptr);
  KeySym base = XLookupKeysym(&event, 0);
  // The keysym with modifiers applied, the unshifted keysym of index 0, and whether Control is
  // held together choose the virtual key and character.
  KeyTranslation key = TranslateKeySym(keysym, base, event.state & ControlMask);
  // Keys with no virtual key are dropped before any modifier is synced.
  if (!key.virtual_key) return;
  SyncModifiers(event.state);
  bool down = event.type == KeyPress;
  // Only a press carries the character.
  InjectKey(key.virtual_key, down, down ? key.character : 0);
}
