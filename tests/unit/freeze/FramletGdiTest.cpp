#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FakeFramletPlatform.h"
#include "frame/core/PersistentImage.h"
#include "freeze/core/Framlet.h"
#include "freeze/core/FrozenView.h"
#include "support/GdiBalance.h"
#include "support/RecordingGdi.h"

namespace orv {
namespace {

using testing::Log;
using testing::RecordingGdi;
using testing::RecordingSettings;

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int kColorWindow = 5;

// Framlet's platform with its windows' images drawn through the seam, as the Win32 platform does: the
// zoom window's own background, the badge sheet and box, and the frozen window's image of the screen.
class GdiFramletPlatform : public testing::FakeFramletPlatform {
 public:
  explicit GdiFramletPlatform(RecordingGdi& gdi)
      : zoom(gdi.Window("frmFramlet")),
        frozen(gdi.Window("frmScreen")),
        sheet(gdi.Window("picMagSrc")),
        badge(gdi.Window("picMagDest")) {
    gdi.clientSizes = {
        {"frmFramlet", {88, 88}}, {"frmScreen", {1280, 800}}, {"picMagSrc", {38, 96}}, {"picMagDest", {19, 16}}};
    gdi.resourceSizes = {{"palette", {1, 1}}, {"badges", {38, 96}}};
  }

  // frmFramlet's load before the core's: its background and palette picture, the sheet, the badge box.
  void LoadWindows() {
    m_zoomImage.SetBackColor(zoom, SystemColor(kColorWindow));
    m_palette.reset(Gdi().LoadBitmapResource(nullptr, "palette"));
    m_zoomImage.SetPicture(zoom, m_palette.get());
    m_badges.reset(Gdi().LoadBitmapResource(nullptr, "badges"));
    m_sheetImage.SetPersistent(sheet, true);
    m_sheetImage.SetPicture(sheet, m_badges.get());
    m_badgeImage.SetBackColor(badge, kWhite);
    m_badgeImage.SetPersistent(badge, true);
    m_frozenImage.SetBackColor(frozen, kWhite);
  }
  // A paint of the zoom window: its background, then the core's redraw.
  void PaintZoomWindow(Framlet& core) {
    m_zoomImage.PaintWindow(zoom, [&](GdiDc) { core.Form_Paint(); });
  }

  void CopyScreenToFrozenWindow() override {
    FakeFramletPlatform::CopyScreenToFrozenWindow();
    m_frozenImage.CopyScreen(frozen, screenPixels);
  }
  void ShowFrozenWindow() override {
    FakeFramletPlatform::ShowFrozenWindow();
    m_frozenImage.PaintWindow(frozen, nullptr);
  }
  // One pass over the zoom window's DC: the view from the frozen image, the badge cell from the sheet.
  void DrawZoomWindow(const std::function<void(ZoomViewCanvas&)>& draw) override {
    FrozenViewPass pass(zoom, m_frozenImage.Dc(frozen), m_badgeImage.Dc(badge), m_sheetImage.Dc(sheet));
    draw(pass);
  }

  const GdiWindow zoom, frozen, sheet, badge;

 private:
  // The pictures before the images that draw them, as frmFramlet holds them.
  UniqueBitmap m_palette, m_badges;
  PersistentImage m_zoomImage, m_sheetImage, m_badgeImage, m_frozenImage;
};

struct GdiRig {
  GdiFramletPlatform platform;
  RecordingSettings settings{platform.log};
  Framlet framlet{platform, settings, platform};

  explicit GdiRig(RecordingGdi& gdi) : platform(gdi) {
    platform.onUnloadAll = [this] {
      framlet.Form_Unload();
      framlet.frmMain_Unload();
    };
    platform.onResize = [this] { framlet.Form_Resize(); };
    platform.LoadWindows();
    framlet.Form_Load();
    framlet.frmMain_Load(77);
  }
};

TEST(FramletFreeze, EachTakeCopiesTheScreenIntoTheFrozenImageThroughTheSeamMadeAtTheFirst) {
  RecordingGdi gdi;
  GdiRig rig(gdi);
  gdi.log.clear();
  rig.framlet.TrayIconClick();  // take
  EXPECT_EQ(RecordingGdi::Renumbered(gdi.log),
            (Log{"GetDC screen -> dc1", "CreateCompatibleDC dc1 -> dc2", "CreateCompatibleBitmap dc1 1280x800 -> bmp3",
                 "SelectObject dc2 bmp3 -> stock bitmap", "BitBlt dc2 (0,0,1280,800) <- dc1 (0,0) SRCCOPY",
                 "ReleaseDC screen dc1", "BeginPaint frmScreen -> dc4", "BitBlt dc4 (0,0,10,10) <- dc2 (0,0) SRCCOPY",
                 "EndPaint frmScreen"}));
  rig.framlet.TrayIconClick();  // cancel
  gdi.log.clear();
  rig.framlet.TrayIconClick();  // take again: into the same image
  EXPECT_EQ(RecordingGdi::Renumbered(gdi.log),
            (Log{"GetDC screen -> dc1", "BitBlt dc2 (0,0,1280,800) <- dc1 (0,0) SRCCOPY", "ReleaseDC screen dc1",
                 "BeginPaint frmScreen -> dc3", "BitBlt dc3 (0,0,10,10) <- dc2 (0,0) SRCCOPY", "EndPaint frmScreen"}));
  gdi.log.clear();
  rig.framlet.frmScreen_MouseUp(9600, 6000);
  for (const std::string& line : gdi.log) EXPECT_EQ(line.find("screen"), std::string::npos) << "the view: " << line;
  EXPECT_TRUE(gdi.problems.empty()) << gdi.problems.front();
}

// Every view Framlet draws: a take, a pick, a repaint, zoom 1 to 6 with the badge, the badge timer, a pan
// and a resize, the removal, a second take cancelled, and the close.
void ViewSession(RecordingGdi& gdi) {
  GdiRig rig(gdi);
  Framlet& f = rig.framlet;
  f.TrayIconClick();
  f.frmScreen_MouseUp(9600, 6000);
  rig.platform.PaintZoomWindow(f);
  for (int i = 0; i < 3; ++i) f.Form_KeyDown(kKeySubtract, 0);
  for (int i = 0; i < 6; ++i) f.Form_KeyDown(kKeyAdd, 0);
  f.Timer1_Timer();
  f.Form_KeyDown(37, 1);  // Shift+Left
  rig.platform.MoveZoomWindow({0, 0, 2000, 2000});
  f.TrayIconClick();
  f.TrayIconClick();
  f.TrayIconClick();
  f.Close();
}

TEST(FramletFreeze, EveryObjectIsDeletedOnceAndEveryDcGivenBackOnEveryPathOfAViewSession) {
  testing::ExpectBalancedOnEveryPath(ViewSession);
}

}  // namespace
}  // namespace orv
