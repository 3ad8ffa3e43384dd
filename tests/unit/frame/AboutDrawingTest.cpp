#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/core/AboutArt.h"
#include "frame/core/ControlDrawing.h"
#include "frame/core/PersistentImage.h"
#include "support/GdiBalance.h"
#include "support/RecordingGdi.h"

namespace orv {
namespace {

using testing::RecordingGdi;
using Log = std::vector<std::string>;

constexpr uint32_t kLabelFormat = 0x810;  // DT_NOPREFIX | DT_WORDBREAK

// The box's windows as the About box draws them: the box with its two rules, the icon picture over the
// clouds, a self-sizing title label and a wrapping text label, each on the box's grey.
struct AboutWindows {
  GdiWindow box, picIcon, lbProgram, lbInfo;
  explicit AboutWindows(RecordingGdi& gdi)
      : box(gdi.Window("box")),
        picIcon(gdi.Window("picIcon")),
        lbProgram(gdi.Window("lbProgram")),
        lbInfo(gdi.Window("lbInfo")) {
    gdi.clientSizes = {{"box", {349, 244}}, {"picIcon", {61, 230}}, {"lbProgram", {263, 29}}, {"lbInfo", {257, 79}}};
    gdi.resourceSizes["clouds"] = {124, 430};
  }
};

// One opening of the box, from its load to its release: the art first, so it outlives the windows'
// images, as the box declares its members.
void OpenAboutBox(RecordingGdi& gdi) {
  const AboutWindows w(gdi);
  AboutArt art;
  PersistentImage box, picIcon, lbProgram, lbInfo;
  box.SetBackColor(w.box, kAboutBackColor);
  art.Load(nullptr, "clouds");
  picIcon.SetPicture(w.picIcon, art.clouds.get());
  lbProgram.SetBackColor(w.lbProgram, kAboutBackColor);
  lbInfo.SetBackColor(w.lbInfo, kAboutBackColor);

  MeasureLabelText(w.lbProgram, art.titleFont.get(), "Glimmet", 0, 0x800);
  picIcon.PaintWindow(w.picIcon, nullptr);  // the clouds, before the icon is drawn over them
  picIcon.SetPersistent(w.picIcon, true);
  if (const GdiDc icon = picIcon.Dc(w.picIcon)) gdi.PatBlt(icon, {14, 14, 32, 32}, kRopBlackness);  // the icon
  picIcon.PaintWindow(w.picIcon, nullptr);
  lbProgram.PaintWindow(w.lbProgram, [&](GdiDc dc) {
    DrawLabelText(dc, art.titleFont.get(), "Glimmet", {0, 0, 263, 29}, 0x800, 0x000000);
  });
  lbInfo.PaintWindow(w.lbInfo, [&](GdiDc dc) {
    DrawLabelText(dc, art.textFont.get(), "Processor: 586", {0, 0, 257, 79}, kLabelFormat, 0x000000);
  });
  box.PaintWindow(w.box, [](GdiDc dc) {
    DrawLineShape(dc, {77, 75}, {341, 75}, 0x000000);
    DrawLineShape(dc, {77, 167}, {341, 167}, 0x000000);
  });
}

TEST(AboutArt, TheBrushTheTwoFontsThenTheCloudsAndTheBrushGoesFirst) {
  RecordingGdi gdi;
  {
    AboutArt art;
    art.Load(nullptr, "ORV_ABOUT_CLOUDS");
    EXPECT_EQ(gdi.log, (Log{"CreateSolidBrush C0C0C0 -> brush1", "GetDC screen -> dc2",
                            "CreateFont Times New Roman -24 bold -> font3", "ReleaseDC screen dc2",
                            "GetDC screen -> dc4", "CreateFont MS Sans Serif -11 -> font5", "ReleaseDC screen dc4",
                            "LoadBitmap ORV_ABOUT_CLOUDS -> bmp6"}));
    gdi.log.clear();
  }
  EXPECT_EQ(gdi.log, (Log{"DeleteObject brush1", "DeleteObject bmp6", "DeleteObject font5", "DeleteObject font3"}));
  EXPECT_EQ(gdi.Imbalance(), Log{});
}

TEST(AboutDrawing, EveryObjectOfAnOpeningIsDeletedOnceAndEveryDcGivenBackOnEveryPath) {
  testing::ExpectBalancedOnEveryPath(OpenAboutBox);
}
}  // namespace
}  // namespace orv
