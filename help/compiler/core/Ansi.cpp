// Help text goes into the file in the Windows ANSI code page (1252); the source is UTF-8.
#include "help/compiler/core/Ansi.h"

#include <stdexcept>

namespace orv {
namespace {

// Code page 1252 puts typographic characters where Latin-1 has control codes.
struct TypographicChar {
  char32_t code;
  unsigned char ansi;
};
// Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no entry, so no character is ever turned into them.
constexpr TypographicChar kTypographic[] = {
    {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86}, {0x2021, 0x87},
    {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C}, {0x017D, 0x8E}, {0x2018, 0x91},
    {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95}, {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98},
    {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B}, {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F},
};

// ASCII and U+00A0 to U+00FF keep their value as the byte. U+0080 to U+009F must not pass through
// the same way, because those bytes mean other characters here; they miss the table and throw.
unsigned char ToAnsi(char32_t code) {
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
    return static_cast<unsigned char>(code);
  }
  for (const TypographicChar& typographic : kTypographic) {
    if (typographic.code == code) {
      return typographic.ansi;
    }
  }
  throw std::invalid_argument("character U+" + std::to_string(static_cast<unsigned long>(code)) +
                              " (decimal) is not in code page 1252");
}

}  // namespace

std::string Utf8ToAnsi(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char lead = static_cast<unsigned char>(utf8[i]);
    // The top bits of the lead byte give the sequence length; a continuation byte or 0xF8 and
    // above gives 0.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // The length test also keeps the loop below from reading past a sequence cut off at the end.
    if (length == 0 || i + length > utf8.size()) {
      throw std::invalid_argument("the text is not valid UTF-8");
    }
    // The mask drops the length bits: E2 82 AC starts as 0x2, grows to 0x82, then to 0x20AC, which
    // ToAnsi turns into 0x80.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
      unsigned char next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) {
        throw std::invalid_argument("the text is not valid UTF-8");
      }
      code = (code << 6) | (next & 0x3F);
    }
    out.push_back(static_cast<char>(ToAnsi(code)));
    i += length;
  }
  return out;
}

}  // namespace orv
