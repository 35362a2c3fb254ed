// Raster operations on 0x00RRGGBB pixel values, bit by bit from their truth tables.
#pragma once

#include <cstdint>

#include "platform/types.h"

constexpr std::uint32_t kPixelMask = 0xFFFFFF;

constexpr std::uint32_t ColorToPixel(COLORREF c) {
  return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
         GetBValue(c);
}

constexpr COLORREF PixelToColor(std::uint32_t p) {
  return RGB(static_cast<BYTE>(p >> 16), static_cast<BYTE>(p >> 8), static_cast<BYTE>(p));
}

// Binary raster operation (R2_ value): bit (2 * pen + destination) of mode - 1 gives the result bit.
constexpr std::uint32_t ApplyRop2(int mode, std::uint32_t pen, std::uint32_t dest) {
  const unsigned table = static_cast<unsigned>(mode - 1);
  std::uint32_t r = 0;
  if (table & 1) r |= ~pen & ~dest;
  if (table & 2) r |= ~pen & dest;
  if (table & 4) r |= pen & ~dest;
  if (table & 8) r |= pen & dest;
  return r & kPixelMask;
}

// Ternary raster operation: bit (4 * pattern + 2 * source + destination) of the table gives the result bit.
constexpr std::uint32_t ApplyRop3(BYTE table, std::uint32_t pattern, std::uint32_t source, std::uint32_t dest) {
  std::uint32_t r = 0;
  for (unsigned index = 0; index < 8; ++index) {
    if (!(table & (1u << index))) continue;
    const std::uint32_t p = (index & 4) ? pattern : ~pattern;
    const std::uint32_t s = (index & 2) ? source : ~source;
    const std::uint32_t d = (index & 1) ? dest : ~dest;
    r |= p & s & d;
  }
  return r & kPixelMask;
}

constexpr BYTE Rop3Table(DWORD rop) { return static_cast<BYTE>((rop >> 16) & 0xFF); }
// Whether the operation reads the source (its table differs where only the source bit differs).
constexpr bool Rop3UsesSource(DWORD rop) {
  const BYTE t = Rop3Table(rop);
  return ((t >> 2) & 0x33) != (t & 0x33);
}
// Whether the operation reads the destination (its table differs where only the destination bit differs).
constexpr bool Rop3UsesDestination(DWORD rop) {
  const BYTE t = Rop3Table(rop);
  return ((t >> 1) & 0x55) != (t & 0x55);
}
