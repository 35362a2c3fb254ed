/*
 * Turns an X key symbol into a virtual key and a typed Windows-1252 byte. kNamedKeys is searched
 * first, with the shifted symbol and then the base one, followed by the function keys. Otherwise
 * the virtual key comes from the base symbol when it is a letter or digit, and the character comes
 * from the shifted symbol. Holding Control then replaces the character.
 */
#include "platform/x11/key_translation.h"

#include <X11/keysym.h>

#include "base/cp1252.h"
#include "platform/core/keys.h"

namespace {

struct NamedKey {
  unsigned long keysym;
  UINT virtual_key;
  // The byte the key types, 0 for none; for VK_OEM entries this byte is all the entry contributes.
  unsigned char character;
};

constexpr NamedKey kNamedKeys[] = {
    {XK_BackSpace, VK_BACK, 0x08},   {XK_Tab, VK_TAB, 0x09},         {XK_ISO_Left_Tab, VK_TAB, 0x09},
    {XK_Return, VK_RETURN, 0x0D},    {XK_KP_Enter, VK_RETURN, 0x0D}, {XK_Escape, VK_ESCAPE, 0x1B},
    {XK_space, VK_SPACE, ' '},       {XK_KP_Space, VK_SPACE, ' '},   {XK_Prior, VK_PRIOR, 0},
    {XK_KP_Prior, VK_PRIOR, 0},      {XK_Next, VK_NEXT, 0},          {XK_KP_Next, VK_NEXT, 0},
    {XK_End, VK_END, 0},             {XK_KP_End, VK_END, 0},         {XK_Home, VK_HOME, 0},
    {XK_KP_Home, VK_HOME, 0},        {XK_Left, VK_LEFT, 0},          {XK_KP_Left, VK_LEFT, 0},
    {XK_Up, VK_UP, 0},               {XK_KP_Up, VK_UP, 0},           {XK_Right, VK_RIGHT, 0},
    {XK_KP_Right, VK_RIGHT, 0},      {XK_Down, VK_DOWN, 0},          {XK_KP_Down, VK_DOWN, 0},
    {XK_Insert, VK_INSERT, 0},       {XK_KP_Insert, VK_INSERT, 0},   {XK_Delete, VK_DELETE, 0},
    {XK_KP_Delete, VK_DELETE, 0},    {XK_Shift_L, VK_SHIFT, 0},      {XK_Shift_R, VK_SHIFT, 0},
    {XK_Control_L, VK_CONTROL, 0},   {XK_Control_R, VK_CONTROL, 0},  {XK_Alt_L, VK_MENU, 0},
    {XK_Alt_R, VK_MENU, 0},          {XK_Meta_L, VK_MENU, 0},        {XK_Meta_R, VK_MENU, 0},
    {XK_KP_0, VK_OEM, '0'},          {XK_KP_1, VK_OEM, '1'},         {XK_KP_2, VK_OEM, '2'},
    {XK_KP_3, VK_OEM, '3'},          {XK_KP_4, VK_OEM, '4'},         {XK_KP_5, VK_OEM, '5'},
    {XK_KP_6, VK_OEM, '6'},          {XK_KP_7, VK_OEM, '7'},         {XK_KP_8, VK_OEM, '8'},
    {XK_KP_9, VK_OEM, '9'},          {XK_KP_Decimal, VK_OEM, '.'},   {XK_KP_Separator, VK_OEM, ','},
    {XK_KP_Add, VK_OEM, '+'},        {XK_KP_Subtract, VK_OEM, '-'},  {XK_KP_Multiply, VK_OEM, '*'},
    {XK_KP_Divide, VK_OEM, '/'},     {XK_KP_Equal, VK_OEM, '='},
};

const NamedKey* FindNamed(unsigned long keysym) {
  for (const NamedKey& key : kNamedKeys) {
    if (key.keysym == keysym) return &key;
  }
  return nullptr;
}

// The Windows-1252 byte of a printable symbol: Latin-1 symbols are their own code; Unicode symbols carry
// their code point above 0x1000000.
int PrintableByte(unsigned long keysym) {
  if ((keysym >= 0x20 && keysym <= 0x7E) || (keysym >= 0xA0 && keysym <= 0xFF)) return static_cast<int>(keysym);
  constexpr unsigned long kUnicodeKeysyms = 0x1000000;
  // Code points below 0xA0 are left out, so this branch never passes C0 or C1 control codes on;
  // 0x1000100, for example, is looked up as code point 0x100.
  if (keysym > kUnicodeKeysyms + 0x9F && keysym <= kUnicodeKeysyms + 0x10FFFF) {
    return CodePointToCp1252(static_cast<char32_t>(keysym - kUnicodeKeysyms));
  }
  // The euro has its own symbol outside the Unicode range; 0x80 is its Windows-1252 byte.
  if (keysym == XK_EuroSign) return 0x80;
  return -1;
}

UINT LetterOrDigitKey(unsigned long base) {
  // Lower-case letters map to the upper-case code that letter virtual keys use: XK_a gives 'A'.
  if (base >= XK_a && base <= XK_z) return static_cast<UINT>('A' + (base - XK_a));
  if (base >= XK_A && base <= XK_Z) return static_cast<UINT>(base);
  if (base >= XK_0 && base <= XK_9) return static_cast<UINT>(base);
  return 0;
}

}  // namespace

KeyTranslation TranslateKeySym(unsigned long keysym, unsigned long base_keysym, bool control_held) {
  const NamedKey* named = FindNamed(keysym);
  // The base symbol is tried only when the shifted one is not listed.
  if (!named) named = FindNamed(base_keysym);
  // Named keys other than keypad characters return here, before the Control handling, so
  // Ctrl+Enter still types CR.
  if (named && named->virtual_key != VK_OEM) return {named->virtual_key, named->character};
  if (keysym >= XK_F1 && keysym <= XK_F12) return {VK_F1 + static_cast<UINT>(keysym - XK_F1), 0};

  int byte = named ? named->character : PrintableByte(keysym);
  UINT letter_or_digit = LetterOrDigitKey(base_keysym);
  KeyTranslation key;
  // A key with a typed byte but no letter or digit on its first level gets VK_OEM; a key with
  // neither gets 0, meaning unused.
  key.virtual_key = letter_or_digit ? letter_or_digit : (byte > 0 ? VK_OEM : 0);
  if (byte > 0) key.character = static_cast<unsigned char>(byte);
  if (control_held) {
    // Ctrl+letter types the control code, as edits expect for their shortcuts; other Ctrl chords type nothing.
    bool letter = key.virtual_key >= 'A' && key.virtual_key <= 'Z';
    // The low five bits give the control code: 'C' (0x43) becomes 0x03.
    key.character = letter ? static_cast<unsigned char>(key.virtual_key & 0x1F) : 0;
  }
  return key;
}
