// X key symbols as the window system's keys: a virtual key code and the Windows-1252 character typed.
#pragma once

#include "platform/types.h"

struct KeyTranslation {
  UINT virtual_key = 0;  // 0: a key the window system has no use for
  unsigned char character = 0;
};

// `keysym` is the symbol the key gives with the modifiers held (XLookupString), `base_keysym` the one of its
// first level, which names letter and digit keys whatever the layout shifts them to.
KeyTranslation TranslateKeySym(unsigned long keysym, unsigned long base_keysym, bool control_held);
