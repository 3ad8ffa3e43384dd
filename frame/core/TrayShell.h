// The start-up checks, the tray icon and the tray callback dispatch that every tray tool shares.
#pragma once
#include <cstdint>
#include <string_view>

#include "frame/core/TrayIconData.h"
#include "frame/core/TrayPlatform.h"

namespace orv {

inline constexpr uint32_t kWmMouseMove = 0x200, kWmLButtonDown = 0x201, kWmLButtonUp = 0x202, kWmRButtonDown = 0x204,
                          kWmRButtonUp = 0x205;
inline constexpr uint32_t kWmGetMinMaxInfo = 0x24, kWmSysColorChange = 0x15;

// Shows "Explorer not present" and ends the program unless the taskbar answers 1.
// Returns whether the check passed.
bool ExplorerCheck(TrayPlatform& platform, std::string_view toolText);

// How a tool compares the last five characters of its command line with the switch.
enum class NoMsgRule {
  LowerCased,  // turned to lower case, compared with "nomsg" (Glimmet, Framlet)
  ExactCase,   // compared unchanged with "NoMsg" (Scrivelle)
};
bool IsNoMessageSwitch(std::string_view args, NoMsgRule rule);

// When another copy runs: its message (unless the switch says no), then the end.
// Returns whether the check passed.
bool SingleCopyCheck(TrayPlatform& platform, NoMsgRule rule, std::string_view title, std::string_view text);

// What the tray callback's mouse message asks for.
enum class TrayAction { None, MainAction, PopupMenu };
TrayAction DispatchTrayCallback(uint32_t mouseMessage);

// The tool's one tray record, changed in place for the life of the program.
class TrayIcon {
 public:
  explicit TrayIcon(TrayPlatform& platform) : m_platform(platform) {}
  void Add(uint32_t window, uint32_t icon, std::string_view tip);
  void Change(uint32_t icon, std::string_view tip);  // icon and tip together (flags 6)
  void ChangeIcon(uint32_t icon);                    // icon alone (flags 2)
  void ChangeTip(std::string_view tip);              // tip alone (flags 4)
  void Remove();
  const TrayIconData& Data() const { return m_data; }

 private:
  TrayPlatform& m_platform;
  TrayIconData m_data;
};

}  // namespace orv
