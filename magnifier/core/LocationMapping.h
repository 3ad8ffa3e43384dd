// The location screen's geometry in whole twips: where it opens, and where a click on its picture puts the watch
// window.
#pragma once
#include <cstdint>

#include "frame/core/Geometry.h"

namespace orv {

// The picture's screen area: its top-left pixel stands for the screen's corner;
// 151 pixels across and 112 down stand for the screen's width and height.
inline constexpr int32_t kLocationOriginX = 22, kLocationOriginY = 22;
inline constexpr int32_t kLocationDivisorX = 151, kLocationDivisorY = 112;

// Centred on the screen, moved up or down when it would share rows with the watch window.
TwipsPoint PlaceLocationScreen(int32_t screenW, int32_t screenH, int32_t ownW, int32_t ownH, int32_t watchTop,
                               int32_t watchH);

// The watch window's new Left and Top for a click at (x, y) pixels of the
// location screen: the clicked point becomes its centre, kept on the screen.
TwipsPoint MapLocationClick(int32_t x, int32_t y, int32_t screenW, int32_t screenH, int32_t watchW, int32_t watchH);

}  // namespace orv
