// X key symbols to virtual keys and Windows-1252 characters.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "platform/core/keys.h"
#include "platform/x11/key_translation.h"

namespace {

struct Case {
  const char* what;
  unsigned long keysym;
  unsigned long base;
  bool control;
  UINT virtual_key;
  unsigned char character;
};

TEST(X11Keys, TranslatesSymbolsToKeysAndCharacters) {
  const Case cases[] = {
      {"letter", XK_a, XK_a, false, 'A', 'a'},
      {"shifted letter", XK_A, XK_a, false, 'A', 'A'},
      {"digit", XK_7, XK_7, false, '7', '7'},
      {"shifted digit gives its symbol", XK_slash, XK_7, false, '7', '/'},
      {"Norwegian ae", XK_ae, XK_ae, false, VK_OEM, 0xE6},
      {"Norwegian capital O slash", XK_Ooblique, XK_oslash, false, VK_OEM, 0xD8},
      {"a ring", XK_aring, XK_aring, false, VK_OEM, 0xE5},
      {"German sharp s", XK_ssharp, XK_ssharp, false, VK_OEM, 0xDF},
      {"French e acute", XK_eacute, XK_2, false, '2', 0xE9},
      {"AltGr symbol on a digit key", XK_at, XK_2, false, '2', '@'},
      {"euro sign", XK_EuroSign, XK_e, false, 'E', 0x80},
      {"unicode keysym in the code page", 0x1002013, 0x1002013, false, VK_OEM, 0x96},
      {"unicode keysym outside it", 0x1000416, 0x1000416, false, 0, 0},
      {"space", XK_space, XK_space, false, VK_SPACE, ' '},
      {"tab", XK_Tab, XK_Tab, false, VK_TAB, 0x09},
      {"shift tab", XK_ISO_Left_Tab, XK_Tab, false, VK_TAB, 0x09},
      {"enter", XK_Return, XK_Return, false, VK_RETURN, 0x0D},
      {"keypad enter", XK_KP_Enter, XK_KP_Enter, false, VK_RETURN, 0x0D},
      {"escape", XK_Escape, XK_Escape, false, VK_ESCAPE, 0x1B},
      {"backspace", XK_BackSpace, XK_BackSpace, false, VK_BACK, 0x08},
      {"delete", XK_Delete, XK_Delete, false, VK_DELETE, 0},
      {"home", XK_Home, XK_Home, false, VK_HOME, 0},
      {"end", XK_End, XK_End, false, VK_END, 0},
      {"arrow", XK_Left, XK_Left, false, VK_LEFT, 0},
      {"keypad arrow without num lock", XK_KP_Up, XK_KP_Up, false, VK_UP, 0},
      {"keypad digit with num lock", XK_KP_4, XK_KP_Left, false, VK_OEM, '4'},
      {"F10", XK_F10, XK_F10, false, VK_F10, 0},
      {"F4", XK_F4, XK_F4, false, VK_F4, 0},
      {"alt", XK_Alt_L, XK_Alt_L, false, VK_MENU, 0},
      {"shift", XK_Shift_R, XK_Shift_R, false, VK_SHIFT, 0},
      {"control", XK_Control_L, XK_Control_L, false, VK_CONTROL, 0},
      {"AltGr itself is no key", XK_ISO_Level3_Shift, XK_ISO_Level3_Shift, false, 0, 0},
      {"ctrl letter types its control code", XK_c, XK_c, true, 'C', 0x03},
      {"ctrl digit types nothing", XK_1, XK_1, true, '1', 0},
      {"ctrl backspace keeps its character", XK_BackSpace, XK_BackSpace, true, VK_BACK, 0x08},
      {"dead key types nothing", XK_dead_acute, XK_dead_acute, false, 0, 0},
  };
  for (const Case& c : cases) {
    KeyTranslation key = TranslateKeySym(c.keysym, c.base, c.control);
    EXPECT_EQ(key.virtual_key, c.virtual_key) << c.what;
    EXPECT_EQ(key.character, c.character) << c.what;
  }
}

}  // namespace
