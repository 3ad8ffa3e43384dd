// A frame control drawn by its form: an etched rectangle in twips with its caption set into the top edge.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

namespace orv {

struct FrameShape {
  int32_t left = 0, top = 0, width = 0, height = 0;  // twips of the form's client area
  std::string caption;
  HFONT font = nullptr;                              // not owned
  uint32_t backColor = 0x80000000u | COLOR_BTNFACE;  // behind the caption
  uint32_t foreColor = 0x80000000u | COLOR_BTNTEXT;

  void Draw(HDC dc) const;
  // Twips of the form for a point given in the frame's own twips (its children's positions).
  int32_t FormX(int32_t x) const { return left + x; }
  int32_t FormY(int32_t y) const { return top + y; }
};

}  // namespace orv
