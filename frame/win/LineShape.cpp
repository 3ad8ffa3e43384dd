// Drawing of line controls: the twips ends in pixels, the colour resolved, the line drawn through the seam.
#include "frame/win/LineShape.h"

#include "frame/core/ControlDrawing.h"
#include "frame/core/SystemColor.h"
#include "frame/win/Twips.h"

namespace orv {

void LineShape::Draw(HDC dc) const {
  DrawLineShape(dc, {TwipsToPixelsX(x1), TwipsToPixelsY(y1)}, {TwipsToPixelsX(x2), TwipsToPixelsY(y2)},
                ResolveColor(color));
}

}  // namespace orv
