/*
 * Encodes icons and cursors in memory, decodes the bytes with the test reader and compares
 * directory, header, palette and pixels with what went in. Patterned supplies the images and
 * ExpectSamePixels compares them after decoding. The rejection tests hand the encoders input that
 * must end in std::invalid_argument.
 */
#include <gtest/gtest.h>

#include "art/DibReader.h"
#include "art/core/IconFile.h"
#include "art/core/Palettes.h"

namespace orv {
namespace {

IconImage Patterned(int w, int h, int colours, int salt) {
  IconImage img{IndexedImage(w, h), IndexedImage(w, h)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The factor 3 shifts each row against the one above, so an image written upside down or
      // mirrored no longer matches. With 16 colours and salt 1, pixel (2, 1) gets (2 + 3 + 1) % 16
      // = 6.
      img.colours.Set(x, y, static_cast<uint8_t>((x + 3 * y + salt) % colours));
      img.mask.Set(x, y, (x * 7 + y * 5 + salt) % 3 == 0);
    }
  return img;
}

void ExpectSamePixels(const IconImage& want, const test::Dib& got) {
  // Sizes are asserted first because the loops index both images by them. A failed ASSERT leaves
  // only this helper; the calling test runs on.
  ASSERT_EQ(got.width, want.colours.Width());
  ASSERT_EQ(got.height, want.colours.Height());
  for (int y = 0; y < got.height; ++y)
    for (int x = 0; x < got.width; ++x) {
      ASSERT_EQ(got.index[y][x], want.colours.At(x, y)) << x << "," << y;
      ASSERT_EQ(got.mask[y][x], want.mask.At(x, y)) << x << "," << y;
    }
}

TEST(IconFile, DirectoryHeadersPaletteColoursAndMaskOfEverySize) {
  const Icon icon{
      StandardPalette16(),
      {Patterned(16, 16, 16, 0), Patterned(32, 32, 16, 1), Patterned(48, 48, 16, 2), Patterned(5, 3, 16, 3)}};
  const auto bytes = EncodeIcon(icon);
  const auto file = test::ReadIcon(bytes);
  ASSERT_EQ(file.type, 1u);
  ASSERT_EQ(file.entries.size(), 4u);

  // Image data starts after the 6-byte file header and four 16-byte directory entries, at 70. The
  // first image takes 40 + 64 + 192 = 296 bytes, so the second must start at 366.
  uint32_t expectedOffset = 6 + 16 * 4;
  for (size_t i = 0; i < file.entries.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& e = file.entries[i];
    const IconImage& want = icon.images[i];
    const int w = want.colours.Width(), h = want.colours.Height();
    // Colour rows and mask rows are each padded to a multiple of 4 bytes. The 5x3 image therefore
    // takes (4 + 4) * 3 = 24 bytes.
    const uint32_t rows = (((w * 4 + 31) / 32) * 4 + ((w + 31) / 32) * 4) * h;
    EXPECT_EQ(e.width, w);
    EXPECT_EQ(e.height, h);
    EXPECT_EQ(e.colourCount, 16);
    EXPECT_EQ(e.planesOrHotX, 1u);
    EXPECT_EQ(e.bitsOrHotY, 4u);
    EXPECT_EQ(e.offset, expectedOffset);
    EXPECT_EQ(e.bytes, 40 + 16 * 4 + rows);
    EXPECT_EQ(e.dib.headerSize, 40u);
    // The stored height counts the colour rows and the mask rows together.
    EXPECT_EQ(e.dib.storedHeight, 2 * h);
    EXPECT_EQ(e.dib.planes, 1u);
    EXPECT_EQ(e.dib.bitsPerPixel, 4u);
    EXPECT_EQ(e.dib.compression, 0u);
    EXPECT_EQ(e.dib.imageBytes, rows);
    EXPECT_EQ(e.dib.end, e.offset + e.bytes);
    ASSERT_EQ(e.dib.palette.size(), 16u);
    for (uint8_t c = 0; c < 16; ++c) {
      const Rgb rgb = StandardPalette16()[c];
      EXPECT_EQ(e.dib.palette[c], (test::Colour{rgb.r, rgb.g, rgb.b}));
    }
    ExpectSamePixels(want, e.dib);
    expectedOffset += e.bytes;
  }
  EXPECT_EQ(bytes.size(), expectedOffset);
}

TEST(IconFile, RejectsWhatAnIconCannotHold) {
  const auto ok = Patterned(16, 16, 16, 0);
  IconImage wideMask = ok;
  wideMask.mask = IndexedImage(17, 16);
  IconImage badMaskValue = ok;
  badMaskValue.mask.Set(3, 3, 2);
  // Each case breaks one rule. Patterned with 5 colours reaches index 4, for instance, while
  // Palette(4) ends at index 3.
  struct Case {
    const char* what;
    Icon icon;
  } cases[] = {
      {"no image", {StandardPalette16(), {}}},
      {"17 colours", {Palette(17), {Patterned(16, 16, 16, 0)}}},
      {"index beyond a short palette", {Palette(4), {Patterned(16, 16, 5, 0)}}},
      {"256 pixels across", {StandardPalette16(), {Patterned(256, 16, 16, 0)}}},
      {"mask of another size", {StandardPalette16(), {wideMask}}},
      {"mask value 2", {StandardPalette16(), {badMaskValue}}},
  };
  for (const auto& c : cases) EXPECT_THROW(EncodeIcon(c.icon), std::invalid_argument) << c.what;
}

TEST(CursorFile, MonochromeImageWithHotSpotInTheDirectory) {
  // Colour and mask cover all four kinds of cursor pixel: black, white, transparent, inverted.
  const Cursor cursor{Patterned(32, 32, 2, 0), {17, 15}};
  const auto bytes = EncodeCursor(cursor);
  const auto file = test::ReadIcon(bytes);
  ASSERT_EQ(file.type, 2u);
  ASSERT_EQ(file.entries.size(), 1u);
  const auto& e = file.entries[0];
  EXPECT_EQ(e.width, 32);
  EXPECT_EQ(e.height, 32);
  EXPECT_EQ(e.planesOrHotX, 17u);
  EXPECT_EQ(e.bitsOrHotY, 15u);
  EXPECT_EQ(e.offset, 22u);
  EXPECT_EQ(e.bytes, 40u + 8u + (4u + 4u) * 32u);
  EXPECT_EQ(bytes.size(), e.offset + e.bytes);
  EXPECT_EQ(e.dib.bitsPerPixel, 1u);
  EXPECT_EQ(e.dib.storedHeight, 64);
  ASSERT_EQ(e.dib.palette.size(), 2u);
  EXPECT_EQ(e.dib.palette[0], (test::Colour{0, 0, 0}));
  EXPECT_EQ(e.dib.palette[1], (test::Colour{255, 255, 255}));
  ExpectSamePixels(cursor.image, e.dib);
}

TEST(CursorFile, RejectsHotSpotOffTheImageAndColourIndices) {
  // In a 32-pixel image the last valid coordinate is 31, as the accepted case below shows. Three
  // colours produce index 2, which one bit cannot hold.
  EXPECT_THROW(EncodeCursor({Patterned(32, 32, 2, 0), {32, 0}}), std::invalid_argument);
  EXPECT_THROW(EncodeCursor({Patterned(32, 32, 2, 0), {0, -1}}), std::invalid_argument);
  EXPECT_THROW(EncodeCursor({Patterned(32, 32, 3, 0), {0, 0}}), std::invalid_argument);
  EXPECT_NO_THROW(EncodeCursor({Patterned(32, 32, 2, 0), {31, 31}}));
}

}  // namespace
}  // namespace orv
