/*
 * Checks, call by call, how FrozenViewPass draws the view and badge from memory images onto a
 * window. The pass takes the window's DC when it is built and gives it back when it is destroyed,
 * so the tests close its scope before they read the log. Handles are numbered in the order they
 * are made, which lets the expected lines name each image.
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

// gdi comes first so that it outlives the canvases, which are destroyed in reverse order. The
// three Create calls use numbers 1 to 7, so a pass's own DC is dc8.
struct Rig {
  RecordingGdi gdi;
  GdiWindow view = gdi.Window("view");
  MemoryCanvas frozen;  // the frozen window's persistent image: dc2 with bmp3
  MemoryCanvas sheet;   // picMagSrc's image, the badge sheet: dc4 with bmp5
  MemoryCanvas box;     // picMagDest's image: dc6 with bmp7
  Rig() {
    EXPECT_TRUE(frozen.Create(nullptr, 1280, 800));
    EXPECT_TRUE(sheet.Create(nullptr, 38, 96));
    EXPECT_TRUE(box.Create(nullptr, 19, 16));
    gdi.log.clear();
  }
  // Call this only after the pass has ended, since its DC would otherwise still be held. The
  // message after << is built only on failure, so front() is not reached on an empty list.
  void ExpectClean() {
    EXPECT_TRUE(gdi.problems.empty()) << gdi.problems.front();
    EXPECT_EQ(gdi.Held(), (Log{"dc2", "dc4", "dc6", "bmp3", "bmp5", "bmp7"}));  // only the three images
  }
};

TEST(FrozenViewPass, TheViewAndTheBadgeGoThroughOneDcOfTheViewGivenBackAtTheEndAndNeverTheScreens) {
  struct Case {
    const char* name;
    bool stretch, badge, noView, noImage;
    std::set<std::string> failing;
    Log calls;
    bool result;
  } cases[] = {
      {"zoom 1",
       false,
       false,
       false,
       false,
       {},
       {"GetDC view -> dc8", "BitBlt dc8 (0,0,88,88) <- dc2 (596,356) SRCCOPY", "ReleaseDC view dc8"},
       true},
      {"zoom 3 with the badge: into the box's image, and onto the view where the box stands",
       true,
       true,
       false,
       false,
       {},
       {"GetDC view -> dc8", "StretchBlt dc8 (0,0,88,88) <- dc2 (628,388,29,29) SRCCOPY",
        "BitBlt dc6 (0,0,19,16) <- dc4 (19,80) SRCCOPY", "BitBlt dc8 (0,0,19,16) <- dc4 (19,80) SRCCOPY",
        "ReleaseDC view dc8"},
       true},
      {"the view's DC fails: the box still keeps the badge",
       true,
       true,
       false,
       false,
       {"view"},
       {"GetDC view -> 0", "BitBlt dc6 (0,0,19,16) <- dc4 (19,80) SRCCOPY"},
       false},
      {"no view window: no DC, never the screen's",
       true,
       true,
       true,
       false,
       {},
       {"BitBlt dc6 (0,0,19,16) <- dc4 (19,80) SRCCOPY"},
       false},
      {"no frozen image yet", true, false, false, true, {}, {"GetDC view -> dc8", "ReleaseDC view dc8"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.gdi.failGetDc = c.failing;
    {
      FrozenViewPass pass(c.noView ? nullptr : rig.view, c.noImage ? nullptr : rig.frozen.Dc(), rig.box.Dc(),
                          rig.sheet.Dc());
      if (c.stretch) {
        // The result is compared only for a stretch. It is false when either the window's DC or
        // the frozen image is missing.
        EXPECT_EQ(pass.StretchView({0, 0, 88, 88}, {628, 388, 29, 29}), c.result);
      } else {
        pass.CopyView({0, 0, 88, 88}, {596, 356});
      }
      // The badge goes to the box's image before the view, so the box is filled even when the view
      // has no DC.
      if (c.badge) pass.DrawBadge({19, 80});
    }
    EXPECT_EQ(rig.gdi.log, c.calls);
    rig.ExpectClean();
  }
}

TEST(FrozenViewPass, EveryTryOfAFailingStretchDrawsInTheOneDcOfThePass) {
  Rig rig;
  int calls = 0;
  {
    FrozenViewPass pass(rig.view, rig.frozen.Dc(), rig.box.Dc(), rig.sheet.Dc());
    // The callback reports failure each time, so the sizes are halved until the source is down to
    // one pixel.
    calls = StretchRetry({0, 0, 88, 88}, {628, 388, 29, 29}, [&](const RectPx& d, const RectPx& s) {
      pass.StretchView(d, s);
      return false;  // as the system's stretch answers when it fails
    });
  }
  EXPECT_EQ(calls, 5);  // 29, 14, 7, 3, 1
  EXPECT_EQ(rig.gdi.log.front(), "GetDC view -> dc8");
  EXPECT_EQ(rig.gdi.log.size(), 7u);  // one GetDC, five tries, one ReleaseDC
  EXPECT_EQ(rig.gdi.log.back(), "ReleaseDC view dc8");
  rig.ExpectClean();
}

}  // namespace
}  // namespace orv
