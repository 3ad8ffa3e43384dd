// The Win32 side of the frame's platform interfaces: tray, start-up checks, help.
#pragma once
#include <windows.h>

#include <string>

#include "frame/core/HelpAccess.h"
#include "frame/core/TrayPlatform.h"
#include "frame/win/Handles.h"

namespace orv {

inline uint32_t HandleValue(const void* handle) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(handle)); }
template <typename H>
H HandleFrom(uint32_t value) {
  return reinterpret_cast<H>(static_cast<uintptr_t>(value));
}

class Win32TrayPlatform : public TrayPlatform {
 public:
  // The name that tells copies of one program apart, e.g. "Glimmet".
  explicit Win32TrayPlatform(std::string programName) : m_programName(std::move(programName)) {}

  uint32_t AppBarGetTaskbarPos(AppBarData& data) override;
  bool OtherCopyRunning() override;  // the first call creates the copy's mutex and keeps it
  std::string CommandLineArgs() override;
  void ShowMessage(uint32_t iconFlag, std::string_view title, std::string_view text) override;
  void NotifyIcon(uint32_t message, const TrayIconData& data) override;
  void EndProgram() override;

 private:
  std::string m_programName;
  UniqueKernelHandle m_copyMutex;
  bool m_asked = false;
  bool m_otherCopy = false;
};

class Win32HelpPlatform : public HelpPlatform {
 public:
  void CallWinHelp(const HelpRequest& request) override;
};

// Topmost and shown, without moving, sizing or activating.
void SetTopmost(HWND window);

}  // namespace orv
