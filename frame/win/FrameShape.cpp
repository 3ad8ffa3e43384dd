// Drawing of frame controls: the twips rectangle in pixels, the colours resolved, the frame drawn through
// the seam.
#include "frame/win/FrameShape.h"

#include "frame/core/ControlDrawing.h"
#include "frame/core/SystemColor.h"
#include "frame/win/Twips.h"

namespace orv {

void FrameShape::Draw(HDC dc) const {
  DrawFrameShape(dc, {TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height)},
                 caption, font, ResolveColor(backColor), ResolveColor(foreColor));
}

}  // namespace orv
