// Glimmet's decisions as events in, platform requests out: the watch window's tray, tracking, zoom, shape and close.
#pragma once
#include <cstdint>
#include <string>

#include "frame/core/HelpAccess.h"
#include "frame/core/SettingsStore.h"
#include "frame/core/TrayShell.h"
#include "magnifier/core/GlimmetPlatform.h"
#include "magnifier/core/SizeLimits.h"
#include "magnifier/core/WatchState.h"

namespace orv {

inline constexpr int kKeyEscape = 27;

class Glimmet {
 public:
  Glimmet(GlimmetPlatform& platform, SettingsStore& settings, HelpPlatform& help);
  Glimmet(const Glimmet&) = delete;
  Glimmet& operator=(const Glimmet&) = delete;

  // frmWatchWindow. Form_Load returns false when a start-up check ended the program.
  bool Form_Load();
  void Form_Unload();
  // The window's size changed (WM_SIZE); the first display and the start-up move
  // raise the resize handling themselves, so an unchanged size is not handled twice.
  void SizeChanged();
  // The hook's event; for WM_GETMINMAXINFO, lParam is the record's address.
  void Msghook1_Message(uint32_t msg, uint32_t wParam, uintptr_t lParam, int32_t& result);
  void TrayIconClick();
  void Timer1_Timer();
  void picScreen_MouseDown(int button);
  void picScreen_KeyDown(int keyCode);
  void Form_MouseDown();

  // frmMain's menu.
  void mnuWatch_Click() { TrayIconClick(); }
  void mnuHelp_Click();
  void mnuAbout_Click();
  void mnuExit_Click();

  const WatchState& State() const { return m_state; }
  const std::string& WatchCaption() const { return m_watchCaption; }
  const TrayIconData& TrayRecord() const { return m_tray.Data(); }

 private:
  void ShowGlimmetWindow();
  void Form_Resize();
  void BuildRoundShape();
  void PaintView();
  void MainAction();
  void SetWatchCaption(const char* caption);

  GlimmetPlatform& m_platform;
  SettingsStore& m_settings;
  HelpAccess m_help;
  TrayIcon m_tray;
  WatchState m_state;
  std::string m_watchCaption = "Watch";
  SizePx m_lastClient{-1, -1};
  bool m_loaded = false;
  bool m_unloaded = false;
  bool m_displayed = false;
};

}  // namespace orv
