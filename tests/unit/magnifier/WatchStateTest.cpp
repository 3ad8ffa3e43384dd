/*
 * Exercises the arithmetic behind a magnifier that follows the pointer: source size, tracking,
 * zoom, overflow at the screen's edges and the round outline. The state is a plain struct that the
 * functions change in place. A tracking step stores the new pointer position, decides whether to
 * repaint and, if so, centres the source on it and remembers it as the last repainted position.
 * Source size must be computed before centring, because centring subtracts half of it.
 */
#include <gtest/gtest.h>

#include "magnifier/core/WatchState.h"

namespace orv {
namespace {

// Starts with the pointer where the last repaint was, so the first step sees no movement of its
// own. 190 / 2 gives a source of 95 x 95.
WatchState Watching(PointPx last, int16_t forced = 0, bool onlyWhenMoving = true) {
  WatchState s;
  s.picture = {190, 190};
  s.zoom = 2;
  ComputeSourceSize(s);
  s.lastPos = s.curPos = last;
  s.forcedTicks = forced;
  s.trackOnlyWhenMoving = onlyWhenMoving;
  return s;
}

// Integer division gives 190 / 200 = 0, which would leave nothing to copy, so each side is raised
// to at least 1.
TEST(SourceSize, AZoomLargerThanTheViewStillCopiesOnePixel) {
  for (int16_t zoom : {int16_t{200}, int16_t{500}, int16_t{32767}}) {
    WatchState s;
    s.picture = {190, 137};
    s.zoom = zoom;
    ComputeSourceSize(s);
    EXPECT_EQ(s.srcW, 1) << zoom;
    EXPECT_EQ(s.srcH, 1) << zoom;
  }
}

// The axes are judged separately: two pixels on either one are enough, but one on each, as in
// (101, 99), is not. The current position is updated in both cases, the last one only on a
// repaint.
TEST(TrackingStep, RepaintsOnlyWhenMovedTwoPixelsSinceLastRepaint) {
  struct Case {
    PointPx to;
    bool repaint;
  } cases[] = {
      {{100, 100}, false}, {{101, 101}, false}, {{99, 99}, false},  {{102, 100}, true},
      {{100, 98}, true},   {{98, 101}, true},   {{101, 99}, false},
  };
  for (const Case& c : cases) {
    WatchState s = Watching({100, 100});
    EXPECT_EQ(TrackingStep(s, c.to), c.repaint) << c.to.x << "," << c.to.y;
    EXPECT_EQ(s.curPos, c.to);
    EXPECT_EQ(s.lastPos, c.repaint ? c.to : (PointPx{100, 100}));
  }
}

TEST(TrackingStep, MovementCountsFromLastRepaintNotLastPoll) {
  WatchState s = Watching({100, 100});
  EXPECT_FALSE(TrackingStep(s, PointPx{101, 100}));
  EXPECT_TRUE(TrackingStep(s, PointPx{102, 100}));  // one pixel per poll adds up
  EXPECT_EQ(s.lastPos, (PointPx{102, 100}));
}

// The count is lowered first and forces a repaint if it is still above zero: 3 becomes 2 and 2
// becomes 1, both forced, while 1 becomes 0 and is not.
TEST(TrackingStep, ForcedTicksOfThreeForceTheNextTwoStepsOnly) {
  WatchState s = Watching({100, 100}, 3);
  EXPECT_TRUE(TrackingStep(s, PointPx{100, 100}));
  EXPECT_EQ(s.forcedTicks, 2);
  EXPECT_TRUE(TrackingStep(s, PointPx{100, 100}));
  EXPECT_EQ(s.forcedTicks, 1);
  EXPECT_FALSE(TrackingStep(s, PointPx{100, 100}));
  EXPECT_EQ(s.forcedTicks, 0);
  EXPECT_FALSE(TrackingStep(s, PointPx{100, 100}));
  EXPECT_EQ(s.forcedTicks, 0);  // never below 0
}

TEST(TrackingStep, EveryStepRepaintsWhenNotOnlyWhenMoving) {
  WatchState s = Watching({100, 100}, 0, false);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(TrackingStep(s, PointPx{100, 100}));
}

TEST(TrackingStep, RepaintCentresSourceOnPointer) {
  WatchState s = Watching({100, 100});
  ASSERT_TRUE(TrackingStep(s, PointPx{300, 200}));
  EXPECT_EQ(s.srcOrigin, (PointPx{300 - 95 / 2, 200 - 95 / 2}));
}

TEST(TrackingStep, FailedPointerReadKeepsLastPosition) {
  WatchState s = Watching({100, 100});
  s.curPos = {105, 100};  // from the poll before
  // Without a reading, the step works from the stored position 105, five pixels from the last
  // repaint at 100, and so repaints.
  EXPECT_TRUE(TrackingStep(s, std::nullopt));
  EXPECT_EQ(s.lastPos, (PointPx{105, 100}));
}

// The distance is 4294967295. Wrapped to 32 bits it would be -1, which looks like a move of one
// pixel and would suppress the repaint.
TEST(TrackingStep, FarApartPositionsDoNotOverflow) {
  WatchState s = Watching({INT32_MIN, INT32_MIN});
  EXPECT_TRUE(TrackingStep(s, PointPx{INT32_MAX, INT32_MAX}));
}

TEST(SourceSize, IsViewSizeDividedByZoomWithoutRemainder) {
  WatchState s;
  s.picture = {190, 137};
  s.zoom = 4;
  ComputeSourceSize(s);
  EXPECT_EQ(s.srcW, 47);
  EXPECT_EQ(s.srcH, 34);
  s.curPos = {10, 10};
  CenterOnCursor(s);
  EXPECT_EQ(s.srcOrigin, (PointPx{10 - 23, 10 - 17}));
}

// The upper limit applies only when zooming in: 9 + 1 falls to 6, but 9 - 1 stays 8. Each click
// also recomputes the source size and centres it on the current pointer position.
TEST(ZoomClick, RightButtonZoomsOutOthersInWithinOneAndSix) {
  struct Case {
    int16_t from;
    int button;
    int16_t to;
  } cases[] = {
      {2, 1, 3}, {2, 2, 1}, {2, 4, 3},  // middle zooms in
      {6, 1, 6}, {1, 2, 1}, {9, 1, 6},  // a stored 9 falls to 6 on zoom-in
      {9, 2, 8},
  };
  for (const Case& c : cases) {
    WatchState s;
    s.picture = {120, 120};
    s.zoom = c.from;
    s.curPos = {500, 300};
    s.lastPos = {1, 1};
    ZoomClick(s, c.button);
    EXPECT_EQ(s.zoom, c.to) << c.from << " button " << c.button;
    EXPECT_EQ(s.srcW, 120 / c.to);
    EXPECT_EQ(s.srcOrigin, (PointPx{500 - (120 / c.to) / 2, 300 - (120 / c.to) / 2}));
    // A zoom click leaves the last repainted position alone, so tracking still measures movement
    // from there.
    EXPECT_EQ(s.lastPos, (PointPx{1, 1}));
  }
}

// A source beyond the low edge gives its negative origin, one beyond the high edge the positive
// excess: 1250 + 60 - 1280 = 30. An exact fit, 1220 + 60 = 1280, gives zero.
TEST(Overflow, SumsLowAndHighEdges) {
  WatchState s;
  s.screenWPx = 1280;
  s.screenHPx = 800;
  s.srcW = 60;
  s.srcH = 40;
  struct Case {
    PointPx origin;
    int32_t dx, dy;
  } cases[] = {
      {{100, 100}, 0, 0},   {{0, 0}, 0, 0},       {{1220, 760}, 0, 0}, {{-30, 100}, -30, 0},
      {{1250, 100}, 30, 0}, {{100, -20}, 0, -20}, {{100, 790}, 0, 30}, {{-30, -20}, -30, -20},
  };
  for (const Case& c : cases) {
    s.srcOrigin = c.origin;
    EXPECT_EQ(ComputeOverflow(s), (Overflow{c.dx, c.dy})) << c.origin.x << "," << c.origin.y;
  }
}

TEST(RoundShape, PictureEllipseFromItsPositionAndWindowEllipseIntoTheFrame) {
  const SizePx client{137, 137};
  const RectPx picture = PictureLayout(client);
  EXPECT_EQ(picture, (RectPx{2, 2, 134, 134}));
  const RoundShape shape = ComputeRoundShape(picture, client, SizePx{4, 4});
  EXPECT_EQ(shape.picture, (EllipseBox{2, 2, 134, 134}));
  EXPECT_EQ(shape.window, (EllipseBox{2, 2, 144, 144}));
  // The picture is three pixels smaller than the client area on each axis and never negative: 3 -
  // 3 and 2 - 3 both end as 0, while 4 - 3 leaves 1.
  EXPECT_EQ(PictureLayout(SizePx{3, 2}), (RectPx{2, 2, 0, 0}));
  EXPECT_EQ(PictureLayout(SizePx{4, 60}), (RectPx{2, 2, 1, 57}));
}

}  // namespace
}  // namespace orv
