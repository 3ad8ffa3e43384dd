// Filling the tray record for each Shell_NotifyIcon call.
#include "frame/core/TrayIcon.h"

namespace orv {

// Keeps one tray record up to date and sends it to the shell, with uFlags naming the fields that
// count in each add or change. Add sets m_added before it calls AddAgain, which does nothing
// without it and can later restore a lost icon from the same record.
void TrayIcon::Add(uint32_t window, uint32_t icon, std::string_view tip) {
  m_data.cbSize = 88;
  m_data.hWnd = window;
  m_data.uID = 0;
  m_data.uCallbackMessage = kTrayCallbackMessage;
  m_data.hIcon = icon;
  m_data.SetTip(tip);
  m_added = true;
  AddAgain();
}

void TrayIcon::AddAgain() {
  if (!m_added) return;
  m_data.uFlags = kNifMessage | kNifIcon | kNifTip;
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

void TrayIcon::Remove() {
  m_platform.NotifyIcon(kNimDelete, m_data);
  // AddAgain does nothing from here until the next Add.
  m_added = false;
}

}  // namespace orv
