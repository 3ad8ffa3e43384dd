// The device-independent bitmap body shared by .bmp, .ico and .cur: info header, palette, pixel rows.
#pragma once

#include <cstdint>

#include "art/core/Image.h"
#include "art/core/LeByteWriter.h"

namespace orv {

constexpr uint32_t kInfoHeaderSize = 40;

// Bytes of one stored pixel row: rows are padded to a multiple of four bytes.
uint32_t DibRowBytes(int width, int bitsPerPixel);

// BITMAPINFOHEADER, uncompressed. storedHeight is twice the image height in icons (colour rows and mask).
void WriteInfoHeader(LeByteWriter& out, int width, int storedHeight, int bitsPerPixel, uint32_t imageBytes,
                     uint32_t coloursUsed);

// RGBQUAD entries, 2^bitsPerPixel of them; entries beyond the palette are black.
void WritePaletteEntries(LeByteWriter& out, const Palette& palette, int bitsPerPixel);

// The pixel rows, bottom row first. Throws when an index does not fit the depth.
void WritePixelRows(LeByteWriter& out, const IndexedImage& pixels, int bitsPerPixel);

}  // namespace orv
