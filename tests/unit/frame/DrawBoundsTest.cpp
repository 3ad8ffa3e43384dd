/*
 * Checks the pixel boxes computed for pen figures, with right and bottom one past the last pixel,
 * and how two boxes merge.
 */
#include <gtest/gtest.h>

#include "frame/core/DrawBounds.h"

namespace orv {
namespace {

// Each side grows by the full pen width: for pen 4, 100 - 4 = 96 on the left and 200 + 4 + 1 = 205
// on the right.
TEST(DrawBounds, FiguresWidenedByThePenOnEverySide) {
  EXPECT_EQ(LineBounds({100, 100}, {200, 100}, 4), (EllipseBox{96, 96, 205, 105}));
  EXPECT_EQ(LineBounds({200, 50}, {100, 10}, 1), (EllipseBox{99, 9, 202, 52})) << "either direction";
  EXPECT_EQ(LineBounds({7, 7}, {7, 7}, 0), (EllipseBox{6, 6, 9, 9})) << "a pen of 0 draws one pixel wide";
  EXPECT_EQ(BoxBounds({30, 40}, {10, 20}, 2), (EllipseBox{8, 18, 33, 43}));
  EXPECT_EQ(CircleBounds({100, 100}, 10, 3), (EllipseBox{87, 87, 114, 114}));
  const PointPx head[] = {{183, 90}, {183, 110}, {208, 100}, {183, 90}};
  // A filled polygon has no pen, so only the exclusive edge adds 1.
  EXPECT_EQ(PolygonBounds(head, 4), (EllipseBox{183, 90, 209, 111}));
}

TEST(DrawBounds, TheBoxOfAMoveDependsOnTheFigureNotOnTheScreen) {
  // The repaint of one freehand segment is a few pixels, wherever it lies.
  const EllipseBox near = LineBounds({10, 10}, {13, 12}, 4);
  const EllipseBox far = LineBounds({3800, 2100}, {3803, 2102}, 4);
  EXPECT_EQ(near.right - near.left, far.right - far.left);
  EXPECT_EQ(near.bottom - near.top, far.bottom - far.top);
}

TEST(DrawBounds, UnionSkipsEmptyBoxes) {
  // Counting the empty box would pull the corner to 0,0.
  EXPECT_EQ(UnionBounds({}, {1, 2, 3, 4}), (EllipseBox{1, 2, 3, 4}));
  EXPECT_EQ(UnionBounds({0, 0, 2, 2}, {5, 5, 6, 9}), (EllipseBox{0, 0, 6, 9}));
}

}  // namespace
}  // namespace orv
