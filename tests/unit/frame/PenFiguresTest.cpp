/*
 * Checks the pen figures and the filled polygon by the exact GDI calls they make. CanvasRig
 * prepares a memory image and empties the log, each test draws on the image's DC, and the
 * RecordingGdi then answers what was called, what is still held and what went wrong. Handles are
 * numbered in the order they are made, so an extra or missing object shifts the later names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/core/GdiHandles.h"
#include "frame/core/PenFigures.h"
#include "support/RecordingGdi.h"

namespace orv {
namespace {

using testing::RecordingGdi;

struct CanvasRig {
  // Declared before the image so that it is destroyed after it and still records the image's
  // release.
  RecordingGdi gdi;
  MemoryCanvas image;
  CanvasRig() {
    {
      ScopedGetDc screen(nullptr);  // dc1; the image is dc2 with bmp3
      EXPECT_TRUE(image.Create(screen.get(), 1280, 800));
    }
    // Only the log is emptied; the numbering goes on, which is why the first pen a test sees is
    // pen4.
    gdi.log.clear();
  }
};

TEST(PenFigures, OneFigureSelectsItsPenAndNullBrushThenPutsEverythingBackAndDeletesThePen) {
  CanvasRig rig;
  DrawPenLine(rig.image.Dc(), {100, 100}, {200, 100}, {4, 0x0000FF, kRop2XorPen});
  // The pen has to be out of the DC before it is deleted, so the old objects go back in reverse
  // order first. The mode goes from 7 (XOR) back to 13, the copy mode it had before.
  EXPECT_EQ(rig.gdi.log, (std::vector<std::string>{
                             "CreatePen 4 0000FF -> pen4",
                             "SelectObject dc2 pen4 -> stock pen",
                             "SelectObject dc2 null brush -> stock brush",
                             "SetROP2 dc2 7",
                             "Line dc2 (100,100)-(200,100)",
                             "SetROP2 dc2 13",
                             "SelectObject dc2 stock brush -> null brush",
                             "SelectObject dc2 stock pen -> pen4",
                             "DeleteObject pen4",
                         }));
  EXPECT_TRUE(rig.gdi.problems.empty());
}

TEST(PenFigures, BoxAndCircleIncludeTheirCornersAndTheHeadDeletesBrushThenRegion) {
  CanvasRig rig;
  // The corners come in reverse order and are sorted. GDI leaves out the right and bottom edge, so
  // one is added to include the corner: 30,40 becomes 31,41. The circle likewise spans 100 - 10 =
  // 90 to 100 + 10 + 1 = 111.
  DrawPenBox(rig.image.Dc(), {30, 40}, {10, 20}, {2, 0, kRop2CopyPen});
  DrawPenCircle(rig.image.Dc(), {100, 100}, 10, {1, 0, kRop2CopyPen});
  const PointPx head[] = {{183, 90}, {183, 110}, {208, 100}, {183, 90}};
  FillPolygonRegion(rig.image.Dc(), head, 4, 0x0000FF);
  std::vector<std::string> shapes;
  for (const std::string& line : rig.gdi.log) {
    // rfind with position 0 matches only at the start of the line, so this is a prefix test; the
    // selecting and mode lines are dropped.
    if (line.rfind("Rectangle", 0) == 0 || line.rfind("Ellipse", 0) == 0 || line.rfind("CreatePolygonRgn", 0) == 0 ||
        line.rfind("FillRgn", 0) == 0 || line.rfind("DeleteObject", 0) == 0) {
      shapes.push_back(line);
    }
  }
  EXPECT_EQ(shapes, (std::vector<std::string>{
                        "Rectangle dc2 (10,20,31,41)",
                        "DeleteObject pen4",
                        "Ellipse dc2 (90,90,111,111)",
                        "DeleteObject pen5",
                        "CreatePolygonRgn (183,90) (183,110) (208,100) (183,90) -> rgn6",
                        "FillRgn dc2 rgn6 brush7",
                        "DeleteObject brush7",
                        "DeleteObject rgn6",
                    }));
  EXPECT_TRUE(rig.gdi.problems.empty());
}

TEST(PenFigures, EveryObjectMadeForAThousandStrokesFiguresAndHeadsIsDeletedOnce) {
  CanvasRig rig;
  const PointPx head[] = {{183, 90}, {183, 110}, {208, 100}, {183, 90}};
  for (int i = 0; i < 1000; ++i) {
    const int mode = i % 2 ? kRop2XorPen : kRop2CopyPen;
    DrawPenLine(rig.image.Dc(), {i % 1280, 10}, {i % 1280 + 3, 12}, {1 + i % 7, 0x0000FF, mode});
    DrawPenBox(rig.image.Dc(), {5, 5}, {50 + i % 100, 60}, {4, 0xFFFFFF, kRop2XorPen});
    // The radius runs from 0 to 49; a circle of radius 0 still has to make and delete its pen for
    // the total below to hold.
    DrawPenCircle(rig.image.Dc(), {300, 300}, i % 50, {4, 0xFFFFFF, kRop2XorPen});
    FillPolygonRegion(rig.image.Dc(), head, 4, 0x0000FF);
  }
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(rig.gdi.problems.empty()) << rig.gdi.problems.front();
  int made = 0;
  for (const auto& [object, count] : rig.gdi.DeleteCounts()) {
    if (object == "bmp3") continue;  // the image itself, still in use
    ++made;
    EXPECT_EQ(count, 1) << object;
  }
  EXPECT_EQ(made, 1000 * 5);  // a pen per stroke, box and circle; a region and a brush per head
  EXPECT_EQ(rig.gdi.Held(), (std::vector<std::string>{"dc2", "bmp3"}));
  rig.image.Reset();
  EXPECT_TRUE(rig.gdi.Held().empty());
}

TEST(PenFigures, AFailedRegionFillsNothingAndLeavesNothing) {
  CanvasRig rig;
  rig.gdi.failCreateRegion = true;
  const PointPx head[] = {{1, 1}, {5, 1}, {3, 4}, {1, 1}};
  FillPolygonRegion(rig.image.Dc(), head, 4, 0);
  for (const std::string& line : rig.gdi.log) EXPECT_EQ(line.rfind("FillRgn", 0), std::string::npos) << line;
  EXPECT_TRUE(rig.gdi.problems.empty());
  // Just the image's own pair remains: no brush may be left over from the fill that did not
  // happen.
  EXPECT_EQ(rig.gdi.Held(), (std::vector<std::string>{"dc2", "bmp3"}));
}

}  // namespace
}  // namespace orv
