// Glimmet's platform on Win32: the frame's requests, and the watch window's carried out on its windows.
#pragma once
#include <windows.h>

#include "frame/win/Win32TrayTool.h"
#include "magnifier/core/GlimmetPlatform.h"
#include "magnifier/core/ViewPainter.h"
#include "magnifier/win/frmMain.h"
#include "magnifier/win/frmScreen.h"
#include "magnifier/win/frmWatchWindow.h"

namespace orv {

class GlimmetWin32Platform : public GlimmetPlatform, public Win32TrayToolPlatform {
 public:
  GlimmetWin32Platform(frmWatchWindow& watch, frmMain& menuHost, frmScreen& screen)
      : Win32TrayToolPlatform("Glimmet", watch, menuHost), m_watch(watch), m_main(menuHost), m_screen(screen) {}

  uint32_t IconHandle(GlimmetIcon icon) override;
  std::vector<RectPx> MonitorRects() override;
  TwipsBox WatchWindowTwips() override;
  void MoveWatchWindow(const TwipsBox& box) override;
  void ShowWatchWindow() override;
  void HideWatchWindow() override;
  void SetTopmost() override;
  void SetRingColor() override;
  SizePx ClientSize() override;
  SizePx SizingFrame() override;
  void PlacePicture(const RectPx& picture) override;
  void SetPictureRegion(const EllipseBox& box) override;
  void SetWindowRegion(const EllipseBox& box) override;
  void PaintView(const ViewPlan& plan) override;
  void ScreenChanged() override { m_painter.ReleaseScreen(); }
  void SetTimerEnabled(bool enabled) override;
  void ShowLocationScreen() override;
  void DragWatchWindow() override;

 private:
  frmWatchWindow& m_watch;
  frmMain& m_main;
  frmScreen& m_screen;
  ViewPainter m_painter;
};

}  // namespace orv
