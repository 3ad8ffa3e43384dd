// Drawing of image controls through a scoped memory DC.
#include "frame/win/ImageShape.h"

#include "frame/win/Handles.h"
#include "frame/win/Twips.h"

namespace orv {

void ImageShape::Draw(HDC dc) const {
  if (!picture) return;
  BITMAP info{};
  if (!GetObjectA(picture, sizeof(info), &info)) return;
  UniqueDc source(CreateCompatibleDC(dc));
  if (!source) return;
  ScopedSelect select(source.get(), picture);
  const int x = TwipsToPixelsX(left), y = TwipsToPixelsY(top);
  if (stretch) {
    // COLORONCOLOR: averaging would smear a 256-colour picture's palette.
    const int oldMode = SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, x, y, TwipsToPixelsX(width), TwipsToPixelsY(height), source.get(), 0, 0, info.bmWidth, info.bmHeight,
               SRCCOPY);
    SetStretchBltMode(dc, oldMode);
  } else {
    BitBlt(dc, x, y, info.bmWidth, info.bmHeight, source.get(), 0, 0, SRCCOPY);
  }
}

}  // namespace orv
