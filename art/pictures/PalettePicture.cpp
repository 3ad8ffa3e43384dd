// The palette carrier picture.
#include "art/pictures/PalettePicture.h"

namespace orv {

// Fills the cube with blue changing fastest, so levels (r, g, b) land at index 36 * r + 6 * g + b.
Picture PalettePicture() {
  Picture picture;
  picture.bitsPerPixel = 8;
  for (int r = 0; r < 6; ++r) {
    for (int g = 0; g < 6; ++g) {
      for (int b = 0; b < 6; ++b) {
        picture.palette.push_back(
            {static_cast<uint8_t>(51 * r), static_cast<uint8_t>(51 * g), static_cast<uint8_t>(51 * b)});
      }
    }
  }
  picture.palette.resize(256, Rgb{0, 0, 0});
  // Index 215 is 5 * 36 + 5 * 6 + 5.
  picture.pixels = IndexedImage(1, 1, 215);  // (255, 255, 255)
  return picture;
}

}  // namespace orv
