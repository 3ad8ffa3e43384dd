#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FakeGlimmetPlatform.h"
#include "frame/core/GdiHandles.h"
#include "frame/core/WindowRegion.h"
#include "magnifier/core/Glimmet.h"
#include "magnifier/core/ViewPainter.h"
#include "support/RecordingGdi.h"

namespace orv {
namespace {

using testing::FakeGlimmetPlatform;
using testing::RecordingGdi;
using testing::RecordingSettings;

// Glimmet's fake platform whose paints and regions go through the real painter and region helper into
// the recording GDI, with the windows and the corner picture's persistent image the program has.
class GdiGlimmetPlatform : public FakeGlimmetPlatform {
 public:
  explicit GdiGlimmetPlatform(RecordingGdi& gdi)
      : m_gdi(gdi), m_watch(gdi.Window("watch")), m_view(gdi.Window("view")), m_menuHost(gdi.Window("menu host")) {
    ScopedGetDc dc(m_menuHost);
    m_corner.Create(dc.get(), 61, 49);
  }
  void SetPictureRegion(const EllipseBox& box) override {
    FakeGlimmetPlatform::SetPictureRegion(box);
    SetEllipticRegion(m_view, box);
  }
  void SetWindowRegion(const EllipseBox& box) override {
    FakeGlimmetPlatform::SetWindowRegion(box);
    SetEllipticRegion(m_watch, box);
  }
  void PaintView(const ViewPlan& plan) override {
    FakeGlimmetPlatform::PaintView(plan);
    m_painter.Paint(m_view, m_corner.Dc(), plan);
  }
  void HideWatchWindow() override {
    FakeGlimmetPlatform::HideWatchWindow();
    m_painter.ReleaseScreen();
  }
  void ScreenChanged() override {
    FakeGlimmetPlatform::ScreenChanged();
    m_painter.ReleaseScreen();
  }
  // The program's end: the persistent image goes with its picture box, the regions with their windows.
  void DestroyWindows() {
    m_painter.ReleaseScreen();
    m_corner.Reset();
    m_gdi.DestroyWindow(m_view);
    m_gdi.DestroyWindow(m_watch);
    m_gdi.DestroyWindow(m_menuHost);
  }

 private:
  RecordingGdi& m_gdi;
  GdiWindow m_watch, m_view, m_menuHost;
  MemoryCanvas m_corner;
  ViewPainter m_painter;
};

size_t CountStarting(const std::vector<std::string>& log, const std::string& prefix) {
  return static_cast<size_t>(
      std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
}

TEST(GlimmetGdiSession, EveryObjectMadeIsDeletedOnceAndEveryDcGivenBack) {
  RecordingGdi gdi;
  GdiGlimmetPlatform platform(gdi);
  RecordingSettings settings{platform.log};
  Glimmet glimmet{platform, settings, platform};
  platform.onUnloadAll = [&] { glimmet.Form_Unload(); };

  ASSERT_TRUE(glimmet.Form_Load());
  glimmet.TrayIconClick();  // watch
  const PointPx walk[] = {{640, 400}, {700, 420}, {3, 2}, {1279, 799}, {1279, 300}, {640, 0}, {-5, 400}};
  for (const PointPx& p : walk) {
    platform.cursor = p;
    glimmet.Timer1_Timer();
  }
  glimmet.picScreen_MouseDown(1);  // zoom in, at the bottom-left edge
  glimmet.picScreen_MouseDown(2);  // and out
  platform.client = {180, 160};    // sized by the user
  glimmet.SizeChanged();
  gdi.failSetWindowRgn = true;  // one shape the system refuses
  platform.client = {120, 120};
  glimmet.SizeChanged();
  gdi.failSetWindowRgn = false;
  gdi.failGetDc = {"view"};  // one paint whose view DC fails after the screen's was taken
  platform.cursor = {900, 500};
  glimmet.Timer1_Timer();
  gdi.failGetDc.clear();
  platform.screenPixels = {1024, 768};  // a projector plugged in
  glimmet.DisplayChanged();
  gdi.failCreateDisplayDc = true;  // a paint that has to take the screen's DC itself
  platform.cursor = {500, 500};
  glimmet.Timer1_Timer();
  gdi.failCreateDisplayDc = false;
  glimmet.TrayIconClick();  // sleep
  glimmet.TrayIconClick();  // watch again
  platform.cursor = {1279, 799};
  glimmet.Timer1_Timer();
  glimmet.mnuExit_Click();
  ASSERT_TRUE(platform.ended);
  platform.DestroyWindows();

  EXPECT_TRUE(gdi.problems.empty()) << gdi.problems.front();
  EXPECT_EQ(gdi.Held(), std::vector<std::string>{});
  const auto counts = gdi.DeleteCounts();
  for (const auto& [object, deletes] : counts) EXPECT_EQ(deletes, 1) << object;
  // The session did what it says: regions replaced and refused, paints at the edges and in the middle.
  EXPECT_GE(CountStarting(gdi.log, "CreateEllipticRgn"), 8u);
  EXPECT_EQ(CountStarting(gdi.log, "SetWindowRgn") - CountStarting(gdi.log, "deleted rgn"), 2u);
  EXPECT_GE(CountStarting(gdi.log, "StretchBlt"), 5u);
  EXPECT_GE(CountStarting(gdi.log, "PatBlt"), 3u);
  EXPECT_GE(CountStarting(gdi.log, "BitBlt"), 1u);
  EXPECT_EQ(CountStarting(gdi.log, "GetDC"), CountStarting(gdi.log, "ReleaseDC") + 1);  // the view's that failed
  EXPECT_EQ(CountStarting(gdi.log, "CreateDisplayDC -> display"), 3u);  // watching, after the change, watching again
}

}  // namespace
}  // namespace orv
