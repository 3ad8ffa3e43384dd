// Drawing of line controls with a scoped pen.
#include "frame/win/LineShape.h"

#include "frame/win/Handles.h"
#include "frame/win/Surface.h"
#include "frame/win/Twips.h"

namespace orv {

void LineShape::Draw(HDC dc) const {
  const COLORREF rgb = ResolveColor(color);
  UniquePen pen(CreatePen(PS_SOLID, 1, rgb));
  ScopedSelect select(dc, pen.get());
  const int px1 = TwipsToPixelsX(x1), py1 = TwipsToPixelsY(y1);
  const int px2 = TwipsToPixelsX(x2), py2 = TwipsToPixelsY(y2);
  MoveToEx(dc, px1, py1, nullptr);
  LineTo(dc, px2, py2);
  // LineTo leaves out the last point.
  SetPixelV(dc, px2, py2, rgb);
}

}  // namespace orv
