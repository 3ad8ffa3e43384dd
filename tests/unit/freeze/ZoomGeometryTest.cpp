#include <gtest/gtest.h>

#include <vector>

#include "freeze/core/ZoomGeometry.h"

namespace orv {
namespace {

// The screen is 19200 x 12000 twips and the window 1440 square, so half a window, the 720 in the
// cases below, is the closest its centre may come to an edge.
constexpr int32_t kSw = 1280 * 15, kSh = 800 * 15, kSide = 1440;

// The centre is held between half a window and the screen size less that half, and the corner
// follows. At the right edge 19185 becomes 18480 and the corner 17760.
TEST(ZoomClamp, TheWindowStaysOnTheScreenOverWhatItShowsAndThePointFollowsAtEachEdge) {
  struct Case {
    const char* name;
    int32_t cx, cy;
    ClampedView expected;  // x, y, centerX, centerY, windowX, windowY
  } cases[] = {
      {"inside", 9600, 6000, {8880, 5280, 9600, 6000, 8880, 5280}},
      {"flush left", 720, 6000, {0, 5280, 720, 6000, 0, 5280}},
      {"left edge", 0, 6000, {0, 5280, 720, 6000, 0, 5280}},
      {"one pixel inside the left limit", 705, 6000, {0, 5280, 720, 6000, 0, 5280}},
      {"right edge", kSw - 15, 6000, {kSw - kSide, 5280, kSw - 720, 6000, kSw - kSide, 5280}},
      {"flush right", kSw - 720, 6000, {kSw - kSide, 5280, kSw - 720, 6000, kSw - kSide, 5280}},
      {"top edge", 9600, 0, {8880, 0, 9600, 720, 8880, 0}},
      {"bottom edge", 9600, kSh - 15, {8880, kSh - kSide, 9600, kSh - 720, 8880, kSh - kSide}},
      {"top-left corner", 10, 10, {0, 0, 720, 720, 0, 0}},
      {"bottom-right corner", kSw, kSh, {kSw - kSide, kSh - kSide, kSw - 720, kSh - 720, kSw - kSide, kSh - kSide}},
      {"far off the screen", -50000, 90000, {0, kSh - kSide, 720, kSh - 720, 0, kSh - kSide}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClampView(c.cx, c.cy, kSide, kSide, kSw, kSh), c.expected) << c.name;
  }
}

// At the right edge the corner is 19200 - 1441 = 17759 and the centre 19200 - 720 = 18480, which
// is 721 apart; on the free y axis they stay 720 apart.
TEST(ZoomClamp, AnOddWindowSizeCentresWithWholeTwipHalves) {
  // fw \ 2 of 1441 is 720: the corner and the centre both use it.
  EXPECT_EQ(ClampView(kSw, 6000, 1441, 1441, kSw, kSh),
            (ClampedView{kSw - 1441, 5280, kSw - 720, 6000, kSw - 1441, 5280}));
}

// The inset is the window size over the divisor, rounded into the sum, and the change to pixels
// then drops the remainder. Zoom 4: 1440 / 2.75 = 523.63, the sum is 9404, 9404 / 15 gives 626,
// and the frame makes it 630.
TEST(ZoomSource, TheCornerPerZoomUsesItsDivisorInSinglePrecision) {
  // Window corner (8880, 5280), outer 1440 x 1440, 15 twips per pixel, frame 4.
  struct Case {
    int32_t zoom;
    PointPx expected;
  } cases[] = {
      {1, {8880 / 15 + 4, 5280 / 15 + 4}},                  // the pixels under the client area
      {2, {(8880 + 360) / 15 + 4, (5280 + 360) / 15 + 4}},  // 1440 / 4
      {3, {(8880 + 480) / 15 + 4, (5280 + 480) / 15 + 4}},  // 1440 / 3
      {4, {(8880 + 524) / 15 + 4, (5280 + 524) / 15 + 4}},  // 523.63...
      {5, {(8880 + 565) / 15 + 4, (5280 + 565) / 15 + 4}},  // 564.70...
      {6, {(8880 + 582) / 15 + 4, (5280 + 582) / 15 + 4}},  // 581.81...
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZoomSourceOrigin(c.zoom, 8880, 5280, 1440, 1440, 15, 15, 4), c.expected) << c.zoom;
  }
  EXPECT_EQ(ZoomDivisor(4), 2.75f);
  EXPECT_EQ(ZoomDivisor(6), 2.475f);
  // 2.475 has no exact binary form, so the widened float differs from the double. 2.75 is exact
  // and could not tell them apart.
  EXPECT_NE(static_cast<double>(ZoomDivisor(6)), 2.475);  // single precision, not double
}

// Rounding the 0.5 by itself would give 0 and a second origin of 11; the 12 shows that the sum is
// what gets rounded.
TEST(ZoomSource, TheRoundingOfTheSumGoesHalfToEven) {
  // 2 / 4 = 0.5: 10 + 0.5 rounds to 10, 11 + 0.5 to 12; a 2-twip window keeps the arithmetic visible.
  EXPECT_EQ(ZoomSourceOrigin(2, 10, 11, 2, 2, 1, 1, 0), (PointPx{10, 12}));
}

TEST(ZoomSizeLimits, HalfAnInchToThreeInchesOnBothAxes) {
  for (auto [tpx, u] : {std::pair{15, 48}, {12, 60}, {10, 72}, {7, 102}}) {
    EXPECT_EQ(ZoomSizeLimits(tpx), (SizeLimits{{u, u}, {6 * u, 6 * u}})) << tpx;
  }
}

TEST(StretchRetry, AFailureHalvesEverySizeKeepsTheCornersAndASuccessEndsIt) {
  std::vector<std::pair<RectPx, RectPx>> calls;
  int failures = 2;
  const int n = StretchRetry({0, 0, 200, 100}, {30, 40, 66, 33}, [&](const RectPx& d, const RectPx& s) {
    calls.emplace_back(d, s);
    // The old value is compared: 2 and 1 fail, 0 succeeds, so the third call ends the loop and is
    // counted too.
    return failures-- <= 0;
  });
  EXPECT_EQ(n, 3);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[1].first, (RectPx{0, 0, 100, 50}));
  EXPECT_EQ(calls[1].second, (RectPx{30, 40, 33, 16}));
  EXPECT_EQ(calls[2].first, (RectPx{0, 0, 50, 25}));
  EXPECT_EQ(calls[2].second, (RectPx{30, 40, 16, 8}));
}

// The destination is still 432 / 64 = 6 at the last try, so the source ends the loop. INT32_MAX
// has 31 one-bits and so passes through 31 sizes before 0, which gives the bound below.
TEST(StretchRetry, AStretchThatAlwaysFailsEndsWhenAHalvedSizeReachesZero) {
  std::vector<RectPx> sources;
  const int n = StretchRetry({0, 0, 432, 432}, {100, 100, 72, 72}, [&](const RectPx&, const RectPx& s) {
    sources.push_back(s);
    return false;
  });
  // 72, 36, 18, 9, 4, 2, 1: the next halving is 0 and no call is made with it.
  EXPECT_EQ(n, 7);
  EXPECT_EQ(sources.back(), (RectPx{100, 100, 1, 1}));
  // The largest 32-bit sizes end too.
  EXPECT_LE(StretchRetry({0, 0, INT32_MAX, INT32_MAX}, {0, 0, INT32_MAX, INT32_MAX},
                         [](const RectPx&, const RectPx&) { return false; }),
            31);
}

TEST(ZoomKeys, ArrowsPanKeypadPlusAndMinusZoomEscRemovesOthersNothing) {
  // Empty braces stand for the default action, which is what a key without a meaning here must
  // return.
  struct Case {
    int key;
    KeyAction action;
  } cases[] = {
      {40, {KeyKind::Pan, 0, 1}},
      {38, {KeyKind::Pan, 0, -1}},
      {37, {KeyKind::Pan, -1, 0}},
      {39, {KeyKind::Pan, 1, 0}},
      {107, {KeyKind::ZoomIn}},
      {109, {KeyKind::ZoomOut}},
      {27, {KeyKind::Escape}},
      {187, {}},
      {189, {}},  // the main keyboard's + and -
      {13, {}},
      {96, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ZoomKey(c.key), c.action) << c.key;
  EXPECT_EQ(PanStep(0, 15), 15);
  EXPECT_EQ(PanStep(1, 15), 45);  // Shift
  EXPECT_EQ(PanStep(2, 15), 15);  // Ctrl is ignored
  // 4 | 1 has the Shift bit beside another one, so the bit itself must be tested, not the whole
  // value: 3 x 12 = 36.
  EXPECT_EQ(PanStep(4 | 1, 12), 36);
}

TEST(ZoomGeometry, TwipsPerPixelAreWholeNumbers) {
  EXPECT_EQ(WholeTwipsPerPixel(15), 15);
  EXPECT_EQ(WholeTwipsPerPixel(12), 12);
  // 1440 / 168 is 8.57, which rounds up to 9 where cutting would give 8.
  EXPECT_EQ(WholeTwipsPerPixel(1440.0 / 168), 9);
  EXPECT_EQ(WholeTwipsPerPixel(7.5), 8);
}

}  // namespace
}  // namespace orv
