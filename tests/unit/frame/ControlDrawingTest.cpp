/*
 * Checks the drawing helpers for fonts, lines, images, frames and labels by the GDI calls they
 * make on a recording GDI. Tests that draw obtain a DC through BeginPaint, clear the log and
 * compare what a single helper adds. Some make a DC request fail to show the fallback, and the
 * last runs the helpers together to check that objects and DCs are given back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/core/ControlDrawing.h"
#include "support/GdiBalance.h"
#include "support/RecordingGdi.h"

namespace orv {
namespace {

using testing::RecordingGdi;
using Log = std::vector<std::string>;

constexpr uint32_t kNoPrefixWordBreak = 0x810;  // DT_NOPREFIX | DT_WORDBREAK

TEST(ControlFonts, PointsBecomeTheCharacterHeightAtTheScreensDotsPerInch) {
  RecordingGdi gdi;
  UniqueFont title = MakeFont("Times New Roman", 18, true);
  UniqueFont text = MakeFont("MS Sans Serif", 8.25, false);
  // At 96 dots per inch, 18 points are 18 * 96 / 72 = 24 pixels and 8.25 points are 11. The minus
  // sign asks GDI for the height of the characters rather than of the whole cell.
  EXPECT_EQ(gdi.log, (Log{"GetDC screen -> dc1", "CreateFont Times New Roman -24 bold -> font2", "ReleaseDC screen dc1",
                          "GetDC screen -> dc3", "CreateFont MS Sans Serif -11 -> font4", "ReleaseDC screen dc3"}));
  // Without a DC the dots per inch are unknown, so the height is passed as 0 and a font is still
  // created.
  gdi.failGetDc = {"screen"};
  UniqueFont blind = MakeFont("MS Sans Serif", 8.25, false);
  EXPECT_EQ(gdi.log.back(), "CreateFont MS Sans Serif 0 -> font5") << "without the screen: the face's default size";
}

TEST(ControlShapes, ALineIncludesItsLastPointAndItsPenIsGoneAfterIt) {
  RecordingGdi gdi;
  PaintRecord paint;
  const GdiDc dc = gdi.BeginPaint(gdi.Window("form"), paint);
  gdi.log.clear();
  DrawLineShape(dc, {77, 75}, {341, 75}, 0x000000);
  // GDI's line stops short of its end point, hence the extra pixel at (341,75). The old pen is
  // selected back first, because a pen still held by a DC must not be deleted.
  EXPECT_EQ(gdi.log,
            (Log{"CreatePen 1 000000 -> pen3", "SelectObject dc2 pen3 -> stock pen", "Line dc2 (77,75)-(341,75)",
                 "SetPixel dc2 (341,75) 000000", "SelectObject dc2 stock pen -> pen3", "DeleteObject pen3"}));
}

TEST(ControlShapes, ImagesStretchWithoutAveragingOrStandUnscaledAtTheirCorner) {
  RecordingGdi gdi;
  gdi.resourceSizes["tools"] = {18, 94};
  UniqueBitmap picture(gdi.LoadBitmapResource(nullptr, "tools"));
  PaintRecord paint;
  const GdiDc dc = gdi.BeginPaint(gdi.Window("form"), paint);
  gdi.log.clear();
  DrawImageShape(dc, picture.get(), {10, 10, 66, 219}, true);
  // Stretch mode 3 drops surplus lines instead of blending them. The mode of 1 found before is set
  // again afterwards, so the caller's DC comes back as it was.
  EXPECT_EQ(gdi.log, (Log{"CreateCompatibleDC dc3 -> dc4", "SelectObject dc4 bmp1 -> stock bitmap",
                          "SetStretchBltMode dc3 3", "StretchBlt dc3 (10,10,66,219) <- dc4 (0,0,18,94) SRCCOPY",
                          "SetStretchBltMode dc3 1", "SelectObject dc4 stock bitmap -> bmp1", "DeleteDC dc4"}));
  gdi.log.clear();
  DrawImageShape(dc, picture.get(), {25, 33, 18, 94}, false);
  // Index 2 follows the making of the DC and the selection, so the unscaled picture touches no
  // stretch mode.
  EXPECT_EQ(gdi.log[2], "BitBlt dc3 (25,33,18,94) <- dc5 (0,0) SRCCOPY");
  gdi.log.clear();
  // A null picture is accepted and must not even create a DC.
  DrawImageShape(dc, nullptr, {25, 33, 18, 94}, false);
  EXPECT_TRUE(gdi.log.empty());
}

TEST(ControlShapes, AFramesCaptionStandsOnItsBackgroundCuttingTheTopEdge) {
  RecordingGdi gdi;
  PaintRecord paint;
  const GdiDc dc = gdi.BeginPaint(gdi.Window("form"), paint);
  gdi.log.clear();
  DrawFrameShape(dc, {84, 95, 315, 134}, "Run:", nullptr, 0xC0C0C0, 0x000000);
  // The frame runs to 84 + 315 = 399 and 95 + 134 = 229, and its top edge sits at 101, half the
  // 13-pixel caption lower. The caption starts 8 pixels in, at 92, and is 4 * 7 = 28 wide; its
  // background adds a pixel on each side, from 91 and 30 wide. The null font stands for the GUI
  // font.
  EXPECT_EQ(gdi.log, (Log{"SelectObject dc2 GUI font -> stock font", "DrawEdge dc2 (84,101,399,229)",
                          "CreateSolidBrush C0C0C0 -> brush3", "FillRect dc2 (91,95,30,13) brush3",
                          "DeleteObject brush3", "SetBkMode dc2 1", "SetTextColor dc2 000000",
                          "TextOut dc2 (92,95) Run: in GUI font", "SelectObject dc2 stock font -> GUI font"}));
}

TEST(ControlLabels, MeasuredOnTheirOwnDcAndDrawnInTheirFontTransparently) {
  RecordingGdi gdi;
  const GdiWindow label = gdi.Window("label");
  UniqueFont font(gdi.CreateTextFont({"MS Sans Serif", -11, false, false}));
  // Width 0 lets the label take the text's own size, 7 * 7 = 49, while a given width such as 120
  // is returned unchanged.
  EXPECT_EQ(MeasureLabelText(label, font.get(), "Glimmet", 0, 0x800), (SizePx{49, 13}));
  EXPECT_EQ(MeasureLabelText(label, nullptr, "Glimmet", 120, 0x810), (SizePx{120, 13})) << "a wrapping label's width";
  EXPECT_EQ(gdi.log,
            (Log{"CreateFont MS Sans Serif -11 -> font2", "GetDC label -> dc3", "SelectObject dc3 font2 -> stock font",
                 "DrawText (measure) dc3 Glimmet (0,0,0,0) in font2", "SelectObject dc3 stock font -> font2",
                 "ReleaseDC label dc3", "GetDC label -> dc4", "SelectObject dc4 GUI font -> stock font",
                 "DrawText (measure) dc4 Glimmet (0,0,120,0) in GUI font", "SelectObject dc4 stock font -> GUI font",
                 "ReleaseDC label dc4"}));
  gdi.failGetDc = {"label"};
  // When the label's DC cannot be had, the given width still comes back, with a height of 0.
  EXPECT_EQ(MeasureLabelText(label, font.get(), "Glimmet", 120, 0x810), (SizePx{120, 0})) << "nothing measured";

  PaintRecord paint;
  const GdiDc dc = gdi.BeginPaint(label, paint);
  gdi.log.clear();
  DrawLabelText(dc, font.get(), "Processor: 586", {0, 0, 257, 79}, kNoPrefixWordBreak, 0x000000);
  EXPECT_EQ(gdi.log,
            (Log{"SelectObject dc5 font2 -> stock font", "SetBkMode dc5 1", "SetTextColor dc5 000000",
                 "DrawText dc5 Processor: 586 (0,0,257,79) in font2", "SelectObject dc5 stock font -> font2"}));
}

TEST(ControlDrawing, EveryPathOfEveryControlsDrawingIsBalanced) {
  testing::ExpectBalancedOnEveryPath([](RecordingGdi& gdi) {
    const GdiWindow form = gdi.Window("form"), label = gdi.Window("label");
    UniqueFont font = MakeFont("MS Sans Serif", 8.25, false);
    UniqueBitmap picture(gdi.LoadBitmapResource(nullptr, "clouds"));
    MeasureLabelText(label, font.get(), "Glimmet", 0, 0x800);
    PaintRecord paint;
    const GdiDc dc = gdi.BeginPaint(form, paint);
    DrawLineShape(dc, {1, 1}, {9, 1}, 0xFFFFFF);
    DrawImageShape(dc, picture.get(), {0, 0, 40, 40}, true);
    DrawImageShape(dc, picture.get(), {0, 0, 40, 40}, false);
    DrawFrameShape(dc, {0, 0, 40, 40}, "Run:", font.get(), 0xC0C0C0, 0);
    DrawLabelText(dc, font.get(), "text", {0, 0, 40, 13}, 0, 0);
    // The paint ends before font and picture go out of scope, so neither is deleted while the DC
    // is in use.
    gdi.EndPaint(form, paint);
  });
}

}  // namespace
}  // namespace orv
