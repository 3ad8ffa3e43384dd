// The menu pictures on Win32: the system menu font, text measured as a self-sizing label does, and
// new bitmaps with a colour name or a width bar on the menu background.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string_view>

#include "drawboard/core/MenuAttrib.h"
#include "frame/core/Geometry.h"

namespace orv {

MenuFontChoice SystemMenuFont();
SizePx MeasureMenuText(const MenuFontChoice& font, std::string_view text);
// 0 when no bitmap could be made; the caller owns the bitmap.
HBITMAP MakeTextBitmap(const MenuFontChoice& font, SizePx size, COLORREF back, std::string_view text, COLORREF color);
HBITMAP MakeBarBitmap(SizePx size, COLORREF back, const RectPx& bar, COLORREF color);

}  // namespace orv
