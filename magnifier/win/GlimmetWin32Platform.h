// Glimmet's platform on Win32: the core's requests carried out on the watch window, the menu host and the system.
#pragma once
#include <windows.h>

#include "frame/win/TrayTool.h"
#include "magnifier/core/GlimmetPlatform.h"
#include "magnifier/win/frmMain.h"
#include "magnifier/win/frmScreen.h"
#include "magnifier/win/frmWatchWindow.h"

namespace orv {

class GlimmetWin32Platform : public GlimmetPlatform {
 public:
  GlimmetWin32Platform(TrayToolServices& services, frmWatchWindow& watch, frmMain& menuHost, frmScreen& screen)
      : m_services(services), m_watch(watch), m_main(menuHost), m_screen(screen) {}

  // TrayPlatform: the frame's.
  uint32_t AppBarGetTaskbarPos(AppBarData& data) override { return m_services.platform.AppBarGetTaskbarPos(data); }
  bool OtherCopyRunning() override { return m_services.platform.OtherCopyRunning(); }
  std::string CommandLineArgs() override { return m_services.platform.CommandLineArgs(); }
  void ShowMessage(uint32_t icon, std::string_view title, std::string_view text) override {
    m_services.platform.ShowMessage(icon, title, text);
  }
  void NotifyIcon(uint32_t message, const TrayIconData& data) override {
    m_services.platform.NotifyIcon(message, data);
  }
  void EndProgram() override { m_services.platform.EndProgram(); }

  uint32_t WatchWindowHandle() override;
  void KeepHidden() override;
  SizePx ScreenSizeTwips() override;
  TwipsPerPixel ScreenTwipsPerPixel() override;
  uint32_t IconHandle(GlimmetIcon icon) override;
  void SetWatchedWindow(uint32_t window) override;
  void WatchMessage(uint32_t message) override;
  std::string ProgramFolder() override;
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
  bool ReadCursorPos(PointPx& pos) override;
  void PaintView(const ViewPlan& plan) override;
  void SetTimerEnabled(bool enabled) override;
  void ReadMinMaxInfo(uintptr_t address, MinMaxInfo& info) override;
  void WriteMinMaxInfo(uintptr_t address, const MinMaxInfo& info) override;
  void ShowLocationScreen() override;
  void DragWatchWindow() override;
  void SetWatchCaption(std::string_view caption) override;
  void SetForeground() override;
  void OpenPopupMenu() override;
  void ShowAbout() override;
  void UnloadWatchWindow() override;
  void UnloadMenuHost() override;

 private:
  TrayToolServices& m_services;
  frmWatchWindow& m_watch;
  frmMain& m_main;
  frmScreen& m_screen;
};

}  // namespace orv
