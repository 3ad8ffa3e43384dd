// Plain drawing on an indexed image, for the pictures that are described by code rather than pixel maps.
#pragma once

#include <cstdint>
#include <vector>

#include "art/core/Image.h"

namespace orv {

// Edges inclusive, as pictures are measured: (22, 22) to (173, 133) is 152 x 112 pixels.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

struct Point {
  int x = 0;
  int y = 0;
};

class Canvas {
 public:
  explicit Canvas(IndexedImage& image) : m_image(image) {}

  void Fill(Rect r, uint8_t colour);
  void Frame(Rect r, uint8_t colour);
  // Lines along the top and left edges in one colour and along the bottom and right in another,
  // depth pixels deep: light over dark looks raised, dark over light sunken.
  void Bevel(Rect r, uint8_t topLeft, uint8_t bottomRight, int depth = 1);
  void Line(Point from, Point to, uint8_t colour);
  void FillEllipse(Rect bounds, uint8_t colour);
  // Even-odd fill of the polygon through the pixel centres.
  void FillPolygon(const std::vector<Point>& corners, uint8_t colour);

 private:
  IndexedImage& m_image;
};

}  // namespace orv
