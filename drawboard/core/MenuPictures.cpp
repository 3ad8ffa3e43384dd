// Bar rows of the width pictures.
#include "drawboard/core/MenuPictures.h"

namespace orv {

RectPx WidthBarRect(int p, SizePx canvas) {
  const int32_t h2 = canvas.height / 2, h = p / 2;
  const int32_t left = 2, right = canvas.width - 3;  // both columns included
  if (right < left) return {left, h2 - h, 0, 0};
  return {left, h2 - h, right - left + 1, p + 1};
}

}  // namespace orv
