// The frame's half of every tray tool's platform on Win32: checks, tray icon, hook, pop-up, About box,
// the end, screen and pointer, files and sound. A tool's own platform adds its few requests beside it.
#pragma once
#include <windows.h>

#include <optional>
#include <string>

#include "frame/core/TrayTool.h"
#include "frame/core/TrayToolPlatform.h"
#include "frame/win/Handles.h"
#include "frame/win/MessageHook.h"
#include "frame/win/RegistrySettings.h"
#include "frame/win/SystemLibrary.h"
#include "frame/win/Win32Platform.h"
#include "frame/win/Window.h"

namespace orv {

class Win32TrayToolPlatform : public virtual TrayToolPlatform {
 public:
  // `programName` tells copies of one program apart ("Glimmet"); the windows are read when asked.
  Win32TrayToolPlatform(std::string programName, Window& trayWindow, Window& menuWindow)
      : m_programName(std::move(programName)), m_trayWindow(trayWindow), m_menuWindow(menuWindow) {}

  // Hands the hook's events to the core, and every close request (Alt+F4 on any of the tool's
  // windows) to its one close path.
  void Connect(TrayTool& core);

  RegistrySettings settings;
  Win32HelpPlatform helpPlatform;
  MessageHook Msghook1;

  uint32_t AppBarMessage(uint32_t message, AppBarData& data) override;
  CopyState OtherCopyRunning() override;  // the first call makes the copy's mutex and keeps it
  std::string CommandLineArgs() override;
  void ShowMessage(uint32_t flags, std::string_view title, std::string_view text) override;
  void EndProgram() override;
  uint32_t TrayWindowHandle() override { return HandleValue(m_trayWindow.Hwnd()); }
  void NotifyIcon(uint32_t message, const TrayIconData& data) override;
  void SetWatchedWindow(uint32_t window) override { Msghook1.WatchedWindow(HandleFrom<HWND>(window)); }
  void WatchMessage(uint32_t message) override { Msghook1.WatchedMessage(static_cast<uint16_t>(message), true); }
  uint32_t TaskbarCreatedMessage() override;
  void SetForeground(uint32_t window) override { SetForegroundWindow(HandleFrom<HWND>(window)); }
  const MenuItem* TrackPopupMenu(const MenuItem& popup, const MenuItem* defaultItem) override;
  void ShowAbout() override;
  void UnloadAllWindows() override;
  std::string ProgramFolder() override;
  std::string WindowsFolder() override;
  bool OrdinaryFileExists(std::string_view path) override;
  SizePx ScreenSizePixels() override;
  SizePx ScreenSizeTwips() override;
  TwipsPerPixel ScreenTwipsPerPixel() override;
  bool ReadCursorPos(PointPx& pos) override;
  void ReadMinMaxInfo(uintptr_t address, MinMaxInfo& info) override;
  void WriteMinMaxInfo(uintptr_t address, const MinMaxInfo& info) override;
  void SetMousePointer(MousePointer pointer) override;
  int32_t SndPlaySound(const std::optional<std::string>& name, uint32_t flags) override;

 private:
  std::string m_programName;
  Window& m_trayWindow;
  Window& m_menuWindow;
  UniqueKernelHandle m_copyMutex;
  bool m_asked = false;
  CopyState m_copyState = CopyState::NoOtherCopy;
  std::optional<SystemLibrary> m_sound;  // WINMM from the first sound on
};

}  // namespace orv
