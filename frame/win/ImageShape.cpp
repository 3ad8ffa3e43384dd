// Drawing of image controls: the twips rectangle in pixels, the picture drawn through the seam.
#include "frame/win/ImageShape.h"

#include "frame/core/ControlDrawing.h"
#include "frame/win/Twips.h"

namespace orv {

void ImageShape::Draw(HDC dc) const {
  DrawImageShape(dc, picture,
                 {TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height)}, stretch);
}

}  // namespace orv
