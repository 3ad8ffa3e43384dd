// Renders artwork enlarged for review in an image viewer.
#include "art/core/Preview.h"

#include <algorithm>

namespace orv {
namespace {

// Draws artwork into an RGB image in which each source pixel becomes a square block. RenderPreview
// picks a routine by the type held in the variant. Icons at scale 4 and cursors at scale 8 share
// DrawImage, which handles the mask; pictures have none and go straight through their palette at a
// scale chosen from their size. Pixels are written through Sheet, which drops points outside the
// image.
constexpr int kGap = 8;
constexpr Rgb kBackdrop = {90, 90, 90};
constexpr Rgb kInvertedMark = {255, 0, 255};
constexpr Rgb kHotSpotMark = {255, 0, 0};

// Squares of 4 output pixels, starting light at (0,0) and dark at (4,0).
Rgb Checker(int x, int y) { return ((x / 4 + y / 4) % 2) ? Rgb{200, 200, 200} : Rgb{240, 240, 240}; }

// The longer side must be at least 1. A side of 32 gives 12, cut to 8; 152 gives 2; 500 gives 0,
// raised to 1.
int ScaleFor(int w, int h) { return std::clamp(400 / std::max(w, h), 1, 8); }

// Fill allocates the pixels for the size already set, so it has to run before the first Put.
struct Sheet {
  RgbImage image;
  void Fill(Rgb c) { image.pixels.assign(static_cast<size_t>(image.width) * image.height, c); }
  void Put(int x, int y, Rgb c) {
    if (x >= 0 && y >= 0 && x < image.width && y < image.height)
      image.pixels[static_cast<size_t>(y) * image.width + x] = c;
  }
};

void DrawImage(Sheet& sheet, int left, int top, int scale, const IconImage& img, const Palette& palette) {
  for (int y = 0; y < img.colours.Height() * scale; ++y)
    for (int x = 0; x < img.colours.Width() * scale; ++x) {
      // Loops run over enlarged pixels and divide back: at scale 4, x from 0 to 3 reads column 0.
      const int sx = x / scale, sy = y / scale;
      const uint8_t index = img.colours.At(sx, sy);
      Rgb c = palette[index];
      if (img.mask.At(sx, sy)) c = index ? kInvertedMark : Checker(x, y);
      sheet.Put(left + x, top + y, c);
    }
}

RgbImage RenderIcon(const Icon& icon) {
  // Every image brings its own right-hand gap: widths 16 and 32 give 8 + 72 + 136 = 216.
  int width = kGap, height = 0;
  for (const IconImage& img : icon.images) {
    width += img.colours.Width() * 4 + kGap;
    height = std::max(height, img.colours.Height() * 4);
  }
  Sheet sheet{{width, height + 2 * kGap, {}}};
  sheet.Fill(kBackdrop);
  int left = kGap;
  for (const IconImage& img : icon.images) {
    DrawImage(sheet, left, kGap, 4, img, icon.palette);
    left += img.colours.Width() * 4 + kGap;
  }
  return sheet.image;
}

RgbImage RenderCursor(const Cursor& cursor) {
  const int scale = 8;
  const IndexedImage& c = cursor.image.colours;
  Sheet sheet{{c.Width() * scale + 2 * kGap, c.Height() * scale + 2 * kGap, {}}};
  sheet.Fill(kBackdrop);
  DrawImage(sheet, kGap, kGap, scale, cursor.image, {{0, 0, 0}, {255, 255, 255}});
  const int hx = kGap + cursor.hotSpot.x * scale, hy = kGap + cursor.hotSpot.y * scale;
  // Running from -1 to scale draws a 10 x 10 ring around the 8 x 8 block, leaving the hot spot's
  // own colour visible. At the image's edge the ring falls into the gap.
  for (int i = -1; i <= scale; ++i) {
    sheet.Put(hx + i, hy - 1, kHotSpotMark);
    sheet.Put(hx + i, hy + scale, kHotSpotMark);
    sheet.Put(hx - 1, hy + i, kHotSpotMark);
    sheet.Put(hx + scale, hy + i, kHotSpotMark);
  }
  return sheet.image;
}

RgbImage RenderPicture(const Picture& picture) {
  const IndexedImage& px = picture.pixels;
  const int scale = ScaleFor(px.Width(), px.Height());
  Sheet sheet{{px.Width() * scale, px.Height() * scale, {}}};
  sheet.Fill(kBackdrop);
  for (int y = 0; y < sheet.image.height; ++y)
    for (int x = 0; x < sheet.image.width; ++x) sheet.Put(x, y, picture.palette[px.At(x / scale, y / scale)]);
  return sheet.image;
}

}  // namespace

RgbImage RenderPreview(const Artwork& artwork) {
  if (const auto* icon = std::get_if<Icon>(&artwork)) return RenderIcon(*icon);
  if (const auto* cursor = std::get_if<Cursor>(&artwork)) return RenderCursor(*cursor);
  // Picture is the remaining alternative, so it needs no test.
  return RenderPicture(std::get<Picture>(artwork));
}

}  // namespace orv
