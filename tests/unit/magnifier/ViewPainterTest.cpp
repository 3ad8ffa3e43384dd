#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "frame/core/GdiHandles.h"
#include "magnifier/core/ViewPainter.h"
#include "support/RecordingGdi.h"

namespace orv {
namespace {

using testing::RecordingGdi;
using Log = std::vector<std::string>;

// Adds the requests in the order given, and that order is also the order of drawing the tests
// expect.
ViewPlan Plan(std::initializer_list<DrawRequest> requests) {
  ViewPlan plan;
  for (const DrawRequest& r : requests) plan.Add(r);
  return plan;
}

// Each request holds the target rectangle first, then the source, both as x, y, width, height.
// Here 70 x 70 screen pixels fill 140 x 140, a zoom of two.
const DrawRequest kCopy{DrawKind::Copy, {0, 0, 140, 140}, {600, 365, 70, 70}};
// Black needs no source, so its second rectangle stays empty and a plan of black alone never asks
// for the screen's DC.
const DrawRequest kBlack{DrawKind::Black, {0, 0, 30, 140}, {}};
const DrawRequest kCorner{DrawKind::Corner, {110, 110, 140, 30}, {0, 0, 140, 30}};

// Handle numbers come from one running counter: the window takes the first, the corner image dc2
// and bmp3, so the first DC of a paint is dc4. The expected logs depend on this setup. Release
// runs in the reverse order of taking, and a failed GetDC must still release what was taken before
// it.
TEST(PaintViewFromScreen, EveryPathGivesBackEveryDcItTook) {
  struct Case {
    const char* name;
    ViewPlan plan;
    std::set<std::string> failing;  // windows whose GetDC fails
    bool noView;
    Log calls;
  } cases[] = {
      {"plain stretch",
       Plan({kCopy}),
       {},
       false,
       {"GetDC screen -> dc4", "GetDC view -> dc5", "StretchBlt dc5 (0,0,140,140) <- dc4 (600,365,70,70) SRCCOPY",
        "ReleaseDC view dc5", "ReleaseDC screen dc4"}},
      {"the view's DC fails after the screen's was taken",
       Plan({kCopy}),
       {"view"},
       false,
       {"GetDC screen -> dc4", "GetDC view -> 0", "ReleaseDC screen dc4"}},
      {"the screen's DC fails", Plan({kCopy}), {"screen"}, false, {"GetDC screen -> 0"}},
      // GetDC(NULL) would be the whole screen: without its window the view draws nothing anywhere.
      {"no view window", Plan({kCopy}), {}, true, {}},
      {"all black takes no screen DC",
       Plan({kBlack}),
       {},
       false,
       {"GetDC view -> dc4", "PatBlt dc4 (0,0,30,140) BLACKNESS", "ReleaseDC view dc4"}},
      {"black, copy and corner in order",
       Plan({kCorner, kCopy, kBlack}),
       {},
       false,
       {"GetDC screen -> dc4", "GetDC view -> dc5", "BitBlt dc5 (110,110,140,30) <- dc2 (0,0) SRCCOPY",
        "StretchBlt dc5 (0,0,140,140) <- dc4 (600,365,70,70) SRCCOPY", "PatBlt dc5 (0,0,30,140) BLACKNESS",
        "ReleaseDC view dc5", "ReleaseDC screen dc4"}},
      {"nothing to draw", ViewPlan{}, {}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingGdi gdi;
    const GdiWindow view = gdi.Window("view");
    MemoryCanvas corner;  // the corner picture's persistent image: dc2 with bmp3
    ASSERT_TRUE(corner.Create(nullptr, 140, 30));
    // Failures are switched on only after the corner image exists, and the log is emptied next, so
    // that both concern the paint alone.
    gdi.failGetDc = c.failing;
    gdi.log.clear();
    PaintViewFromScreen(c.noView ? nullptr : view, corner.Dc(), c.plan);
    EXPECT_EQ(gdi.log, c.calls);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(gdi.problems.empty()) << gdi.problems.front();
    EXPECT_EQ(gdi.Held(), (Log{"dc2", "bmp3"}));  // only the corner's own image
  }
}

// A null corner DC drops just the corner step. The corner does not read from the screen, so the
// remaining black step still takes no screen DC.
TEST(PaintViewFromScreen, WithoutTheCornerPictureTheRestIsStillDrawn) {
  RecordingGdi gdi;
  const GdiWindow view = gdi.Window("view");
  gdi.log.clear();
  PaintViewFromScreen(view, nullptr, Plan({kCorner, kBlack}));
  EXPECT_EQ(gdi.log, (Log{"GetDC view -> dc2", "PatBlt dc2 (0,0,30,140) BLACKNESS", "ReleaseDC view dc2"}));
  EXPECT_TRUE(gdi.problems.empty());
}

// The display DC is made at the first paint that copies from the screen and reused by the next,
// whereas the view's DC is taken and released within each paint.
TEST(ViewPainter, KeepsOneDisplayDcAcrossPaintsUntilReleased) {
  RecordingGdi gdi;
  const GdiWindow view = gdi.Window("view");
  gdi.log.clear();
  {
    // The inner scope ends the painter's life before the last checks, so they also cover its
    // destructor.
    ViewPainter painter;
    painter.Paint(view, nullptr, Plan({kBlack}));  // black needs no screen: nothing made
    painter.Paint(view, nullptr, Plan({kCopy}));
    painter.Paint(view, nullptr, Plan({kCopy}));
    EXPECT_EQ(gdi.log, (Log{"GetDC view -> dc2", "PatBlt dc2 (0,0,30,140) BLACKNESS", "ReleaseDC view dc2",
                            "CreateDisplayDC -> display3", "GetDC view -> dc4",
                            "StretchBlt dc4 (0,0,140,140) <- display3 (600,365,70,70) SRCCOPY", "ReleaseDC view dc4",
                            "GetDC view -> dc5", "StretchBlt dc5 (0,0,140,140) <- display3 (600,365,70,70) SRCCOPY",
                            "ReleaseDC view dc5"}));
    EXPECT_EQ(gdi.Held(), (Log{"display3"}));
    gdi.log.clear();
    painter.ReleaseScreen();
    EXPECT_EQ(gdi.log, (Log{"DeleteDC display3"}));
    gdi.failGetDc = {"view"};
    // The painter now holds a new display DC although this paint drew nothing, which leaves
    // something for the destructor to give back.
    painter.Paint(view, nullptr, Plan({kCopy}));  // made again; the view's DC fails
    gdi.failGetDc.clear();
  }
  EXPECT_TRUE(gdi.problems.empty()) << gdi.problems.front();
  EXPECT_TRUE(gdi.Held().empty());  // the painter's end gives the display DC back
}

// In the fallback nothing is kept between paints: the held list is empty while the painter is
// still alive.
TEST(ViewPainter, WithoutADisplayDcEachPaintTakesTheScreensAndGivesItBack) {
  RecordingGdi gdi;
  const GdiWindow view = gdi.Window("view");
  gdi.failCreateDisplayDc = true;
  gdi.log.clear();
  ViewPainter painter;
  painter.Paint(view, nullptr, Plan({kCopy}));
  EXPECT_EQ(gdi.log, (Log{"CreateDisplayDC -> 0", "GetDC screen -> dc2", "GetDC view -> dc3",
                          "StretchBlt dc3 (0,0,140,140) <- dc2 (600,365,70,70) SRCCOPY", "ReleaseDC view dc3",
                          "ReleaseDC screen dc2"}));
  painter.Paint(nullptr, nullptr, Plan({kCopy}));  // no view window: nothing at all
  // Still the six entries of the first paint, so the call without a window did not even try to
  // make a display DC.
  EXPECT_EQ(gdi.log.size(), 6u);
  EXPECT_TRUE(gdi.Held().empty());
}

}  // namespace
}  // namespace orv
