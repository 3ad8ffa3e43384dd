// The geometry of the menu pictures: the colour names' canvas and the width bars.
#pragma once
#include <cstdint>

#include "frame/core/Geometry.h"

namespace orv {

inline constexpr const char* kColorSizerText = "Navy Blue";    // the longest colour name
inline constexpr const char* kWidthSizerText = "Arrow Heads";  // the bars line up with this item

// The bar of width item p (0 to 6, width p + 1) on a canvas of `canvas`: columns 2 to W - 3 and rows
// H2 - h to H2 + p - h, h = p / 2 and H2 = H / 2, both rounded down; p + 1 rows thick, the extra row of
// an even width below the middle. Empty when the canvas is too narrow.
RectPx WidthBarRect(int p, SizePx canvas);

// The width pictures' canvas: as wide as "Arrow Heads", as high as the colour pictures.
inline SizePx WidthCanvas(SizePx colorCanvas, SizePx arrowHeadsText) {
  return {arrowHeadsText.width, colorCanvas.height};
}

}  // namespace orv
