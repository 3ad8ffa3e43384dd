// Glimmet's stored settings: the keys, their defaults and fallbacks, read at start and written at Close.
#pragma once
#include <cstdint>
#include <vector>

#include "frame/core/Geometry.h"
#include "frame/core/MinMaxInfo.h"
#include "frame/core/SettingsStore.h"

namespace orv {

// The watch window's outer size, sizing frame included, from 50 to 200 pixels.
inline constexpr SizeLimits kWatchSizeLimits{{50, 50}, {200, 200}};

inline constexpr const char* kGlimmetSection = "Glimmet";
inline constexpr int32_t kDefaultWatchSizeTwips = 2200;
inline constexpr int16_t kDefaultZoom = 2;

struct GlimmetSettings {
  bool trackOnlyWhenMoving = true;
  bool useLocationScreen = true;
  int16_t zoom = kDefaultZoom;
  TwipsBox window;  // Left, Top, Width, Height of the watch window
  bool operator==(const GlimmetSettings&) const = default;
};

// Reads TRACK_ONLY_WHEN_MOVING, USE_LOCATION_SCREEN, ZOOM_FACTOR, X_POS, Y_POS,
// WIDTH, HEIGHT, in this order. The default position centres the window as it
// was loaded (loadedW x loadedH twips) on the screen. Text that is not a number
// counts as missing, a number beyond a value's range as the nearest end of it; a
// zoom below 1 counts as 1; a negative size as missing.
GlimmetSettings ReadGlimmetSettings(SettingsStore& store, int32_t screenWTwips, int32_t screenHTwips, int32_t loadedW,
                                    int32_t loadedH);

// Whether the watch window moved to a stored box (twips) shares at least one pixel with one of the
// monitors (pixels), judged on the box the window really gets: each edge rounded to pixels as the move
// does, the size held within the window's limits. With no monitor known the box counts as on the screen.
bool OnAnyMonitor(const TwipsBox& box, const std::vector<RectPx>& monitors, TwipsPerPixel tpp);

// The default position: the window as loaded (loadedW x loadedH) centred on the screen.
TwipsPoint DefaultWatchPosition(int32_t screenWTwips, int32_t screenHTwips, int32_t loadedW, int32_t loadedH);

// Writes ZOOM_FACTOR, X_POS, Y_POS, WIDTH, HEIGHT, in this order, as decimal text.
void WriteGlimmetSettings(SettingsStore& store, int16_t zoom, const TwipsBox& window);

}  // namespace orv
