// A line control: a straight line between two points of its form in twips, drawn when the form paints.
#pragma once
#include <windows.h>

#include <cstdint>

namespace orv {

struct LineShape {
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // twips of the form's client area
  uint32_t color = 0;                      // a COLORREF or a SystemColor()

  // One pixel wide, both end points included.
  void Draw(HDC dc) const;
};

}  // namespace orv
