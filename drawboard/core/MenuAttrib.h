// clsMenuAttrib: the system menu font as the registry's "MenuFont" record gives it, and the font the
// menu pictures are drawn in.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame/core/Gdi.h"

namespace orv {

inline constexpr size_t kFontBytesRoom = 50;

class clsMenuAttrib {
 public:
  // `value`: the whole stored value, or nothing when the key or the value is missing. A value longer
  // than the 50 bytes of room cannot be read whole, and the bytes stay zero.
  explicit clsMenuAttrib(const std::optional<std::vector<uint8_t>>& value);

  bool MenuBold() const { return FontBytes[9] > 1; }  // weight 512 or more
  std::string MenuFont() const;                       // bytes 18 to 49, up to the first zero byte
  // The character height in points at `dpiY`, whole, 1 to 255; 0 when the record gives no height.
  uint8_t MenuFontSize(int dpiY) const;
  bool MenuItalic() const { return FontBytes[10] > 0; }

  std::array<uint8_t, kFontBytesRoom> FontBytes{};
};

// A font as the pictures use it: face, character height in pixels (negative, LOGFONT style), bold, italic.
using MenuFontChoice = FontSpec;

// The measuring label's font: the default (the system's menu font) with the record's face and size
// where it gives them, and its bold and italic flags always.
MenuFontChoice ResolveMenuFont(const MenuFontChoice& defaultFont, const clsMenuAttrib& attrib, int dpiY);

}  // namespace orv
