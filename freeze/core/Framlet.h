// Framlet's decisions as events in, platform requests out: the tray states, the freeze and pick, the
// zoom window's redraw, keys, clicks, resizing, badge timer and size limits, and the settings.
#pragma once
#include <cstdint>
#include <string>

#include "frame/core/HelpAccess.h"
#include "frame/core/SettingsStore.h"
#include "frame/core/TrayTool.h"
#include "freeze/core/FramletPlatform.h"
#include "freeze/core/ViewFlags.h"
#include "freeze/core/ZoomGeometry.h"

namespace orv {

inline constexpr uint32_t kTipUnitMs = 960;

class Framlet : public TrayTool {
 public:
  Framlet(FramletPlatform& platform, SettingsStore& settings, HelpPlatform& help);

  // frmFramlet, the zoom window and tray owner. Form_Load returns false when a check ended the program.
  bool Form_Load() { return TrayWindow_Load(); }
  void Form_Unload() { TrayWindow_Unload(); }
  void Form_KeyDown(int keyCode, int shift);
  void Form_MouseUp(int button);
  void Form_Paint();
  void Form_Resize();
  void Timer1_Timer();
  // The screen's resolution changed (WM_DISPLAYCHANGE): the clamping works on the new size.
  void DisplayChanged();
  // The redraw: X, Y the magnified point, W, H the outer size a move of ShowAtPoint or Resized gives.
  void DrawZoomView(int32_t x, int32_t y, int32_t w, int32_t h);
  void CaptureScreen();

  // frmScreen, the frozen window: Esc, and the pick at (x, y) screen twips with any button.
  void frmScreen_KeyDown(int keyCode);
  void frmScreen_MouseUp(int32_t xTwips, int32_t yTwips);
  void PlayShutter();

  // frmMain, the menu window: it owns help. Help, About and Close are the frame's.
  void frmMain_Load(uint32_t window) { MenuWindow_Load(window); }
  void frmMain_Unload() { MenuWindow_Unload(); }
  void mnuFramlet_Click() { TrayIconClick(); }

  const std::string& FramletCaption() const;
  const ViewFlags& Flags() const { return m_flags; }
  int16_t ViewSize() const { return m_viewSize; }
  int32_t ViewCenterX() const { return m_centerX; }
  int32_t ViewCenterY() const { return m_centerY; }

 protected:
  bool BeforeTrayIcon() override;
  TrayPicture FirstPicture() override;
  void AfterTrayIcon() override;
  void MainAction() override;
  std::optional<SizeLimits> TrayWindowSizeLimits() override;
  void SaveSettings() override;

 private:
  void LoadSettings();
  void Redraw();  // DrawZoomView at the point with the window's current outer size
  void DrawZoomTip(ZoomViewCanvas& canvas, int32_t zoom, bool alternate);
  void SetCaption(const char* caption);
  int32_t Tpx();
  int32_t Tpy();

  FramletPlatform& m_platform;
  ViewFlags m_flags;
  int16_t m_viewSize = 1440;
  int32_t m_centerX = 0, m_centerY = 0;
  SizePx m_screenTwips;  // read at start and at a display change: asking the system costs a round trip
};

}  // namespace orv
