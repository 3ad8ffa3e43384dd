// Making the menu pictures through the platform and giving them to the menu items by position.
#include "drawboard/core/MenuBitmaps.h"

#include "drawboard/core/MenuPictures.h"
#include "drawboard/core/PenState.h"
#include "drawboard/core/ScrivelleMenu.h"

namespace orv {
namespace {

int DpiY(TrayToolPlatform& platform) {
  const double tpp = platform.ScreenTwipsPerPixel().y;
  return tpp > 0 ? static_cast<int>(1440.0 / tpp + 0.5) : 96;
}

MenuItem* Submenu(MenuItem& popup, size_t position) {
  return position < popup.items.size() ? &popup.items[position] : nullptr;
}

}  // namespace

void MenuBitmaps::Store(MenuItem& item, uint32_t bitmap) {
  if (m_count < static_cast<int>(m_bitmaps.size())) m_bitmaps[static_cast<size_t>(m_count)] = bitmap;
  ++m_count;
  if (bitmap) item.bitmap = bitmap;  // the item keeps its identity, handler and check mark
}

void MenuBitmaps::MakeColorMenu(MenuItem& popup, uint32_t menuBackColor) {
  {
    // The registry is read while the record exists, and only then.
    const clsMenuAttrib attrib(m_platform.ReadMenuFontValue());
    m_font = ResolveMenuFont(m_platform.DefaultMenuFont(), attrib, DpiY(m_platform));
  }
  m_canvas = m_platform.MeasureText(m_font, kColorSizerText);
  MenuItem* colors = Submenu(popup, kLineColorPosition);
  if (!colors) return;
  for (size_t p = 1; p <= 8 && p < colors->items.size(); ++p) {
    const ColorRow* row = ColorRowOf(static_cast<int>(p) + 1);
    Store(colors->items[p], m_platform.MakeTextPicture(m_font, m_canvas, menuBackColor, row->drawnName, row->color));
  }
  // Hidden only now: the positions above count it.
  if (!colors->items.empty()) colors->items[0].visible = false;
}

void MenuBitmaps::BuildWidthMenu(MenuItem& popup, uint32_t menuBackColor, uint32_t menuTextColor) {
  const SizePx canvas = WidthCanvas(m_canvas, m_platform.MeasureText(m_font, kWidthSizerText));
  MenuItem* widths = Submenu(popup, kLineWidthPosition);
  if (!widths) return;
  for (size_t p = 0; p <= 6 && p < widths->items.size(); ++p) {
    const RectPx bar = WidthBarRect(static_cast<int>(p), canvas);
    Store(widths->items[p], m_platform.MakeBarPicture(canvas, menuBackColor, bar, menuTextColor));
  }
}

void MenuBitmaps::DeleteAll() {
  for (uint32_t& bitmap : m_bitmaps) {
    if (bitmap) m_platform.DeleteBitmap(bitmap);
    bitmap = 0;
  }
}

}  // namespace orv
