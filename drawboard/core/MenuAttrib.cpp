// Reading the 16-bit LOGFONT record of the menu font, and applying it to the default font.
#include "drawboard/core/MenuAttrib.h"

#include <algorithm>
#include <cstdlib>

#include "frame/core/NumberText.h"

namespace orv {

clsMenuAttrib::clsMenuAttrib(const std::optional<std::vector<uint8_t>>& value) {
  if (!value || value->size() > kFontBytesRoom) return;
  std::copy(value->begin(), value->end(), FontBytes.begin());
}

std::string clsMenuAttrib::MenuFont() const {
  std::string face;
  for (size_t i = 18; i < kFontBytesRoom && FontBytes[i] != 0; ++i) face += static_cast<char>(FontBytes[i]);
  return face;
}

uint8_t clsMenuAttrib::MenuFontSize(int dpiY) const {
  const int16_t height = static_cast<int16_t>(FontBytes[0] | (FontBytes[1] << 8));
  if (height == 0 || dpiY <= 0) return 0;
  // A positive height is the cell's; taken as the character's, as near as the record allows.
  const double points = RoundHalfEven(std::abs(static_cast<int>(height)) * 72.0 / dpiY);
  return static_cast<uint8_t>(std::clamp(points, 1.0, 255.0));
}

MenuFontChoice ResolveMenuFont(const MenuFontChoice& defaultFont, const clsMenuAttrib& attrib, int dpiY) {
  MenuFontChoice font = defaultFont;
  const std::string face = attrib.MenuFont();
  if (!face.empty()) font.face = face;
  if (const uint8_t points = attrib.MenuFontSize(dpiY)) {
    font.height = -static_cast<int32_t>(RoundHalfEven(points * static_cast<double>(dpiY) / 72.0));
  }
  font.bold = attrib.MenuBold();
  font.italic = attrib.MenuItalic();
  return font;
}

}  // namespace orv
