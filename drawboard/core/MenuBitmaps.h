// The 15 menu pictures: made once at start-up into the colour and width items, deleted once at close.
#pragma once
#include <array>
#include <cstdint>

#include "drawboard/core/MenuAttrib.h"
#include "drawboard/core/ScrivellePlatform.h"
#include "frame/core/MenuModel.h"

namespace orv {

class MenuBitmaps {
 public:
  explicit MenuBitmaps(ScrivellePlatform& platform) : m_platform(platform) {}
  MenuBitmaps(const MenuBitmaps&) = delete;
  MenuBitmaps& operator=(const MenuBitmaps&) = delete;

  // The colour names in their colours on the menu background, in the menu font, into positions 1 to 8
  // of the colour submenu; then the "none" item is hidden. A picture that could not be made leaves
  // its item's caption.
  void MakeColorMenu(MenuItem& popup, uint32_t menuBackColor);
  // The bars in the menu text colour into positions 0 to 6 of the width submenu, as wide as
  // "Arrow Heads"; after MakeColorMenu, whose font and height it uses.
  void BuildWidthMenu(MenuItem& popup, uint32_t menuBackColor, uint32_t menuTextColor);
  // Deletes every entry that holds a bitmap, and empties it.
  void DeleteAll();

  const std::array<uint32_t, 15>& Entries() const { return m_bitmaps; }
  int BitmapCount() const { return m_count; }
  const MenuFontChoice& Font() const { return m_font; }

 private:
  void Store(MenuItem& item, uint32_t bitmap);

  ScrivellePlatform& m_platform;
  std::array<uint32_t, 15> m_bitmaps{};
  int m_count = 0;
  MenuFontChoice m_font;
  SizePx m_canvas;
};

}  // namespace orv
