/*
 * Checks that the GDI wrappers give every handle back once and in a legal order. RecordingGdi
 * stands in for the system: it logs each call, numbers windows and objects from one counter, lists
 * what is still held and notes misuse in problems. The wrappers are not handed the recorder, so
 * each test constructs it first and lets them end while it lives. The tests go from MemoryCanvas
 * through the scoped handles to window regions, whose ownership can pass to the system, and end by
 * testing the recorder itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/core/GdiHandles.h"
#include "frame/core/WindowRegion.h"
#include "support/RecordingGdi.h"

namespace orv {
namespace {

using testing::RecordingGdi;
using Log = std::vector<std::string>;

// Drops the first entries of the log; from must not exceed its size.
Log Tail(const Log& log, size_t from) { return Log(log.begin() + static_cast<std::ptrdiff_t>(from), log.end()); }

TEST(MemoryCanvas, TearsDownInOrderOldBitmapBackThenDcThenBitmap) {
  RecordingGdi gdi;
  const GdiWindow window = gdi.Window("form");
  {
    ScopedGetDc screen(window);
    MemoryCanvas canvas;
    ASSERT_TRUE(canvas.Create(screen.get(), 30, 20));
    EXPECT_EQ(canvas.Width(), 30);
    EXPECT_EQ(gdi.log, (Log{"GetDC form -> dc2", "CreateCompatibleDC dc2 -> dc3",
                            "CreateCompatibleBitmap dc2 30x20 -> bmp4", "SelectObject dc3 bmp4 -> stock bitmap"}));
    gdi.log.clear();
  }
  // The old bitmap goes back first, because a bitmap cannot be deleted while a DC has it selected.
  // The screen DC, declared before the canvas, is released last.
  EXPECT_EQ(gdi.log,
            (Log{"SelectObject dc3 stock bitmap -> bmp4", "DeleteDC dc3", "DeleteObject bmp4", "ReleaseDC form dc2"}));
  EXPECT_TRUE(gdi.problems.empty()) << gdi.problems.front();
  EXPECT_TRUE(gdi.Held().empty());
}

TEST(MemoryCanvas, AFailedStepGivesBackWhatTheEarlierOnesMade) {
  struct Case {
    const char* name;
    // A pointer to the recorder's flag, so that one loop can make a different step fail in each
    // case.
    bool RecordingGdi::*fail;
    Log teardown;  // after the step that failed
  } cases[] = {
      {"no DC", &RecordingGdi::failCreateDc, {}},
      {"no bitmap", &RecordingGdi::failCreateBitmap, {"DeleteDC dc1"}},
      {"no selection", &RecordingGdi::failSelect, {"DeleteDC dc1", "DeleteObject bmp2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingGdi gdi;
    gdi.*c.fail = true;
    MemoryCanvas canvas;
    // Each step that succeeded has one teardown entry, and the failed call adds one more. With no
    // selection, 2 + 1 = 3 entries come before the teardown.
    const size_t made = c.teardown.size() + 1;
    EXPECT_FALSE(canvas.Create(nullptr, 10, 10));
    EXPECT_FALSE(canvas);
    // The canvas is still in scope, so this cleanup was done by Create and not by the destructor.
    EXPECT_EQ(Tail(gdi.log, made), c.teardown);
    EXPECT_TRUE(gdi.problems.empty());
    EXPECT_TRUE(gdi.Held().empty());
  }
}

TEST(MemoryCanvas, RecreatedAndSwappedCanvasesEachTornDownOnce) {
  RecordingGdi gdi;
  {
    MemoryCanvas image, grown;
    ASSERT_TRUE(image.Create(nullptr, 10, 10));
    ASSERT_TRUE(image.Create(nullptr, 20, 10));  // the first one goes
    ASSERT_TRUE(grown.Create(nullptr, 40, 40));
    image.Swap(grown);
    EXPECT_EQ(image.Width(), 40);
    // After the swap, grown holds the 20x10 image, and this releases it.
    grown.Reset();
    grown.Reset();  // twice changes nothing
  }
  EXPECT_TRUE(gdi.problems.empty()) << gdi.problems.front();
  EXPECT_TRUE(gdi.Held().empty());
  for (const auto& [object, deletes] : gdi.DeleteCounts()) EXPECT_EQ(deletes, 1) << object;
}

TEST(GdiScopes, DcsGoBackToTheirWindowSelectionsAreUndoneHandlesDeletedOnce) {
  RecordingGdi gdi;
  const GdiWindow view = gdi.Window("view");
  {
    ScopedGetDc screen(nullptr);
    ScopedGetDc dc(view);
    UniqueBitmap bitmap(gdi.CreateCompatibleBitmap(dc.get(), 4, 4));
    UniqueBitmap moved(std::move(bitmap));
    { ScopedSelect select(dc.get(), moved.get()); }
    ScopedPaint paint(view);
  }
  // Scopes end in reverse order of declaration. The moved-from bitmap holds nothing, so bmp4 is
  // deleted once.
  EXPECT_EQ(gdi.log, (Log{"GetDC screen -> dc2", "GetDC view -> dc3", "CreateCompatibleBitmap dc3 4x4 -> bmp4",
                          "SelectObject dc3 bmp4 -> stock bitmap", "SelectObject dc3 stock bitmap -> bmp4",
                          "BeginPaint view -> dc5", "EndPaint view", "DeleteObject bmp4", "ReleaseDC view dc3",
                          "ReleaseDC screen dc2"}));
  EXPECT_TRUE(gdi.problems.empty()) << gdi.problems.front();

  gdi.log.clear();
  gdi.failGetDc = {"view"};
  { ScopedGetDc dc(view); }
  // A failed GetDC must not lead to a ReleaseDC.
  EXPECT_EQ(gdi.log, (Log{"GetDC view -> 0"}));  // nothing to give back
  EXPECT_TRUE(gdi.Held().empty());
}

TEST(SetEllipticRegion, TakenRegionIsTheWindowsRefusedOneIsDeleted) {
  RecordingGdi gdi;
  const GdiWindow view = gdi.Window("view");
  const EllipseBox box{2, 2, 140, 140};

  EXPECT_TRUE(SetEllipticRegion(view, box));
  EXPECT_EQ(gdi.log, (Log{"CreateEllipticRgn (2,2,140,140) -> rgn2", "SetWindowRgn view rgn2 redraw"}));
  // After a successful SetWindowRgn the system owns the region, and the program must not delete
  // it.
  EXPECT_EQ(gdi.Held(), (Log{"rgn2 owned by view"}));

  gdi.log.clear();
  gdi.failSetWindowRgn = true;
  EXPECT_FALSE(SetEllipticRegion(view, box));
  // A refused region still belongs to the caller, which has to delete it.
  EXPECT_EQ(gdi.log, (Log{"CreateEllipticRgn (2,2,140,140) -> rgn3", "SetWindowRgn view rgn3 redraw -> 0",
                          "DeleteObject rgn3"}));
  EXPECT_EQ(gdi.Held(), (Log{"rgn2 owned by view"}));  // the old shape stays

  gdi.log.clear();
  gdi.failSetWindowRgn = false;
  EXPECT_TRUE(SetEllipticRegion(view, box));  // the system deletes the one it replaces
  EXPECT_EQ(Tail(gdi.log, 1), (Log{"SetWindowRgn view rgn4 redraw", "deleted rgn2 by the system"}));

  gdi.log.clear();
  gdi.failCreateRegion = true;
  EXPECT_FALSE(SetEllipticRegion(view, box));
  EXPECT_EQ(gdi.log, (Log{"CreateEllipticRgn (2,2,140,140) -> 0"}));
  EXPECT_FALSE(SetEllipticRegion(nullptr, box));  // no window: no region is made for nobody
  // Still the one entry from the failed creation, so the call without a window reached no GDI
  // function.
  EXPECT_EQ(gdi.log.size(), 1u);

  // Destroying the window also disposes of rgn4, the region it owns by now; each region is then
  // deleted once, whether by the system or by the program.
  gdi.DestroyWindow(view);
  EXPECT_TRUE(gdi.problems.empty()) << gdi.problems.front();
  EXPECT_TRUE(gdi.Held().empty());
  for (const auto& [object, deletes] : gdi.DeleteCounts()) EXPECT_EQ(deletes, 1) << object;
}

TEST(RecordingGdi, CatchesTheMistakesWineForgives) {
  RecordingGdi gdi;
  const GdiWindow a = gdi.Window("a"), b = gdi.Window("b");
  const GdiDc dc = gdi.GetDC(a);
  // The mismatched release is noted but not carried out, which is why dc3 is still held at the
  // end.
  gdi.ReleaseDC(b, dc);  // another window's
  const GdiDc memory = gdi.CreateCompatibleDC(dc);
  const GdiBitmap bitmap = gdi.CreateCompatibleBitmap(dc, 2, 2);
  gdi.SelectObject(memory, bitmap);
  // The refused delete leaves bmp5 live, so the delete after DeleteDC succeeds and the one after
  // that is reported.
  gdi.DeleteObject(bitmap);  // still selected
  gdi.DeleteDC(memory);      // with the bitmap in it
  gdi.DeleteObject(bitmap);  // now fine
  gdi.DeleteObject(bitmap);  // twice
  EXPECT_EQ(gdi.problems, (Log{"ReleaseDC of dc3 with b", "DeleteObject of bmp5, selected in dc4",
                               "DeleteDC of dc4 with bmp5 still selected", "DeleteObject of bmp5, not live"}));
  EXPECT_EQ(gdi.Held(), (Log{"dc3 of a"}));
}

}  // namespace
}  // namespace orv
