// Glimmet's decisions as events in, platform requests out: the watch window's tray, tracking, zoom, shape and close.
#pragma once
#include <cstdint>
#include <string>

#include "frame/core/HelpAccess.h"
#include "frame/core/InputCodes.h"
#include "frame/core/SettingsStore.h"
#include "frame/core/TrayTool.h"
#include "magnifier/core/GlimmetPlatform.h"
#include "magnifier/core/WatchState.h"

namespace orv {

class Glimmet : public TrayTool {
 public:
  Glimmet(GlimmetPlatform& platform, SettingsStore& settings, HelpPlatform& help);

  // frmWatchWindow. Form_Load returns false when a start-up check ended the program.
  bool Form_Load() { return TrayWindow_Load(); }
  void Form_Unload() { TrayWindow_Unload(); }
  // The window's size changed (WM_SIZE); the first display and the start-up move
  // raise the resize handling themselves, so an unchanged size is not handled twice.
  void SizeChanged();
  // The screen's resolution changed (WM_DISPLAYCHANGE): a projector plugged in or out.
  void DisplayChanged();
  void Timer1_Timer();
  void picScreen_MouseDown(int button);
  void picScreen_KeyDown(int keyCode);
  void Form_MouseDown();

  // frmMain's menu; Help, About and Close are the frame's.
  void mnuWatch_Click() { TrayIconClick(); }

  const WatchState& State() const { return m_state; }
  const std::string& WatchCaption() const;

 protected:
  bool BeforeTrayIcon() override;
  TrayPicture FirstPicture() override;
  void AfterTrayIcon() override;
  void MainAction() override;
  void OtherMessage(uint32_t msg, uint32_t wParam, uintptr_t lParam, int32_t& result) override;
  std::optional<SizeLimits> TrayWindowSizeLimits() override;
  void BeforeIconRemoval() override;
  void SaveSettings() override;

 private:
  void ReadScreenSize();
  void ShowGlimmetWindow();
  void Form_Resize();
  void BuildRoundShape();
  void PaintView();
  void SetWatchCaption(const char* caption);

  GlimmetPlatform& m_platform;
  WatchState m_state;
  SizePx m_lastClient{-1, -1};
  bool m_displayed = false;
};

}  // namespace orv
