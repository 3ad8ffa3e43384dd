#include <gtest/gtest.h>

#include "drawboard/core/ArrowHead.h"

namespace orv {
namespace {

struct HeadCase {
  const char* what;
  PointPx tail, tip;
  int width;
  ArrowHead head;  // W2, W1, T, W2
};

TEST(ArrowHead, CornersMadeWholeAsTheExamplesGiveThem) {
  const HeadCase cases[] = {
      {"rightwards, width 4", {100, 100}, {200, 100}, 4, {{{183, 90}, {183, 110}, {208, 100}, {183, 90}}}},
      {"a click without movement points straight down",
       {100, 100},
       {100, 100},
       4,
       {{{110, 83}, {90, 83}, {100, 108}, {110, 83}}}},
      {"leftwards: the head at the release end, pointing left",
       {200, 100},
       {100, 100},
       4,
       {{{117, 110}, {117, 90}, {92, 100}, {117, 110}}}},
      {"upwards", {100, 200}, {100, 100}, 4, {{{90, 117}, {110, 117}, {100, 92}, {90, 117}}}},
      {"downwards", {100, 100}, {100, 200}, 4, {{{110, 183}, {90, 183}, {100, 208}, {110, 183}}}},
      // L = 18, T 2.1 beyond the tip: (52.1, 50) -> 52.
      {"width 1", {0, 50}, {50, 50}, 1, {{{35, 43}, {35, 57}, {52, 50}, {35, 43}}}},
      // L = 36, T = (214.7, 100) -> 215.
      {"width 7", {100, 100}, {200, 100}, 7, {{{182, 86}, {182, 114}, {215, 100}, {182, 86}}}},
  };
  for (const HeadCase& c : cases) {
    EXPECT_EQ(ArrowHeadFor(c.tail, c.tip, c.width), c.head) << c.what;
  }
}

TEST(ArrowHead, DiagonalHeadLiesAlongTheLine) {
  // Down and to the right at 45 degrees: the point lies beyond the tip on the diagonal, and the
  // wings are mirror images across it.
  const ArrowHead head = ArrowHeadFor({0, 0}, {100, 100}, 4);
  EXPECT_EQ(head[2], (PointPx{106, 106}));
  EXPECT_EQ(head[0].x - head[2].x, head[1].y - head[2].y);
  EXPECT_EQ(head[0].y - head[2].y, head[1].x - head[2].x);
  EXPECT_EQ(head[3], head[0]);
}

}  // namespace
}  // namespace orv
