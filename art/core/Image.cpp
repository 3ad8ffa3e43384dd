// Storage of the indexed pixel grid.
#include "art/core/Image.h"

namespace orv {

IndexedImage::IndexedImage(int width, int height, uint8_t fill)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height, fill) {}

}  // namespace orv
