// The menu pictures drawn through the GDI seam: text measured as a self-sizing label does, and new
// bitmaps with a colour name or a width bar on the menu background.
#pragma once
#include <cstdint>
#include <string_view>

#include "drawboard/core/MenuAttrib.h"
#include "frame/core/Gdi.h"
#include "frame/core/Geometry.h"

namespace orv {

SizePx MeasureMenuText(const MenuFontChoice& font, std::string_view text);
// nullptr when no bitmap could be made; the caller owns the bitmap.
GdiBitmap MakeTextBitmap(const MenuFontChoice& font, SizePx size, uint32_t back, std::string_view text, uint32_t color);
GdiBitmap MakeBarBitmap(SizePx size, uint32_t back, const RectPx& bar, uint32_t color);

}  // namespace orv
