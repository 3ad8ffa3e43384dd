// Picture models handed to the file writers: palettes, indexed pixels, icon and cursor images.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orv {

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

using Palette = std::vector<Rgb>;

// A width x height grid of palette indices (or mask bits), top row first.
class IndexedImage {
 public:
  IndexedImage() = default;
  IndexedImage(int width, int height, uint8_t fill = 0);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
  uint8_t At(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
  void Set(int x, int y, uint8_t value) { m_pixels[static_cast<size_t>(y) * m_width + x] = value; }
  // Ignores points outside the image, so drawing code may overrun the edges.
  void Plot(int x, int y, uint8_t value) {
    if (Contains(x, y)) Set(x, y, value);
  }
  bool operator==(const IndexedImage&) const = default;

 private:
  int m_width = 0;
  int m_height = 0;
  std::vector<uint8_t> m_pixels;
};

// A .bmp: pixels, their palette and the colour depth to store them at (1, 4 or 8 bits).
struct Picture {
  IndexedImage pixels;
  Palette palette;
  int bitsPerPixel = 8;
};

// One image of an icon or cursor. mask 1 lets the screen through; where the mask is 1 a
// colour index 0 leaves the screen as it is and a non-zero index inverts it.
struct IconImage {
  IndexedImage colours;
  IndexedImage mask;
};

// A .ico: 16-colour images of several sizes sharing one palette.
struct Icon {
  Palette palette;
  std::vector<IconImage> images;
};

struct HotSpot {
  int x = 0;
  int y = 0;
};

// A .cur: one monochrome image (index 0 black, 1 white) and the pixel that is the pointer's position.
struct Cursor {
  IconImage image;
  HotSpot hotSpot;
};

}  // namespace orv
