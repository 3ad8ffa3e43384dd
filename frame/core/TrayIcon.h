// The tool's one tray record, changed in place for the life of the program, and its Shell_NotifyIcon calls.
#pragma once
#include <cstdint>
#include <string_view>

#include "frame/core/TrayIconData.h"
#include "frame/core/TrayToolPlatform.h"

namespace orv {

class TrayIcon {
 public:
  explicit TrayIcon(TrayToolPlatform& platform) : m_platform(platform) {}
  void Add(uint32_t window, uint32_t icon, std::string_view tip);
  // The icon as it stands now, added again to a shell that lost it (flags 7).
  void AddAgain();
  void Change(uint32_t icon, std::string_view tip);  // icon and tip together (flags 6)
  void ChangeIcon(uint32_t icon);                    // icon alone (flags 2)
  void ChangeTip(std::string_view tip);              // tip alone (flags 4)
  void Remove();
  const TrayIconData& Data() const { return m_data; }

 private:
  TrayToolPlatform& m_platform;
  TrayIconData m_data;
  bool m_added = false;
};

}  // namespace orv
