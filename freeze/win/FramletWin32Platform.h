// Framlet's platform on Win32: the frame's requests, and the zoom and frozen windows' carried out on its
// windows.
#pragma once
#include <windows.h>

#include "frame/win/Win32TrayTool.h"
#include "freeze/core/FramletPlatform.h"
#include "freeze/win/frmFramlet.h"
#include "freeze/win/frmMain.h"
#include "freeze/win/frmScreen.h"

namespace orv {

// Carries the core's requests to the zoom and frozen windows by forwarding each to the window
// concerned. Positions and outer sizes travel in twips, while the client size and frame width are
// in pixels. The menu window goes only to the base class, which also gets the zoom window.
class FramletWin32Platform : public FramletPlatform, public Win32TrayToolPlatform {
 public:
  FramletWin32Platform(frmFramlet& zoom, frmMain& menuWindow, frmScreen& screen)
      : Win32TrayToolPlatform("Framlet", zoom, menuWindow), m_zoom(zoom), m_screen(screen) {}

  uint32_t IconHandle(FramletIcon icon) override;
  TwipsBox ZoomWindowTwips() override;
  void MoveZoomWindow(const TwipsBox& box) override;
  void MoveZoomWindowTo(const TwipsPoint& corner) override;
  void ShowZoomWindow() override { m_zoom.ShowActive(); }
  void HideZoomWindow() override { m_zoom.Hide(); }
  void SetTopmost() override;
  SizePx ZoomClientSize() override { return {m_zoom.ClientWidth(), m_zoom.ClientHeight()}; }
  // One width serves both axes: ZoomSourceOrigin adds it to x and y alike.
  int32_t SizingFrameWidth() override { return GetSystemMetrics(SM_CXFRAME); }
  void SetBadgeVisible(bool visible) override;
  void DrawZoomWindow(const std::function<void(ZoomViewCanvas&)>& draw) override;
  void StopTipTimer() override;
  void StartTipTimer(uint32_t intervalMs) override;

  void PlaceFrozenWindow() override { m_screen.Place(); }
  void CopyScreenToFrozenWindow() override { m_screen.CopyScreen(); }
  void ShowFrozenWindow() override { m_screen.ShowFrozen(); }
  void HideFrozenWindow() override { m_screen.Hide(); }
  void SetFrozenCursor(bool hourglass) override { m_screen.SetWaitCursor(hourglass); }

 private:
  // Held by reference, so both windows must outlive this object; FramletProgram declares them
  // before it, and members are destroyed in reverse order.
  frmFramlet& m_zoom;
  frmScreen& m_screen;
};

}  // namespace orv
