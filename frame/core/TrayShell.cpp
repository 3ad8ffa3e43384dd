// Start-up checks, tray record operations and callback dispatch.
#include "frame/core/TrayShell.h"

#include <cctype>
#include <string>

namespace orv {

// Gates a tool's start, sorts its tray clicks and sends its icon record to the shell. Both
// start-up checks return true to go on; otherwise they ask the platform to end the program and
// return false, so the caller can stop even if EndProgram comes back. The icon calls refill one
// record in place, and each change sets uFlags anew to just the fields it touched.
bool ExplorerCheck(TrayPlatform& platform, std::string_view toolText) {
  AppBarData data;
  data.cbSize = 36;
  if (platform.AppBarGetTaskbarPos(data) == 1) return true;
  platform.ShowMessage(kMbIconStop, "Explorer not present", toolText);
  platform.EndProgram();
  return false;
}

bool IsNoMessageSwitch(std::string_view args, NoMsgRule rule) {
  // The length is tested first because size() - 5 would wrap for a shorter text and substr would
  // throw. "/x NoMsg" gives the tail "NoMsg", but a trailing blank makes it "oMsg " and neither
  // rule matches.
  const std::string_view tail = args.size() < 5 ? args : args.substr(args.size() - 5);
  if (rule == NoMsgRule::ExactCase) return tail == "NoMsg";
  std::string lower;
  // tolower is defined only for unsigned char values and EOF, so a negative char has to be cast
  // first.
  for (char c : tail) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == "nomsg";
}

bool SingleCopyCheck(TrayPlatform& platform, NoMsgRule rule, std::string_view title, std::string_view text) {
  if (!platform.OtherCopyRunning()) return true;
  if (!IsNoMessageSwitch(platform.CommandLineArgs(), rule)) platform.ShowMessage(kMbIconInformation, title, text);
  platform.EndProgram();
  return false;
}

TrayAction DispatchTrayCallback(uint32_t mouseMessage) {
  switch (mouseMessage) {
    case kWmLButtonUp:
      return TrayAction::MainAction;
    case kWmRButtonUp:
      return TrayAction::PopupMenu;
    default:  // moves, button downs, double clicks, other buttons
      return TrayAction::None;
  }
}

void TrayIcon::Add(uint32_t window, uint32_t icon, std::string_view tip) {
  m_data.cbSize = 88;
  m_data.hWnd = window;
  m_data.uID = 0;
  m_data.uFlags = kNifMessage | kNifIcon | kNifTip;
  m_data.uCallbackMessage = kTrayCallbackMessage;
  m_data.hIcon = icon;
  m_data.SetTip(tip);
  m_platform.NotifyIcon(kNimAdd, m_data);
}

void TrayIcon::Change(uint32_t icon, std::string_view tip) {
  m_data.hIcon = icon;
  m_data.SetTip(tip);
  m_data.uFlags = kNifIcon | kNifTip;
  m_platform.NotifyIcon(kNimModify, m_data);
}

void TrayIcon::ChangeIcon(uint32_t icon) {
  m_data.hIcon = icon;
  m_data.uFlags = kNifIcon;
  m_platform.NotifyIcon(kNimModify, m_data);
}

void TrayIcon::ChangeTip(std::string_view tip) {
  m_data.SetTip(tip);
  m_data.uFlags = kNifTip;
  m_platform.NotifyIcon(kNimModify, m_data);
}

void TrayIcon::Remove() { m_platform.NotifyIcon(kNimDelete, m_data); }

}  // namespace orv
