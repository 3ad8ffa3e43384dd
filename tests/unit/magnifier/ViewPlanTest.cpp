/*
 * Checks how a magnifier's source rectangle, which may hang over the screen's edges, is split into
 * an ordered list of drawing steps. A small helper builds a watch state for a given source origin,
 * the planner turns it into black, copy and corner requests, and the tests compare these with
 * exact rectangles. The source size has to be computed from view size and zoom before planning,
 * and again whenever the zoom changes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "magnifier/core/ViewPlan.h"

namespace orv {
namespace {

constexpr DrawKind B = DrawKind::Black, C = DrawKind::Copy, K = DrawKind::Corner;

// A 120 x 100 view at zoom 3 (source 40 x 33) on a 1280 x 800 screen.
WatchState At(int32_t left, int32_t top) {
  WatchState s;
  s.screenWPx = 1280;
  s.screenHPx = 800;
  s.picture = {120, 100};
  s.zoom = 3;
  // Fills in the source size from the picture and zoom set above: 120 / 3 = 40 and 100 / 3 = 33,
  // the remainder dropped.
  ComputeSourceSize(s);
  s.srcOrigin = {left, top};
  return s;
}

std::vector<DrawRequest> Steps(const ViewPlan& plan) { return {plan.begin(), plan.end()}; }

TEST(PlanView, InsideTheScreenIsOneStretchOfTheWholeView) {
  EXPECT_EQ(Steps(PlanView(At(500, 300))), (std::vector<DrawRequest>{{C, {0, 0, 120, 100}, {500, 300, 40, 33}}}));
  EXPECT_EQ(Steps(PlanView(At(0, 0))).size(), 1u);
  // The last origin that still fits: 1240 + 40 = 1280 and 767 + 33 = 800, so touching the edge
  // makes no black strip.
  EXPECT_EQ(Steps(PlanView(At(1240, 767))).size(), 1u);
}

// The side strip comes first and the top or bottom strip last, with the copy between them. At the
// left, ten source columns are missing, so 30 of the 120 view columns go black and the copy starts
// at screen column 0. The corner step keeps the full view width of 120 although it starts at 90,
// so it reaches past the view's right edge.
TEST(PlanView, EveryScreenEdgeCaseInOrderWithExactRectangles) {
  // W 120, H 100, SrcW 40, SrcH 33, zoom 3; |dx| 10 -> a 30, |dy| 5 -> b 15.
  struct Case {
    const char* name;
    PointPx origin;
    std::vector<DrawRequest> steps;
  } cases[] = {
      {"left", {-10, 300}, {{B, {0, 0, 30, 100}, {}}, {C, {30, 0, 90, 100}, {0, 300, 30, 33}}}},
      {"top-left",
       {-10, -5},
       {{B, {0, 0, 30, 100}, {}}, {C, {30, 15, 90, 85}, {0, 0, 30, 28}}, {B, {30, 0, 90, 15}, {}}}},
      {"bottom-left",
       {-10, 772},
       {{B, {0, 0, 30, 100}, {}}, {C, {30, 0, 90, 85}, {0, 772, 30, 28}}, {B, {30, 85, 90, 15}, {}}}},
      {"right", {1250, 300}, {{B, {90, 0, 30, 100}, {}}, {C, {0, 0, 90, 100}, {1250, 300, 30, 33}}}},
      {"top-right",
       {1250, -5},
       {{B, {90, 0, 30, 100}, {}}, {C, {0, 15, 90, 85}, {1250, 0, 30, 28}}, {B, {0, 0, 120, 15}, {}}}},
      {"bottom-right",
       {1250, 772},
       {{B, {90, 0, 30, 100}, {}},
        {K, {90, 85, 120, 15}, {0, 0, 120, 15}},
        {C, {0, 0, 90, 85}, {1250, 772, 30, 28}},
        {B, {0, 85, 90, 15}, {}}}},
      {"top", {500, -5}, {{C, {0, 15, 120, 85}, {500, 0, 40, 28}}, {B, {0, 0, 120, 15}, {}}}},
      {"bottom", {500, 772}, {{C, {0, 0, 120, 85}, {500, 772, 40, 28}}, {B, {0, 85, 120, 15}, {}}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Steps(PlanView(At(c.origin.x, c.origin.y))), c.steps) << c.name;
  }
}

TEST(PlanView, PointerAtLeftEdgeAtZoomOneGivesStripAsWideAsOverflow) {
  WatchState s = At(0, 300);
  s.zoom = 1;
  // Needed again because the helper computed the size for zoom 3. Centring then gives x = 0 - 120
  // / 2 = -60 and y = 350 - 100 / 2 = 300.
  ComputeSourceSize(s);  // 120 x 100
  s.curPos = {0, 350};
  CenterOnCursor(s);
  const ViewPlan plan = PlanView(s);
  ASSERT_EQ(plan.size(), 2u);
  EXPECT_EQ(plan[0], (DrawRequest{B, {0, 0, 60, 100}, {}}));
  EXPECT_EQ(plan[1], (DrawRequest{C, {60, 0, 60, 100}, {0, 300, 60, 100}}));
}

TEST(PlanView, SourceWhollyOffTheScreenIsAllBlack) {
  // Beyond the left or top edge (another monitor), and exactly one source width out.
  for (PointPx origin : {PointPx{-500, 300}, PointPx{500, -200}, PointPx{-40, 300}, PointPx{1280, 300},
                         PointPx{500, 800}, PointPx{-900, -900}}) {
    // One black step for the whole view is expected, with no copy of zero or negative width beside
    // it.
    EXPECT_EQ(Steps(PlanView(At(origin.x, origin.y))), (std::vector<DrawRequest>{{B, {0, 0, 120, 100}, {}}}))
        << origin.x << "," << origin.y;
  }
}

}  // namespace
}  // namespace orv
