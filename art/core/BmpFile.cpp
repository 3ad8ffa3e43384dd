// Encodes a picture as a Windows .bmp file.
#include "art/core/BmpFile.h"

#include <stdexcept>

#include "art/core/Dib.h"

namespace orv {

// Checks the depth and every pixel index first, then writes the file front to back: file header,
// info header, palette, rows. The header comes before the data it describes, so sizes and offsets
// are worked out beforehand. A palette too large for the depth is caught later, by
// WritePaletteEntries.
std::vector<uint8_t> EncodeBmp(const Picture& picture) {
  const IndexedImage& px = picture.pixels;
  const int bpp = picture.bitsPerPixel;
  if (bpp != 1 && bpp != 4 && bpp != 8) throw std::invalid_argument("a .bmp is written at 1, 4 or 8 bits");
  for (int y = 0; y < px.Height(); ++y)
    for (int x = 0; x < px.Width(); ++x)
      if (px.At(x, y) >= picture.palette.size()) throw std::invalid_argument("pixel index outside the palette");

  const uint32_t paletteCount = 1u << bpp;
  const uint32_t imageBytes = DibRowBytes(px.Width(), bpp) * px.Height();
  // At 4 bits this is 14 + 40 + 16 * 4 = 118.
  const uint32_t pixelOffset = 14 + kInfoHeaderSize + paletteCount * 4;

  LeByteWriter out;
  out.U8('B');
  out.U8('M');
  out.U32(pixelOffset + imageBytes);
  out.U16(0);
  out.U16(0);
  out.U32(pixelOffset);
  WriteInfoHeader(out, px.Width(), px.Height(), bpp, imageBytes, paletteCount);
  WritePaletteEntries(out, picture.palette, bpp);
  WritePixelRows(out, px, bpp);
  return std::move(out.Bytes());
}

}  // namespace orv
