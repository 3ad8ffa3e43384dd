/*
 * Encodes synthetic pictures with EncodeBmp and decodes the bytes with the separate reader in
 * DibReader.h, so a mistake in the encoder is not repeated in the check. One test compares
 * headers, palette and pixels at 1, 4 and 8 bits; the other expects an exception for pictures that
 * cannot be stored.
 */
#include <gtest/gtest.h>

#include "art/DibReader.h"
#include "art/core/BmpFile.h"

namespace orv {
namespace {

// The multipliers make neighbouring pixels and rows differ, so swapped, shifted or flipped rows
// show up. The modulo keeps each index inside the palette.
Picture Patterned(int w, int h, int bpp, int colours) {
  Picture p{IndexedImage(w, h), {}, bpp};
  for (int i = 0; i < colours; ++i) p.palette.push_back({uint8_t(i * 7), uint8_t(255 - i), uint8_t(i * 3 + 1)});
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.pixels.Set(x, y, static_cast<uint8_t>((x * 5 + y * 11 + x * y) % colours));
  return p;
}

TEST(BmpFile, HeadersPaddedRowsAndPaletteAtEveryDepth) {
  struct Case {
    int w, h, bpp, colours;
  } cases[] = {
      {61, 52, 1, 2}, {1, 1, 1, 2},      {18, 94, 4, 16},    {195, 179, 4, 16},
      {7, 3, 4, 5},   {62, 215, 8, 256}, {124, 430, 8, 256}, {9, 2, 8, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.bpp);
    const Picture picture = Patterned(c.w, c.h, c.bpp, c.colours);
    const auto bytes = EncodeBmp(picture);
    const auto file = test::ReadBmp(bytes);
    // Rows are padded to whole 32-bit words: 61 pixels at 1 bit give (61 + 31) / 32 = 2 words, or
    // 8 bytes.
    const uint32_t rowBytes = ((c.w * c.bpp + 31) / 32) * 4;
    // Four bytes per entry for the full palette, even when fewer colours are used: at 4 bits 64
    // bytes, which puts the pixels at 118.
    const uint32_t paletteBytes = 4u << c.bpp;
    EXPECT_EQ(file.pixelOffset, 14 + 40 + paletteBytes);
    EXPECT_EQ(file.fileSize, bytes.size());
    EXPECT_EQ(bytes.size(), file.pixelOffset + rowBytes * c.h);
    EXPECT_EQ(file.dib.headerSize, 40u);
    EXPECT_EQ(file.dib.width, c.w);
    EXPECT_EQ(file.dib.storedHeight, c.h);  // positive: bottom-up
    EXPECT_EQ(file.dib.planes, 1u);
    EXPECT_EQ(file.dib.bitsPerPixel, static_cast<uint32_t>(c.bpp));
    EXPECT_EQ(file.dib.compression, 0u);
    EXPECT_EQ(file.dib.imageBytes, rowBytes * c.h);
    ASSERT_EQ(file.dib.palette.size(), size_t{1} << c.bpp);
    for (size_t i = 0; i < file.dib.palette.size(); ++i) {
      // Entries beyond the picture's own colours are expected to be filled with a default Rgb.
      const Rgb want = i < picture.palette.size() ? picture.palette[i] : Rgb{};
      EXPECT_EQ(file.dib.palette[i], (test::Colour{want.r, want.g, want.b})) << i;
    }
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) ASSERT_EQ(file.dib.index[y][x], picture.pixels.At(x, y)) << x << "," << y;
  }
}

TEST(BmpFile, RejectsDepthsPalettesAndIndicesThatDoNotFit) {
  Picture outside = Patterned(4, 4, 4, 16);
  // The pixels keep indices up to 15 while only 0 to 2 remain valid; pixel (1, 0) already holds 5.
  outside.palette.resize(3);
  struct Case {
    const char* what;
    Picture picture;
  } cases[] = {
      {"2 bits", Patterned(4, 4, 2, 4)},
      {"24 bits", Patterned(4, 4, 24, 4)},
      {"17 colours at 4 bits", Patterned(4, 4, 4, 17)},
      {"3 colours at 1 bit", Patterned(4, 4, 1, 3)},
      {"index outside the palette", outside},
  };
  for (const auto& c : cases) EXPECT_THROW(EncodeBmp(c.picture), std::invalid_argument) << c.what;
}

}  // namespace
}  // namespace orv
