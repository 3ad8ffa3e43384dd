/*
 * Runs the frozen-view drawing helpers against a recording GDI that logs calls as text, so an
 * expected result is a list of log lines in order. A rig supplies a window and a frozen image,
 * empties the log after setup, and afterwards checks that only the image's own handles are still
 * held. Handle names carry numbers given out in order of creation, so creating another object
 * during setup changes the names the tests expect.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "freeze/core/FrozenView.h"
#include "freeze/core/ZoomGeometry.h"
#include "support/RecordingGdi.h"

namespace orv {
namespace {

using testing::RecordingGdi;
using Log = std::vector<std::string>;

struct Rig {
  // Declared first so that it is built before the window and the canvas and destroyed after them.
  RecordingGdi gdi;
  GdiWindow view = gdi.Window("view");
  MemoryCanvas frozen;  // the frozen window's persistent image: dc2 with bmp3
  Rig() {
    EXPECT_TRUE(frozen.Create(nullptr, 1280, 800));
    gdi.log.clear();
  }
  void ExpectClean() {
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(gdi.problems.empty()) << gdi.problems.front();
    EXPECT_EQ(gdi.Held(), (Log{"dc2", "bmp3"}));  // only the frozen image itself
  }
};

TEST(FrozenView, EachCopyTakesTheViewsDcAndGivesItBackAndNeverTheScreens) {
  struct Case {
    const char* name;
    bool stretch, noView, noImage;
    std::set<std::string> failing;
    Log calls;
    bool result;
  } cases[] = {
      {"zoom 1",
       false,
       false,
       false,
       {},
       {"GetDC view -> dc4", "BitBlt dc4 (0,0,88,88) <- dc2 (596,356) SRCCOPY", "ReleaseDC view dc4"},
       true},
      {"zoom 3",
       true,
       false,
       false,
       {},
       {"GetDC view -> dc4", "StretchBlt dc4 (0,0,88,88) <- dc2 (628,388,29,29) SRCCOPY", "ReleaseDC view dc4"},
       true},
      {"the view's DC fails", true, false, false, {"view"}, {"GetDC view -> 0"}, false},
      {"no view window", true, true, false, {}, {}, false},
      {"no frozen image yet", true, false, true, {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh rig per case restarts the handle numbers, which is why both copies expect dc4.
    Rig rig;
    rig.gdi.failGetDc = c.failing;
    const GdiWindow view = c.noView ? nullptr : rig.view;
    const GdiDc image = c.noImage ? nullptr : rig.frozen.Dc();
    if (c.stretch) {
      EXPECT_EQ(StretchFrozenView(view, image, {0, 0, 88, 88}, {628, 388, 29, 29}), c.result);
    } else {
      CopyFrozenView(view, image, {0, 0, 88, 88}, {596, 356});
    }
    EXPECT_EQ(rig.gdi.log, c.calls);
    rig.ExpectClean();
  }
}

TEST(FrozenView, EveryTryOfAFailingStretchGivesItsDcBack) {
  Rig rig;
  rig.gdi.failGetDc = {"view"};  // each try draws nothing and says so
  const int calls = StretchRetry({0, 0, 88, 88}, {628, 388, 29, 29}, [&](const RectPx& d, const RectPx& s) {
    return StretchFrozenView(rig.view, rig.frozen.Dc(), d, s);
  });
  // The source side reaches 0 first: 88 has only come down to 5 by the fifth try.
  EXPECT_EQ(calls, 5);  // 29, 14, 7, 3, 1
  EXPECT_EQ(rig.gdi.log.size(), 5u);
  rig.ExpectClean();
}

TEST(FrozenView, TheBadgeCellGoesIntoTheBadgeBoxsImage) {
  Rig rig;
  MemoryCanvas sheet, box;
  ASSERT_TRUE(sheet.Create(nullptr, 38, 96));
  ASSERT_TRUE(box.Create(nullptr, 19, 16));
  rig.gdi.log.clear();
  CopyBadge(box.Dc(), sheet.Dc(), {19, 80});
  CopyBadge(nullptr, sheet.Dc(), {0, 0});  // no box: nothing
  EXPECT_EQ(rig.gdi.log, (Log{"BitBlt dc6 (0,0,19,16) <- dc4 (19,80) SRCCOPY"}));
  // ExpectClean would not fit here, since sheet and box still hold their own handles.
  EXPECT_TRUE(rig.gdi.problems.empty());
}

}  // namespace
}  // namespace orv
