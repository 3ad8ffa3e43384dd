/*
 * Runs the drawing board against a recording GDI, so that creating, selecting and releasing
 * handles leaves text lines a test can compare. The platform class here overrides parts of the
 * fake platform with the real menu picture, pen and image code, and the rig joins it to a
 * Scrivelle and its settings. Two tests compare call lines for the menu pictures and for a screen
 * take, and the last hands a whole session to the balance check. The recording must exist before a
 * rig, since the platform asks it for its window while it is being constructed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeScrivellePlatform.h"
#include "drawboard/core/MenuPictureMaker.h"
#include "drawboard/core/Scrivelle.h"
#include "frame/core/NumberText.h"
#include "frame/core/PenFigures.h"
#include "frame/core/PersistentImage.h"
#include "support/GdiBalance.h"
#include "support/RecordingGdi.h"

namespace orv {
namespace {

using testing::Log;
using testing::RecordingGdi;
using testing::RecordingSettings;

// The platform interface names a bitmap by a 32-bit number, so the handle is narrowed here and
// widened again in DeleteBitmap. The round trip holds only for handles that fit in 32 bits.
uint32_t Value(GdiBitmap bitmap) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(bitmap)); }

// Scrivelle's platform with the surface's image and the menu pictures drawn through the seam, as the
// Win32 platform does.
class GdiScrivellePlatform : public testing::FakeScrivellePlatform {
 public:
  explicit GdiScrivellePlatform(RecordingGdi& gdi) : surface(gdi.Window("frmScrivelle")) {
    // The freeze test expects the image's bitmap and the screen copy at this same size, 1280x800.
    gdi.clientSizes = {{"frmScrivelle", {1280, 800}}};
    logFigures = false;
  }

  // The fake's own step runs first, then the pixels go into m_image. ShowSurface paints from that
  // same image, and the figures are drawn into it as well.
  void CopyScreenToSurface() override {
    FakeScrivellePlatform::CopyScreenToSurface();
    m_image.CopyScreen(surface, screenPixels);
  }
  void ShowSurface() override {
    FakeScrivellePlatform::ShowSurface();
    m_image.PaintWindow(surface, nullptr);
  }

  SizePx MeasureText(const MenuFontChoice& font, std::string_view text) override { return MeasureMenuText(font, text); }
  uint32_t MakeTextPicture(const MenuFontChoice& font, SizePx size, uint32_t back, std::string_view text,
                           uint32_t color) override {
    return Value(MakeTextBitmap(font, size, back, text, color));
  }
  uint32_t MakeBarPicture(SizePx size, uint32_t back, const RectPx& bar, uint32_t color) override {
    return Value(MakeBarBitmap(size, back, bar, color));
  }
  // Calling the fake as well keeps its bookkeeping of deletions going; the second call is what
  // releases the handle in the recording.
  void DeleteBitmap(uint32_t bitmap) override {
    FakeScrivellePlatform::DeleteBitmap(bitmap);
    Gdi().DeleteObject(reinterpret_cast<GdiBitmap>(static_cast<uintptr_t>(bitmap)));
  }

  void DrawLine(PointPx from, PointPx to, uint32_t color, PenMode mode) override {
    // The figure goes to the image's DC, not to the window's. Width comes from the fake's
    // penWidth, and the mode travels as the plain integer value of PenMode.
    DrawPenLine(m_image.Dc(surface), from, to, {penWidth, color, static_cast<int>(mode)});
  }
  void DrawBox(PointPx p, PointPx q, uint32_t color, PenMode mode) override {
    DrawPenBox(m_image.Dc(surface), p, q, {penWidth, color, static_cast<int>(mode)});
  }
  void DrawCircle(PointPx centre, double radius, uint32_t color, PenMode mode) override {
    // The radius arrives as a double and is made a whole number of pixels here; the corners of
    // lines and boxes are pixels already.
    DrawPenCircle(m_image.Dc(surface), centre, static_cast<int>(RoundHalfEven(radius)),
                  {penWidth, color, static_cast<int>(mode)});
  }
  void FillArrowHead(const ArrowHead& head, uint32_t color) override {
    FillPolygonRegion(m_image.Dc(surface), head.data(), head.size(), color);
  }

  const GdiWindow surface;

 private:
  PersistentImage m_image;
};

struct GdiRig {
  // The order of the members matters: settings holds the platform's log and scrivelle uses both,
  // so the platform is built first and destroyed last.
  GdiScrivellePlatform platform;
  RecordingSettings settings{platform.log};
  Scrivelle scrivelle{platform, settings, platform};

  explicit GdiRig(RecordingGdi& gdi) : platform(gdi) {
    // The lambda keeps this rig's address, so a rig has to stay where it was built.
    platform.onUnloadAll = [this] { scrivelle.Form_Unload(); };
    // With this setting at 0 the start does not open the intro help.
    settings.WriteSetting("Scrivelle", "Give_Intro", "0");
  }
};

TEST(ScrivelleMenuPictures, ANameIsWrittenInItsColourAndFontOnTheMenuBackgroundAndOnlyTheBitmapStays) {
  RecordingGdi gdi;
  const MenuFontChoice font{"Tahoma", -11, true, false};
  // Nine characters at 7 pixels each give the width of 63.
  EXPECT_EQ(MeasureMenuText(font, "Navy Blue"), (SizePx{63, 13}));
  EXPECT_EQ(gdi.Imbalance(), Log{});
  gdi.log.clear();
  UniqueBitmap picture(MakeTextBitmap(font, {63, 13}, 0xF0F0F0, "Lobster", 0x4080FF));
  // Renumbered counts handles from 1 in this log, so the font made for measuring above does not
  // shift the expected numbers. Both selections are undone before the DC goes, because GDI does
  // not delete a bitmap or font properly while a DC still holds it.
  EXPECT_EQ(
      RecordingGdi::Renumbered(gdi.log),
      (Log{"CreateFont Tahoma -11 bold -> font1", "GetDC screen -> dc2", "CreateCompatibleDC dc2 -> dc3",
           "CreateCompatibleBitmap dc2 63x13 -> bmp4", "SelectObject dc3 bmp4 -> stock bitmap",
           "CreateSolidBrush F0F0F0 -> brush5", "FillRect dc3 (0,0,63,13) brush5",
           "SelectObject dc3 font1 -> stock font", "SetBkMode dc3 1", "SetTextColor dc3 4080FF",
           "TextOut dc3 (0,0) Lobster in font1", "SelectObject dc3 stock font -> font1", "DeleteObject brush5",
           "SelectObject dc3 stock bitmap -> bmp4", "DeleteDC dc3", "ReleaseDC screen dc2", "DeleteObject font1"}));
  EXPECT_EQ(gdi.Held(), Log{gdi.Name(picture.get())});
  gdi.log.clear();
  UniqueBitmap bar(MakeBarBitmap({77, 13}, 0xF0F0F0, {2, 6, 73, 1}, 0x000000));
  const Log drawn = RecordingGdi::Renumbered(gdi.log);
  // The first six lines make the canvas and fill it with the background, using dc1, dc2, bmp3 and
  // brush4. The bar's own three lines therefore start at index 6, with brush5.
  EXPECT_EQ(Log(drawn.begin() + 6, drawn.begin() + 9),
            (Log{"CreateSolidBrush 000000 -> brush5", "FillRect dc2 (2,6,73,1) brush5", "DeleteObject brush5"}));
  EXPECT_EQ(MakeBarBitmap({0, 13}, 0xF0F0F0, {2, 6, 73, 1}, 0), nullptr) << "no canvas to draw on";
}

// A whole run: start-up with the fifteen menu pictures, a take, a freehand stroke, a straight line with
// its arrow head, a rubber rectangle and a circle, the end of drawing, a second take, and the close.
void DrawingSession(RecordingGdi& gdi) {
  // The rig is local, so whatever it holds has to be given back by the time this function returns.
  GdiRig rig(gdi);
  Scrivelle& s = rig.scrivelle;
  s.Form_Load();
  s.TrayIconClick();
  FigureMachine& figures = s.Figures();
  figures.Form_MouseDown(kLeftButton, 0, 100, 100);
  figures.Form_MouseMove(kLeftButton, 0, 110, 105);
  figures.Form_MouseUp(kLeftButton, 0, 110, 105);
  figures.Form_MouseDown(kLeftButton, kShiftMask, 100, 100);
  figures.Form_MouseMove(kLeftButton, kShiftMask, 200, 100);
  figures.Form_MouseUp(kLeftButton, kShiftMask, 200, 100);
  figures.Form_MouseDown(kRightButton, 0, 300, 300);
  figures.Form_MouseMove(kRightButton, 0, 340, 330);
  figures.Form_MouseUp(kRightButton, 0, 340, 330);
  // Item 2 makes the circle the secondary tool, so the next right-button drag draws a circle where
  // the last one drew a rectangle.
  s.mnuRightMouse_Click(2);
  figures.Form_MouseDown(kRightButton, 0, 500, 500);
  figures.Form_MouseMove(kRightButton, 0, 530, 540);
  figures.Form_MouseUp(kRightButton, 0, 530, 540);
  s.TrayIconClick();
  s.TrayIconClick();
  figures.Form_KeyDown(kKeyEscape, 0);
  s.Close();
}

TEST(ScrivelleFreeze, TheTakeCopiesTheScreenIntoTheSurfacesImageWhichEveryFigureIsDrawnInto) {
  RecordingGdi gdi;
  GdiRig rig(gdi);
  rig.scrivelle.Form_Load();
  // Loading makes the menu pictures; clearing here lets the log begin with the take.
  gdi.log.clear();
  rig.scrivelle.TrayIconClick();
  rig.scrivelle.Figures().Form_MouseDown(kRightButton, 0, 300, 300);
  const Log log = RecordingGdi::Renumbered(gdi.log);
  // The screen's DC is released before the window is painted, and the memory DC dc2 stays open for
  // the figures that follow.
  EXPECT_EQ(
      Log(log.begin(), log.begin() + 10),
      (Log{"GetDC screen -> dc1", "CreateCompatibleDC dc1 -> dc2", "CreateCompatibleBitmap dc1 1280x800 -> bmp3",
           "SelectObject dc2 bmp3 -> stock bitmap", "BitBlt dc2 (0,0,1280,800) <- dc1 (0,0) SRCCOPY",
           "ReleaseDC screen dc1", "BeginPaint frmScrivelle -> dc4", "BitBlt dc4 (0,0,10,10) <- dc2 (0,0) SRCCOPY",
           "EndPaint frmScrivelle", "CreatePen 4 FFFFFF -> pen5"}));
  // GDI's Rectangle leaves out its right and bottom edges, so a box from (300,300) to the same
  // point is drawn to (301,301).
  EXPECT_EQ(log[13], "Rectangle dc2 (300,300,301,301)") << "the rubber box in the image";
}

TEST(ScrivelleFreeze, EveryObjectIsDeletedOnceAndEveryDcGivenBackOnEveryPathOfADrawingSession) {
  testing::ExpectBalancedOnEveryPath(DrawingSession);
}

}  // namespace
}  // namespace orv
