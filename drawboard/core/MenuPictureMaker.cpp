// Menu pictures: each drawn on a memory canvas compatible with the screen and handed out.
#include "drawboard/core/MenuPictureMaker.h"

#include <functional>

#include "frame/core/GdiHandles.h"

namespace orv {
namespace {

// A new bitmap of `size` filled with `back`, `draw` run on it, every other object put back and deleted.
GdiBitmap MakeBitmap(SizePx size, uint32_t back, const std::function<void(GdiDc)>& draw) {
  if (size.width <= 0 || size.height <= 0) return nullptr;
  ScopedGetDc screen(nullptr);
  UniqueDc dc(Gdi().CreateCompatibleDC(screen.get()));
  UniqueBitmap bitmap(Gdi().CreateCompatibleBitmap(screen.get(), size.width, size.height));
  if (!dc || !bitmap) return nullptr;
  {
    ScopedSelect select(dc.get(), bitmap.get());
    UniqueBrush brush(static_cast<HBRUSH__*>(Gdi().CreateSolidBrush(back)));
    if (brush) Gdi().FillRect(dc.get(), {0, 0, size.width, size.height}, brush.get());
    draw(dc.get());
  }
  return bitmap.release();
}

}  // namespace

SizePx MeasureMenuText(const MenuFontChoice& font, std::string_view text) {
  ScopedGetDc screen(nullptr);
  if (!screen.get()) return {};
  UniqueFont hfont(Gdi().CreateTextFont(font));
  ScopedSelect select(screen.get(), hfont.get());
  return Gdi().GetTextExtent(screen.get(), text);
}

GdiBitmap MakeTextBitmap(const MenuFontChoice& font, SizePx size, uint32_t back, std::string_view text,
                         uint32_t color) {
  UniqueFont hfont(Gdi().CreateTextFont(font));
  return MakeBitmap(size, back, [&](GdiDc dc) {
    ScopedSelect select(dc, hfont.get());
    Gdi().SetBkMode(dc, kBkTransparent);
    Gdi().SetTextColor(dc, color);
    Gdi().TextOutAt(dc, {0, 0}, text);
  });
}

GdiBitmap MakeBarBitmap(SizePx size, uint32_t back, const RectPx& bar, uint32_t color) {
  return MakeBitmap(size, back, [&](GdiDc dc) {
    if (bar.width <= 0 || bar.height <= 0) return;
    UniqueBrush brush(static_cast<HBRUSH__*>(Gdi().CreateSolidBrush(color)));
    if (brush) Gdi().FillRect(dc, bar, brush.get());
  });
}

}  // namespace orv
