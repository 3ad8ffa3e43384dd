// Reading and writing Glimmet's settings.
#include "magnifier/core/GlimmetSettings.h"

#include <algorithm>
#include <cstdint>

#include "frame/core/NumberText.h"

namespace orv {
namespace {

// "True when the text is a number other than 0"; text that is no number takes the default.
bool ReadFlag(SettingsStore& store, const char* key, bool defaultValue) {
  // The default goes in as 1 or 0 so that a missing key comes back as a number and takes the same
  // path as a stored one. A stored 2 or -1 counts as true, just like 1.
  const std::optional<double> value = ParseNumber(store.ReadSetting(kGlimmetSection, key, defaultValue ? 1 : 0));
  return value ? *value != 0 : defaultValue;
}

int32_t ReadWhole(SettingsStore& store, const char* key, int32_t defaultValue) {
  return WholeOr(store.ReadSetting(kGlimmetSection, key, defaultValue), defaultValue);
}

int32_t ReadSize(SettingsStore& store, const char* key) {
  const int32_t value = ReadWhole(store, key, kDefaultWatchSizeTwips);
  // Only a negative size is replaced by 2200; a stored 0 passes through, and OnAnyMonitor then
  // judges it at the 50-pixel minimum.
  return value < 0 ? kDefaultWatchSizeTwips : value;
}

}  // namespace

GlimmetSettings ReadGlimmetSettings(SettingsStore& store, int32_t screenWTwips, int32_t screenHTwips, int32_t loadedW,
                                    int32_t loadedH) {
  GlimmetSettings s;
  s.trackOnlyWhenMoving = ReadFlag(store, "TRACK_ONLY_WHEN_MOVING", true);
  s.useLocationScreen = ReadFlag(store, "USE_LOCATION_SCREEN", true);
  // Zoom is 16 bits wide: a larger number is held at that end, as any zoom above 6 is used as stored.
  const std::optional<int32_t> zoom = ParseWhole(store.ReadSetting(kGlimmetSection, "ZOOM_FACTOR", kDefaultZoom));
  // The clamp has to come before the narrowing cast: 40000 becomes 32767, where a bare cast would
  // wrap it to a negative zoom. A stored 0 or -5 becomes 1.
  s.zoom = zoom ? static_cast<int16_t>(std::clamp<int32_t>(*zoom, 1, INT16_MAX)) : kDefaultZoom;
  // Each coordinate falls back by itself, so a stored X_POS without a Y_POS keeps its left edge
  // and takes only the centred top.
  const TwipsPoint centre = DefaultWatchPosition(screenWTwips, screenHTwips, loadedW, loadedH);
  s.window.left = ReadWhole(store, "X_POS", centre.x);
  s.window.top = ReadWhole(store, "Y_POS", centre.y);
  s.window.width = ReadSize(store, "WIDTH");
  s.window.height = ReadSize(store, "HEIGHT");
  return s;
}

TwipsPoint DefaultWatchPosition(int32_t screenWTwips, int32_t screenHTwips, int32_t loadedW, int32_t loadedH) {
  // A screen 15360 twips wide and a window loaded at 2200 give 7680 - 1100 = 6580. A window larger
  // than the screen gets a negative position, which is not held back here.
  return {screenWTwips / 2 - loadedW / 2, screenHTwips / 2 - loadedH / 2};
}

bool OnAnyMonitor(const TwipsBox& box, const std::vector<RectPx>& monitors, TwipsPerPixel tpp) {
  if (monitors.empty()) return true;
  // The edges are doubles so that a stored position near the 32-bit limit can't overflow when the
  // size is added. With 15 twips to the pixel, a left of -3000 and a width of 2250 give -200 and
  // -50, which misses a monitor that starts at 0.
  const double left = RoundHalfEven(box.left / tpp.x), top = RoundHalfEven(box.top / tpp.y);
  const double right = left + std::clamp(RoundHalfEven(box.width / tpp.x), double{kWatchSizeLimits.min.width},
                                         double{kWatchSizeLimits.max.width});
  const double bottom = top + std::clamp(RoundHalfEven(box.height / tpp.y), double{kWatchSizeLimits.min.height},
                                         double{kWatchSizeLimits.max.height});
  for (const RectPx& m : monitors) {
    // The comparisons are strict because right and bottom lie one pixel past the box: a window
    // that ends exactly where a monitor begins shares no pixel with it.
    if (left < m.x + static_cast<double>(m.width) && right > m.x && top < m.y + static_cast<double>(m.height) &&
        bottom > m.y) {
      return true;
    }
  }
  return false;
}

// The two flags are not written here, so saving leaves their stored values as they were.
void WriteGlimmetSettings(SettingsStore& store, int16_t zoom, const TwipsBox& window) {
  store.WriteSetting(kGlimmetSection, "ZOOM_FACTOR", ToDecimalText(zoom));
  store.WriteSetting(kGlimmetSection, "X_POS", ToDecimalText(window.left));
  store.WriteSetting(kGlimmetSection, "Y_POS", ToDecimalText(window.top));
  store.WriteSetting(kGlimmetSection, "WIDTH", ToDecimalText(window.width));
  store.WriteSetting(kGlimmetSection, "HEIGHT", ToDecimalText(window.height));
}

}  // namespace orv
