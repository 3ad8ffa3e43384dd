/*
 * Checks the image a window keeps of its drawing, by the exact GDI calls behind it. The image is
 * made when persistence is switched on or a screen is copied, grows when the window outgrows it,
 * and is the source of later paints. Each test sets client sizes in the RecordingGdi, calls the
 * PersistentImage and compares the log. One counter numbers windows, DCs, bitmaps and brushes
 * alike, so the names in a log depend on all that was made before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/core/PersistentImage.h"
#include "support/GdiBalance.h"
#include "support/RecordingGdi.h"

namespace orv {
namespace {

using testing::RecordingGdi;
using Log = std::vector<std::string>;

constexpr uint32_t kWhite = 0xFFFFFF;

TEST(PersistentImage, MadeInItsBackgroundGrownOnlyKeepingWhatWasDrawn) {
  RecordingGdi gdi;
  const GdiWindow form = gdi.Window("form");
  gdi.clientSizes["form"] = {30, 20};
  {
    PersistentImage image;
    image.SetBackColor(form, kWhite);  // not persistent yet: nothing is made
    EXPECT_TRUE(gdi.log.empty());
    // The window's DC serves only to make a matching memory DC and bitmap, then goes back. The new
    // canvas is filled at once with the colour set earlier, as a fresh bitmap has no background of
    // its own.
    image.SetPersistent(form, true);
    EXPECT_EQ(gdi.log,
              (Log{"GetDC form -> dc2", "CreateCompatibleDC dc2 -> dc3", "CreateCompatibleBitmap dc2 30x20 -> bmp4",
                   "SelectObject dc3 bmp4 -> stock bitmap", "CreateSolidBrush FFFFFF -> brush5",
                   "FillRect dc3 (0,0,30,20) brush5", "DeleteObject brush5", "ReleaseDC form dc2"}));
    gdi.log.clear();

    // Each side takes the larger of old and new: 30x20 and 40x10 give 40x20, so nothing already
    // drawn is cut off.
    gdi.clientSizes["form"] = {40, 10};  // wider, lower: the new canvas covers both
    // Asking for the DC is enough to make the image grow; Resized was not called. The fill comes
    // before the copy, or it would wipe the old drawing, and the old canvas is released only after
    // it was copied from.
    EXPECT_NE(image.Dc(form), nullptr);
    EXPECT_EQ(
        gdi.log,
        (Log{"GetDC form -> dc6", "CreateCompatibleDC dc6 -> dc7", "CreateCompatibleBitmap dc6 40x20 -> bmp8",
             "SelectObject dc7 bmp8 -> stock bitmap", "CreateSolidBrush FFFFFF -> brush9",
             "FillRect dc7 (0,0,40,20) brush9", "DeleteObject brush9", "BitBlt dc7 (0,0,30,20) <- dc3 (0,0) SRCCOPY",
             "SelectObject dc3 stock bitmap -> bmp4", "DeleteDC dc3", "DeleteObject bmp4", "ReleaseDC form dc6"}));
    gdi.log.clear();

    gdi.clientSizes["form"] = {10, 10};
    image.Resized(form);
    EXPECT_TRUE(gdi.log.empty()) << "a smaller window keeps its image";
  }
  // Checked after the inner scope, so the image's destructor has had to give back the last canvas.
  EXPECT_EQ(gdi.Imbalance(), Log{});
}

TEST(PersistentImage, ABackgroundPictureIsDrawnUnscaledFromTheCornerThroughADcOfItsOwn) {
  RecordingGdi gdi;
  const GdiWindow form = gdi.Window("form");
  gdi.clientSizes["form"] = {40, 20};
  gdi.resourceSizes["clouds"] = {124, 430};
  // Owned here and declared outside the image's scope, so the bitmap outlives the image that draws
  // from it.
  UniqueBitmap clouds(gdi.LoadBitmapResource(nullptr, "clouds"));
  {
    PersistentImage image;
    image.SetPicture(form, clouds.get());
    image.SetPersistent(form, true);
    gdi.log.clear();
    image.SetBackColor(form, SystemColor(5));  // a persistent image is filled again, in the colour as it is now
    // The fill goes first and the picture over it. The copy names the picture's full 124x430
    // although the canvas is 40x20; GDI clips the rest. A bitmap is read through a DC it is
    // selected into, hence dc9, which lets go of bmp2 before it is deleted.
    EXPECT_EQ(gdi.log, (Log{"CreateSolidBrush 101005 -> brush8", "FillRect dc4 (0,0,40,20) brush8",
                            "DeleteObject brush8", "CreateCompatibleDC dc4 -> dc9",
                            "SelectObject dc9 bmp2 -> stock bitmap", "BitBlt dc4 (0,0,124,430) <- dc9 (0,0) SRCCOPY",
                            "SelectObject dc9 stock bitmap -> bmp2", "DeleteDC dc9"}));
  }
  EXPECT_EQ(gdi.Held(), Log{"bmp2"}) << "the picture is the caller's";
  EXPECT_TRUE(gdi.problems.empty()) << gdi.problems.front();
}

TEST(PersistentImage, APaintCopiesFromTheImageOrElseFillsTheBackgroundAndRunsTheWindowsOwnDrawing) {
  RecordingGdi gdi;
  const GdiWindow form = gdi.Window("form");
  gdi.clientSizes["form"] = {10, 10};
  PersistentImage image;
  image.SetBackColor(form, kWhite);
  int ownDrawings = 0;
  const auto own = [&](GdiDc dc) {
    ++ownDrawings;
    gdi.PatBlt(dc, {1, 1, 2, 2}, kRopBlackness);
  };
  // Without an image the background is filled first, then the callback draws over it, all between
  // BeginPaint and EndPaint.
  image.PaintWindow(form, own);
  EXPECT_EQ(gdi.log,
            (Log{"BeginPaint form -> dc2", "CreateSolidBrush FFFFFF -> brush3", "FillRect dc2 (0,0,10,10) brush3",
                 "DeleteObject brush3", "PatBlt dc2 (1,1,2,2) BLACKNESS", "EndPaint form"}));
  image.SetPersistent(form, true);
  gdi.log.clear();
  image.PaintWindow(form, own);
  // One copy of the client area from the image's dc5 replaces both the fill and the callback.
  EXPECT_EQ(gdi.log, (Log{"BeginPaint form -> dc8", "BitBlt dc8 (0,0,10,10) <- dc5 (0,0) SRCCOPY", "EndPaint form"}));
  EXPECT_EQ(ownDrawings, 1) << "a window with an image gets no paint of its own";
  image.SetPersistent(form, false);
  EXPECT_EQ(gdi.Held(), Log{}) << "the image goes with its persistence";
}

TEST(PersistentImage, ATakeCopiesTheWholeScreenMakingTheImageOnlyWhenItIsTooSmall) {
  RecordingGdi gdi;
  const GdiWindow frozen = gdi.Window("frozen");
  gdi.clientSizes["frozen"] = {1280, 800};
  PersistentImage image;
  // No brush shows up in the log: the copy covers the whole new canvas, so a background fill would
  // be lost work.
  EXPECT_TRUE(image.CopyScreen(frozen, {1280, 800}));
  EXPECT_EQ(gdi.log, (Log{"GetDC screen -> dc2", "CreateCompatibleDC dc2 -> dc3",
                          "CreateCompatibleBitmap dc2 1280x800 -> bmp4", "SelectObject dc3 bmp4 -> stock bitmap",
                          "BitBlt dc3 (0,0,1280,800) <- dc2 (0,0) SRCCOPY", "ReleaseDC screen dc2"}));
  EXPECT_TRUE(image.Persistent());
  gdi.log.clear();
  // The size is unchanged, so dc3 is used again and only the screen's DC is taken and given back.
  EXPECT_TRUE(image.CopyScreen(frozen, {1280, 800}));
  EXPECT_EQ(gdi.log,
            (Log{"GetDC screen -> dc5", "BitBlt dc3 (0,0,1280,800) <- dc5 (0,0) SRCCOPY", "ReleaseDC screen dc5"}));
  gdi.log.clear();
  EXPECT_TRUE(image.CopyScreen(frozen, {1600, 900}));  // a larger screen since: a new image, the old one gone
  EXPECT_EQ(gdi.log[2], "CreateCompatibleBitmap dc6 1600x900 -> bmp8");
  // dc3 and bmp4 are no longer held, so making the larger image released the smaller one.
  EXPECT_EQ(gdi.Held(), (Log{"dc7", "bmp8"}));

  gdi.log.clear();
  gdi.failGetDc = {"screen"};
  EXPECT_FALSE(image.CopyScreen(frozen, {1600, 900}));
  EXPECT_FALSE(image.CopyScreen(nullptr, {1600, 900}));
  // Two refused calls but one line: the first tried for the screen and got 0, the second stopped
  // at the null window.
  EXPECT_EQ(gdi.log, (Log{"GetDC screen -> 0"})) << "no window: no screen DC is even taken";
  EXPECT_TRUE(gdi.problems.empty()) << gdi.problems.front();
}

TEST(PersistentImage, EveryPathOfMakingFillingCopyingAndPaintingFromItIsBalanced) {
  // One run through the image's whole life: painting before there is an image, growth, refilling,
  // a screen copy, clearing and dropping it. The callback builds all it needs from the gdi it is
  // given and keeps nothing between runs.
  testing::ExpectBalancedOnEveryPath([](RecordingGdi& gdi) {
    const GdiWindow form = gdi.Window("form");
    gdi.clientSizes["form"] = {30, 20};
    UniqueBitmap picture(gdi.LoadBitmapResource(nullptr, "picture"));
    PersistentImage image;
    image.SetPicture(form, picture.get());
    image.PaintWindow(form, nullptr);
    image.SetPersistent(form, true);
    gdi.clientSizes["form"] = {60, 40};
    image.Resized(form);
    // Dc can give null, so the drawing is done only with a real handle.
    if (const GdiDc dc = image.Dc(form)) gdi.PatBlt(dc, {0, 0, 5, 5}, kRopBlackness);
    image.SetBackColor(form, kWhite);
    image.CopyScreen(form, {1280, 800});
    image.PaintWindow(form, nullptr);
    image.Clear(form);
    image.SetPersistent(form, false);
    image.PaintWindow(form, nullptr);
    // Makes an image once more after persistence was dropped, so that its destructor has something
    // to release.
    image.CopyScreen(form, {1280, 800});
  });
}

}  // namespace
}  // namespace orv
