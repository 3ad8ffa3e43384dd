// Encodes icons (.ico, 16 colours with AND mask) and cursors (.cur, monochrome with hot spot).
#pragma once

#include <cstdint>
#include <vector>

#include "art/core/Image.h"

namespace orv {

// Every image 4 bits per pixel with the icon's 16-colour palette; images in the given order.
// Throws std::invalid_argument for an empty icon, a palette above 16 colours, an image larger
// than 255 pixels, an index above 15, or a mask of another size than its image.
std::vector<uint8_t> EncodeIcon(const Icon& icon);

// One 1-bit image with the palette black, white; the hot spot is stored in the directory entry.
// Throws std::invalid_argument for an index above 1, a mismatched mask or a hot spot off the image.
std::vector<uint8_t> EncodeCursor(const Cursor& cursor);

}  // namespace orv
