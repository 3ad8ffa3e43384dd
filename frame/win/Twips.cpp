// Twips conversion from the screen's logical dots per inch.
#include "frame/win/Twips.h"

#include <windows.h>

#include <cmath>

#include "frame/core/NumberText.h"
#include "frame/win/Handles.h"

namespace orv {
namespace {

double ReadTwipsPerPixel(int axis) {
  ScopedGetDc screen(nullptr);
  const int dpi = Gdi().GetDeviceCaps(screen.get(), axis);
  return 1440.0 / (dpi > 0 ? dpi : 96);
}

}  // namespace

// The logical dpi stays for the life of a process: read once, not at every conversion.
double TwipsPerPixelX() {
  static const double tpp = ReadTwipsPerPixel(LOGPIXELSX);
  return tpp;
}
double TwipsPerPixelY() {
  static const double tpp = ReadTwipsPerPixel(LOGPIXELSY);
  return tpp;
}

int32_t PixelsToTwipsX(int32_t pixels) { return static_cast<int32_t>(RoundHalfEven(pixels * TwipsPerPixelX())); }
int32_t PixelsToTwipsY(int32_t pixels) { return static_cast<int32_t>(RoundHalfEven(pixels * TwipsPerPixelY())); }
int32_t TwipsToPixelsX(int32_t twips) { return static_cast<int32_t>(RoundHalfEven(twips / TwipsPerPixelX())); }
int32_t TwipsToPixelsY(int32_t twips) { return static_cast<int32_t>(RoundHalfEven(twips / TwipsPerPixelY())); }

RECT ToPixels(const TwipsBox& box) {
  const int x = TwipsToPixelsX(box.left), y = TwipsToPixelsY(box.top);
  return {x, y, x + TwipsToPixelsX(box.width), y + TwipsToPixelsY(box.height)};
}

int32_t ScreenWidthTwips() { return PixelsToTwipsX(GetSystemMetrics(SM_CXSCREEN)); }
int32_t ScreenHeightTwips() { return PixelsToTwipsY(GetSystemMetrics(SM_CYSCREEN)); }

}  // namespace orv
