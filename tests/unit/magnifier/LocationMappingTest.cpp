/*
 * Pins the twip results of two pure placement functions, one turning a click on a small monitor
 * picture into a window position, the other choosing where the picture's own window goes. The
 * tests pass screen and window sizes as plain numbers and share no state, so they need no display
 * and can run in any order.
 */
#include <gtest/gtest.h>

#include "magnifier/core/LocationMapping.h"

namespace orv {
namespace {

constexpr int32_t kSw = 1280 * 15, kSh = 800 * 15;  // 19200 x 12000 twips
constexpr int32_t kW = 2200, kH = 2200;

// The expected values fit a picture area of 151 by 112 pixels starting at (22, 22). For y = 78
// that gives 12000 / 112 * 56 = 6000, less half the window height, 4900. Clicks outside the area
// are clamped, not refused: x = 5 ends at 0.
TEST(LocationClick, MapsPictureAreaOntoScreenWithClickedPointAsCentre) {
  struct Case {
    const char* name;
    int32_t x, y;
    TwipsPoint expected;
  } cases[] = {
      {"area top-left pixel", 22, 22, {0, 0}},
      {"right-most column", 173, 78, {kSw - kW, 4900}},
      {"row below the area", 100, 134, {8818, kSh - kH}},
      {"middle row centres vertically", 97, 78, {8436, kSh / 2 - kH / 2}},
      {"navy background left of monitor", 5, 60, {0, 2971}},
      {"above the area", 60, 0, {3732, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MapLocationClick(c.x, c.y, kSw, kSh, kW, kH), c.expected) << c.name;
  }
}

TEST(LocationClick, RoundsHalvesToEven) {
  // 15100 / 151 * 20 = 2000; 2000 - 1001 / 2 = 1499.5 -> 1500; with 1003: 1498.5 -> 1498.
  EXPECT_EQ(MapLocationClick(42, 22, 15100, 12000, 1001, 1000).x, 1500);
  EXPECT_EQ(MapLocationClick(42, 22, 15100, 12000, 1003, 1000).x, 1498);
}

// 38400 does not fit a signed 16-bit integer, so narrowing the screen width anywhere in the
// calculation would misplace the window.
TEST(LocationClick, WideScreenBeyondSixteenBitsPlacesCorrectly) {
  const int32_t sw = 2560 * 15;  // 38400 twips
  const TwipsPoint p = MapLocationClick(160, 78, sw, kSh, kW, kH);
  EXPECT_EQ(p.x, 33994);  // 38400 / 151 * 138 - 1100 = 35093.6 - 1100
  EXPECT_EQ(p.y, kSh / 2 - kH / 2);
}

TEST(LocationClick, WatchLargerThanScreenEndsAtHighEdgeClamp) {
  // Low edges first, then high edges: a window wider than the screen ends at screen - w (negative).
  EXPECT_EQ(MapLocationClick(22, 22, 1000, 1000, 3000, 3000), (TwipsPoint{-2000, -2000}));
}

// Sharing rows is judged with touching edges left out: a watch window ending exactly at 4455 does
// not count. When rows are shared, the watch window's centre decides: 6500 + 1100 = 7600 lies
// below the middle at 6000, so the result goes to the top at 200. A centre of exactly 6000 sends
// it to the bottom.
TEST(LocationPlacement, CentredUnlessSharingRowsWithWatchWindow) {
  constexpr int32_t ownW = 3015, ownH = 3090;   // outer size
  const int32_t left = (kSw - ownW) / 2;        // 8092.5 -> 8092
  const int32_t centredTop = (kSh - ownH) / 2;  // 4455
  struct Case {
    const char* name;
    int32_t watchTop, watchH;
    int32_t top;
  } cases[] = {
      {"watch above, no shared rows", 0, 2200, centredTop},
      {"watch touching from above", centredTop - 2200, 2200, centredTop},
      {"watch below, no shared rows", centredTop + ownH, 2200, centredTop},
      {"watch in lower half sharing rows", 6500, 2200, 200},
      {"watch in upper half sharing rows", 3000, 2200, kSh - ownH - 400},
      {"watch centre exactly at middle", kSh / 2 - 1100, 2200, kSh - ownH - 400},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceLocationScreen(kSw, kSh, ownW, ownH, c.watchTop, c.watchH), (TwipsPoint{left, c.top})) << c.name;
  }
  // A zero-sized window leaves half the screen width as the result, which exposes the rounding of
  // halves to the even number.
  EXPECT_EQ(PlaceLocationScreen(1001, 1001, 0, 0, 5000, 10).x, 500);  // 500.5 -> 500
  EXPECT_EQ(PlaceLocationScreen(1003, 1001, 0, 0, 5000, 10).x, 502);  // 501.5 -> 502
}

}  // namespace
}  // namespace orv
