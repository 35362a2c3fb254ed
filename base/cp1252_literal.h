// Program texts with Norwegian letters: "Løs"_cp is converted from the source's UTF-8 to Windows-1252 at
// compile time, so raw UTF-8 never reaches program text. A letter the code page lacks fails to compile.
#pragma once

#include <cstddef>

namespace cp1252_literal {

// A class type with a public array member, holding a literal's bytes with its NUL, so the literal
// can be a template argument.
template <std::size_t N>
struct Utf8Text {
  char bytes[N]{};
  consteval Utf8Text(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
  }
};

template <std::size_t N>
struct EncodedText {
  char bytes[N]{};
};

// A throw reached during consteval evaluation is no constant expression, so a character outside
// the code page stops compilation; with no C1 fallback, U+0081 is refused here.
consteval int EncodeCodePoint(unsigned cp) {
  constexpr unsigned kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (unsigned k = 0; k < 32; ++k)
    if (kHigh[k] == cp) return static_cast<int>(0x80 + k);
  throw "character not in Windows-1252";
}

template <std::size_t N>
consteval EncodedText<N> Encode(const Utf8Text<N>& in) {
  EncodedText<N> out;
  std::size_t o = 0;
  // Stops at the first NUL and leaves the rest of out zeroed, so the result stays terminated: "ø"
  // takes two source bytes and one output byte.
  for (std::size_t i = 0; i < N && in.bytes[i] != '\0';) {
    const auto lead = static_cast<unsigned char>(in.bytes[i]);
    unsigned cp;
    std::size_t length;
    if (lead < 0x80) {
      cp = lead, length = 1;
    } else if ((lead & 0xE0) == 0xC0) {
      cp = lead & 0x1F, length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
      cp = lead & 0x0F, length = 3;
    } else {
      // Four-byte sequences are refused as well: no code point beyond U+FFFF is in the code page.
      throw "malformed or unsupported UTF-8";
    }
    for (std::size_t k = 1; k < length; ++k) {
      const auto b = static_cast<unsigned char>(in.bytes[i + k]);
      if ((b & 0xC0) != 0x80) throw "malformed UTF-8";
      cp = (cp << 6) | (b & 0x3F);
    }
    out.bytes[o++] = static_cast<char>(EncodeCodePoint(cp));
    i += length;
  }
  return out;
}

// One constant per distinct literal, so each returned pointer refers to static storage for the
// program's life.
template <Utf8Text S>
inline constexpr EncodedText kEncoded = Encode(S);

}  // namespace cp1252_literal

template <cp1252_literal::Utf8Text S>
constexpr const char* operator""_cp() {
  return cp1252_literal::kEncoded<S>.bytes;
}
