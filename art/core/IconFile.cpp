// Encodes icons and cursors: an icon directory, then one DIB per image (colour rows, then AND mask rows).
#include "art/core/IconFile.h"

#include <stdexcept>

#include "art/core/Dib.h"
#include "art/core/LeByteWriter.h"

namespace orv {
namespace {

// Builds .ico and .cur files in one buffer. The public functions validate their images, then
// EncodeDirectory writes a header, one entry per image and finally the images in the same order.
// An entry holds the size and offset of an image that is not yet written, so ImageBytes must agree
// exactly with what WriteImage later appends.
constexpr uint32_t kDirHeaderBytes = 6;
constexpr uint32_t kDirEntryBytes = 16;

// maxIndex is the last usable palette index. Sizes are compared before the loop because the mask
// is read with the image's coordinates and At does no range check. The directory stores each side
// in one byte, hence the limit of 255.
void CheckImage(const IconImage& image, int maxIndex) {
  const IndexedImage& c = image.colours;
  if (c.Width() < 1 || c.Height() < 1 || c.Width() > 255 || c.Height() > 255)
    throw std::invalid_argument("icon images are 1 to 255 pixels across and down");
  if (image.mask.Width() != c.Width() || image.mask.Height() != c.Height())
    throw std::invalid_argument("mask size differs from the image");
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      if (c.At(x, y) > maxIndex) throw std::invalid_argument("pixel index outside the palette");
      if (image.mask.At(x, y) > 1) throw std::invalid_argument("mask values are 0 or 1");
    }
}

uint32_t ImageBytes(const IconImage& image, int bpp) {
  const int w = image.colours.Width();
  const int h = image.colours.Height();
  // A 32 x 32 image at 4 bits takes 40 + 64 + (16 + 4) * 32 = 744 bytes.
  return kInfoHeaderSize + (4u << bpp) + (DibRowBytes(w, bpp) + DibRowBytes(w, 1)) * h;
}

void WriteImage(LeByteWriter& out, const IconImage& image, const Palette& palette, int bpp) {
  const int w = image.colours.Width();
  const int h = image.colours.Height();
  const uint32_t pixelBytes = (DibRowBytes(w, bpp) + DibRowBytes(w, 1)) * h;
  // The height covers the colour rows and the mask rows stacked together. Zero colours used means
  // the full table for the depth.
  WriteInfoHeader(out, w, 2 * h, bpp, pixelBytes, 0);
  WritePaletteEntries(out, palette, bpp);
  WritePixelRows(out, image.colours, bpp);
  WritePixelRows(out, image.mask, 1);
}

// type 1 icon, 2 cursor. For a cursor the entry's planes and bit-count fields hold the hot spot.
std::vector<uint8_t> EncodeDirectory(uint16_t type, const std::vector<IconImage>& images, const Palette& palette,
                                     int bpp, HotSpot hotSpot) {
  LeByteWriter out;
  out.U16(0);
  out.U16(type);
  out.U16(static_cast<uint32_t>(images.size()));
  // Image data starts right after the directory: with two images at 6 + 2 * 16 = 38.
  uint32_t offset = kDirHeaderBytes + kDirEntryBytes * static_cast<uint32_t>(images.size());
  for (const IconImage& image : images) {
    out.U8(image.colours.Width());
    out.U8(image.colours.Height());
    // EncodeIcon passes 4 bits and gets 16 here; a cursor gets 0.
    out.U8(bpp == 4 ? 16 : (type == 2 ? 0 : 2));
    out.U8(0);
    if (type == 2) {
      out.U16(hotSpot.x);
      out.U16(hotSpot.y);
    } else {
      out.U16(1);
      out.U16(bpp);
    }
    const uint32_t bytes = ImageBytes(image, bpp);
    out.U32(bytes);
    out.U32(offset);
    offset += bytes;
  }
  for (const IconImage& image : images) WriteImage(out, image, palette, bpp);
  return std::move(out.Bytes());
}

}  // namespace

std::vector<uint8_t> EncodeIcon(const Icon& icon) {
  if (icon.images.empty()) throw std::invalid_argument("an icon needs at least one image");
  if (icon.palette.empty() || icon.palette.size() > 16) throw std::invalid_argument("icons use up to 16 colours");
  // The limit follows the actual palette: ten colours allow indices 0 to 9, although the stored
  // table is padded to 16.
  for (const IconImage& image : icon.images) CheckImage(image, static_cast<int>(icon.palette.size()) - 1);
  return EncodeDirectory(1, icon.images, icon.palette, 4, {});
}

std::vector<uint8_t> EncodeCursor(const Cursor& cursor) {
  CheckImage(cursor.image, 1);
  const IndexedImage& c = cursor.image.colours;
  // Also rejects negative positions, before U16 cuts the values to 16 bits.
  if (!c.Contains(cursor.hotSpot.x, cursor.hotSpot.y)) throw std::invalid_argument("hot spot outside the cursor");
  const Palette mono = {{0, 0, 0}, {255, 255, 255}};
  return EncodeDirectory(2, {cursor.image}, mono, 1, cursor.hotSpot);
}

}  // namespace orv
