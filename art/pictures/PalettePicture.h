// Framlet's zoom-window background: one white pixel carrying the web-safe 256-colour palette.
#pragma once

#include "art/core/Image.h"

namespace orv {

// 1 x 1, 8-bit: the 216 colours of the cube of 0, 51, 102, 153, 204 and 255 for red, green and blue
// (red slowest), then 40 black entries; the pixel is the cube's white.
Picture PalettePicture();

}  // namespace orv
