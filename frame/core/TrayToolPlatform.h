// What every tray tool asks of the platform; the shell implements it once, the tests record it once.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "frame/core/Geometry.h"
#include "frame/core/MenuModel.h"
#include "frame/core/MinMaxInfo.h"
#include "frame/core/TrayIconData.h"

namespace orv {

inline constexpr uint32_t kMbIconStop = 16, kMbIconInformation = 64, kMbSystemModal = 0x1000;
inline constexpr uint32_t kAbmGetState = 4, kAbmGetTaskbarPos = 5;
inline constexpr uint32_t kAbsAutoHide = 1;

// sndPlaySoundA's flags.
inline constexpr uint32_t kSndSync = 0x0, kSndAsync = 0x1, kSndNoDefault = 0x2, kSndLoop = 0x8, kSndNoStop = 0x10;

enum class MousePointer { Default, Hourglass };

// Whether another copy of this program runs, asked once at start. CannotTell: the
// system refused the question (the copy's named object could not be made).
enum class CopyState { NoOtherCopy, OtherCopy, CannotTell };

class TrayToolPlatform {
 public:
  virtual ~TrayToolPlatform() = default;

  // Start-up checks.
  // SHAppBarMessage with ABM_GETTASKBARPOS or ABM_GETSTATE.
  virtual uint32_t AppBarMessage(uint32_t message, AppBarData& data) = 0;
  virtual CopyState OtherCopyRunning() = 0;
  // The command line without the program's own path.
  virtual std::string CommandLineArgs() = 0;
  // A message box with an OK button and these flags (icon, system-modal); returns when dismissed.
  virtual void ShowMessage(uint32_t flags, std::string_view title, std::string_view text) = 0;
  // Ends the program at once: no unload handler runs.
  virtual void EndProgram() = 0;

  // The tray window, its icon and its hook.
  virtual uint32_t TrayWindowHandle() = 0;
  // Shell_NotifyIcon; the result is never looked at.
  virtual void NotifyIcon(uint32_t message, const TrayIconData& data) = 0;
  virtual void SetWatchedWindow(uint32_t window) = 0;
  virtual void WatchMessage(uint32_t message) = 0;
  // The message the shell broadcasts when its taskbar is (re)created; 0 when there is none.
  virtual uint32_t TaskbarCreatedMessage() = 0;
  virtual void SetForeground(uint32_t window) = 0;
  // Opens `popup`'s items over the tray window at the pointer (left-aligned, TPM_RIGHTBUTTON),
  // `defaultItem` in bold; returns the chosen item, or nullptr when none was chosen.
  virtual const MenuItem* TrackPopupMenu(const MenuItem& popup, const MenuItem* defaultItem) = 0;
  virtual void ShowAbout() = 0;
  // Unloads every loaded window in the order they were loaded; each unload handler runs.
  virtual void UnloadAllWindows() = 0;

  // Environment.
  virtual std::string ProgramFolder() = 0;
  virtual std::string WindowsFolder() = 0;  // empty when the system does not say
  // An ordinary file: it exists and is neither a folder nor hidden nor a system file.
  virtual bool OrdinaryFileExists(std::string_view path) = 0;
  virtual SizePx ScreenSizePixels() = 0;
  virtual SizePx ScreenSizeTwips() = 0;
  virtual TwipsPerPixel ScreenTwipsPerPixel() = 0;
  virtual bool ReadCursorPos(PointPx& pos) = 0;  // false: the read failed
  // The plain copy of the system's MINMAXINFO behind a message's lParam, in and out.
  virtual void ReadMinMaxInfo(uintptr_t address, MinMaxInfo& info) = 0;
  virtual void WriteMinMaxInfo(uintptr_t address, const MinMaxInfo& info) = 0;
  // The mouse pointer over all the program's windows.
  virtual void SetMousePointer(MousePointer pointer) = 0;
  // sndPlaySoundA(name, flags); no name passes NULL (stops what plays). Returns its result.
  virtual int32_t SndPlaySound(const std::optional<std::string>& name, uint32_t flags) = 0;
};

}  // namespace orv
