// Menu pictures with GDI: each drawn on a memory canvas compatible with the screen and handed out.
#include "drawboard/win/MenuPictureMaker.h"

#include <cstring>
#include <functional>
#include <string>

#include "frame/win/Handles.h"

namespace orv {
namespace {

// Supplies the menu font, measures text in it and draws the text and bar pictures. Both picture
// functions go through MakeBitmap, which fills the background and then runs the caller's drawing
// on it. Fonts, brushes and device contexts are released on return, while a finished bitmap passes
// to the caller, who must delete it. Heights are negative pixel values, as LOGFONT takes them.
HFONT CreateMenuFont(const MenuFontChoice& font) {
  LOGFONTA lf{};
  lf.lfHeight = font.height;
  lf.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = font.italic ? 1 : 0;
  lf.lfCharSet = DEFAULT_CHARSET;
  std::strncpy(lf.lfFaceName, font.face.c_str(), LF_FACESIZE - 1);
  return CreateFontIndirectA(&lf);
}

// A new bitmap of `size` filled with `back`, `draw` run on it, every other object put back and deleted.
HBITMAP MakeBitmap(SizePx size, COLORREF back, const std::function<void(HDC)>& draw) {
  if (size.width <= 0 || size.height <= 0) return nullptr;
  ScopedGetDc screen(nullptr);
  UniqueDc dc(CreateCompatibleDC(screen.get()));
  // Made from the screen's context, because a new memory context holds a one-bit bitmap and would
  // give a monochrome picture.
  UniqueBitmap bitmap(CreateCompatibleBitmap(screen.get(), size.width, size.height));
  if (!dc || !bitmap) return nullptr;
  {
    // The inner block ends the selection before the bitmap is handed out; GDI does not let a
    // bitmap be selected into two contexts at once.
    ScopedSelect select(dc.get(), bitmap.get());
    UniqueBrush brush(CreateSolidBrush(back));
    const RECT all{0, 0, size.width, size.height};
    FillRect(dc.get(), &all, brush.get());
    draw(dc.get());
  }
  return bitmap.release();
}

}  // namespace

MenuFontChoice SystemMenuFont() {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof(metrics);
  // Used as it stands if the system call fails; 11 pixels is about 8 points at 96 dpi.
  MenuFontChoice font{"MS Sans Serif", -11, false, false};
  if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
    font.face = metrics.lfMenuFont.lfFaceName;
    font.height = metrics.lfMenuFont.lfHeight;
    // The weight is reduced to a flag: 500 counts as normal, 600 and above as bold, later drawn at
    // 700.
    font.bold = metrics.lfMenuFont.lfWeight >= FW_SEMIBOLD;
    font.italic = metrics.lfMenuFont.lfItalic != 0;
  }
  return font;
}

SizePx MeasureMenuText(const MenuFontChoice& font, std::string_view text) {
  ScopedGetDc screen(nullptr);
  UniqueFont hfont(CreateMenuFont(font));
  // Declared after the font so that it is undone first, taking the font out of the context before
  // it is deleted.
  ScopedSelect select(screen.get(), hfont.get());
  SIZE extent{};
  const std::string t(text);
  GetTextExtentPoint32A(screen.get(), t.c_str(), static_cast<int>(t.size()), &extent);
  return {extent.cx, extent.cy};
}

HBITMAP MakeTextBitmap(const MenuFontChoice& font, SizePx size, COLORREF back, std::string_view text, COLORREF color) {
  UniqueFont hfont(CreateMenuFont(font));
  const std::string t(text);
  return MakeBitmap(size, back, [&](HDC dc) {
    ScopedSelect select(dc, hfont.get());
    // Without this, TextOutA would paint the context's own background colour behind the letters,
    // over the fill.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    TextOutA(dc, 0, 0, t.c_str(), static_cast<int>(t.size()));
  });
}

HBITMAP MakeBarBitmap(SizePx size, COLORREF back, const RectPx& bar, COLORREF color) {
  return MakeBitmap(size, back, [&](HDC dc) {
    // A canvas too narrow for a bar still gives a picture, with the background alone.
    if (bar.width <= 0 || bar.height <= 0) return;
    UniqueBrush brush(CreateSolidBrush(color));
    // FillRect leaves out the right and bottom edges, so x = 2 with width 10 fills columns 2 to
    // 11.
    const RECT r{bar.x, bar.y, bar.x + bar.width, bar.y + bar.height};
    FillRect(dc, &r, brush.get());
  });
}

}  // namespace orv
