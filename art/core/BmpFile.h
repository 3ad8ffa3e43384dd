// Encodes a picture as a Windows .bmp file (BITMAPFILEHEADER + BITMAPINFOHEADER + palette + rows).
#pragma once

#include <cstdint>
#include <vector>

#include "art/core/Image.h"

namespace orv {

// Throws std::invalid_argument for a depth other than 1, 4 or 8, a palette too large for it,
// or a pixel index outside the palette.
std::vector<uint8_t> EncodeBmp(const Picture& picture);

}  // namespace orv
