// The device-independent bitmap body shared by .bmp, .ico and .cur.
#include "art/core/Dib.h"

#include <stdexcept>

namespace orv {

// Appends the info header, the palette and the pixel rows to the caller's buffer as three separate
// steps, which the file writers call in that order. This function rounds a row up to whole 32-bit
// words: 9 pixels at 4 bits are 36 bits and take 8 bytes. WritePixelRows uses it too, so sizes
// computed in advance match the bytes written.
uint32_t DibRowBytes(int width, int bitsPerPixel) {
  return ((static_cast<uint32_t>(width) * bitsPerPixel + 31) / 32) * 4;
}

void WriteInfoHeader(LeByteWriter& out, int width, int storedHeight, int bitsPerPixel, uint32_t imageBytes,
                     uint32_t coloursUsed) {
  out.U32(kInfoHeaderSize);
  out.I32(width);
  out.I32(storedHeight);  // positive: bottom-up rows
  out.U16(1);             // planes
  out.U16(bitsPerPixel);
  out.U32(0);  // BI_RGB
  out.U32(imageBytes);
  out.I32(2835);  // 72 dpi, in pixels per metre
  out.I32(2835);
  out.U32(coloursUsed);
  out.U32(0);  // all colours important
}

void WritePaletteEntries(LeByteWriter& out, const Palette& palette, int bitsPerPixel) {
  const size_t count = size_t{1} << bitsPerPixel;
  // The table has 2^bitsPerPixel entries however short the palette is, so callers can derive its
  // size from the depth alone.
  if (palette.size() > count) throw std::invalid_argument("palette has more colours than the depth holds");
  for (size_t i = 0; i < count; ++i) {
    const Rgb c = i < palette.size() ? palette[i] : Rgb{};
    // Stored order is blue, green, red and a reserved zero.
    out.U8(c.b);
    out.U8(c.g);
    out.U8(c.r);
    out.U8(0);
  }
}

void WritePixelRows(LeByteWriter& out, const IndexedImage& pixels, int bitsPerPixel) {
  if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8) throw std::invalid_argument("unsupported depth");
  const uint32_t limit = 1u << bitsPerPixel;
  const uint32_t rowBytes = DibRowBytes(pixels.Width(), bitsPerPixel);
  const int perByte = 8 / bitsPerPixel;
  for (int y = pixels.Height() - 1; y >= 0; --y) {
    // Starting from zeros keeps the padding clear, and the |= below relies on it.
    std::vector<uint8_t> row(rowBytes, 0);
    for (int x = 0; x < pixels.Width(); ++x) {
      const uint32_t v = pixels.At(x, y);
      if (v >= limit) throw std::invalid_argument("pixel index does not fit the colour depth");
      // At 1 bit, x = 10 goes to byte 1 with shift 8 - 3 = 5.
      const int shift = 8 - bitsPerPixel * (x % perByte + 1);  // leftmost pixel in the high bits
      row[x / perByte] |= static_cast<uint8_t>(v << shift);
    }
    out.Append(row);
  }
}

}  // namespace orv
