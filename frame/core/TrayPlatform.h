// What the tray-tool frame asks of the platform; the shell implements it, tests record it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/core/TrayIconData.h"

namespace orv {

inline constexpr uint32_t kMbIconStop = 16, kMbIconInformation = 64;

class TrayPlatform {
 public:
  virtual ~TrayPlatform() = default;
  // SHAppBarMessage(ABM_GETTASKBARPOS, data): 1 when the Explorer taskbar is there.
  virtual uint32_t AppBarGetTaskbarPos(AppBarData& data) = 0;
  // Asked once at start: does another copy of this program run?
  virtual bool OtherCopyRunning() = 0;
  // The command line without the program's own path.
  virtual std::string CommandLineArgs() = 0;
  // A message box with an OK button; returns when dismissed.
  virtual void ShowMessage(uint32_t iconFlag, std::string_view title, std::string_view text) = 0;
  // Shell_NotifyIcon; the result is never looked at.
  virtual void NotifyIcon(uint32_t message, const TrayIconData& data) = 0;
  // Ends the program at once: no unload handler runs.
  virtual void EndProgram() = 0;
};

}  // namespace orv
