// Twips and pixels: forms are measured in twips, 1440 to the logical inch.
#pragma once
#include <windows.h>

#include <cstdint>

#include "frame/core/Geometry.h"

namespace orv {

// Twips per pixel across and down for the screen (15 at 96 dpi, 12 at 120).
double TwipsPerPixelX();
double TwipsPerPixelY();

int32_t PixelsToTwipsX(int32_t pixels);
int32_t PixelsToTwipsY(int32_t pixels);
// Rounded to the nearest pixel, halves to even.
int32_t TwipsToPixelsX(int32_t twips);
int32_t TwipsToPixelsY(int32_t twips);
// A box of the client area in twips as the pixel rectangle a child window is created with: corner and
// size each rounded on their own, so that controls of equal twips come out equally large.
RECT ToPixels(const TwipsBox& box);

// The primary screen's size in twips (whole twips).
int32_t ScreenWidthTwips();
int32_t ScreenHeightTwips();

}  // namespace orv
