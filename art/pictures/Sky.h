// Blue sky with white clouds, drawn from seeded puffs: the backdrop of the cloud pictures and the splash strip.
#pragma once

#include <cstdint>

#include "art/core/Canvas.h"
#include "art/core/Image.h"

namespace orv {

// 256 colours: the 16 standard ones first (so other drawing can use them), then 15 shades of sky
// from deep blue at the top to pale at the bottom, each blended toward white in 16 steps.
Palette SkyPalette();

struct SkyLook {
  uint32_t seed = 1;
  int clouds = 6;           // spread evenly down the area
  double cloudWidth = 0.8;  // typical cloud width, as a share of the area's width
};

// Paints area (inside image) with a top-to-bottom sky gradient and clouds; uses SkyPalette's indices.
void PaintCloudySky(IndexedImage& image, Rect area, const SkyLook& look);

}  // namespace orv
