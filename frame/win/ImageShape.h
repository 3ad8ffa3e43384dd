// An image control drawn by its form: a picture in a twips rectangle, stretched to fill it or unscaled.
#pragma once
#include <windows.h>

#include <cstdint>

namespace orv {

struct ImageShape {
  int32_t left = 0, top = 0, width = 0, height = 0;  // twips of the form's client area
  HBITMAP picture = nullptr;                         // not owned
  bool stretch = false;                              // unscaled from the top-left corner otherwise

  void Draw(HDC dc) const;
};

}  // namespace orv
