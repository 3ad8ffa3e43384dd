// Renders artwork enlarged, with a checkerboard where the screen shows through, for review in a viewer.
#pragma once

#include "art/core/PixelMap.h"
#include "art/core/PngFile.h"

namespace orv {

// Icons: every image side by side. Cursors: magenta where the screen is inverted, the hot spot
// outlined in red. Small pictures are enlarged more than large ones.
RgbImage RenderPreview(const Artwork& artwork);

}  // namespace orv
