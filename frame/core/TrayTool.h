// The tray-tool core that the four tray tools share: the start-up checks in the tool's order, the tray
// icon and its hook, the callback dispatch, the pop-up menu with its common items, help, the one close
// path and the tray window's unload. A tool derives from it and adds only its own events and requests.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/core/HelpAccess.h"
#include "frame/core/MenuModel.h"
#include "frame/core/MinMaxInfo.h"
#include "frame/core/SettingsStore.h"
#include "frame/core/TrayIcon.h"
#include "frame/core/TrayToolPlatform.h"

namespace orv {

inline constexpr uint32_t kWmLButtonUp = 0x202, kWmRButtonUp = 0x205;
inline constexpr uint32_t kWmGetMinMaxInfo = 0x24, kWmSysColorChange = 0x15;

// Which start-up checks run, in which order.
enum class StartChecks {
  ExplorerThenCopy,  // Glimmet, Scrivelle
  CopyThenExplorer,  // Framlet
  ExplorerOnly,      // Tonalo numbers its copies instead
};

// How a tool compares the last five characters of its command line with the switch.
enum class NoMsgRule {
  LowerCased,  // turned to lower case, compared with "nomsg" (Glimmet, Framlet)
  ExactCase,   // compared unchanged with "NoMsg" (Scrivelle)
};
bool IsNoMessageSwitch(std::string_view args, NoMsgRule rule);

// Which window sets up help and closes it again.
enum class HelpOwner { TrayWindow, MenuWindow };

// What differs between the tools within the frame.
struct TrayToolSpec {
  std::string section;  // settings section and program name, e.g. "Glimmet"
  StartChecks checks = StartChecks::ExplorerThenCopy;
  NoMsgRule noMsgRule = NoMsgRule::LowerCased;
  std::string explorerText;
  std::string runningTitle, runningText;  // the second copy's message
  std::vector<uint32_t> furtherMessages;  // reported by the hook after the tray callback, in order
  bool writesHwnd = true;                 // the key "hWnd"
  HelpOwner helpOwner = HelpOwner::TrayWindow;
  uint32_t helpTopic = 0;
  std::string helpFileName = kHelpFileName;
  std::string popupName;    // "mnuPopUp" or "mnuPopup"
  std::string defaultItem;  // the main action's item, e.g. "mnuWatch"
};

// What the tray shows: an icon handle and its tip.
struct TrayPicture {
  uint32_t icon = 0;
  std::string tip;
};

class TrayTool {
 public:
  TrayTool(TrayToolSpec spec, TrayToolPlatform& platform, SettingsStore& settings, HelpPlatform& help);
  TrayTool(const TrayTool&) = delete;
  TrayTool& operator=(const TrayTool&) = delete;
  virtual ~TrayTool() = default;

  // The tray window's Form_Load: the checks in the tool's order, BeforeTrayIcon, the icon and the
  // hook, AfterTrayIcon, help (when the tray window owns it), AfterHelp. False: the program ended.
  bool TrayWindow_Load();
  // The tray window's Form_Unload, once however it comes (Close, or the platform unloading the
  // windows at the session's end): BeforeIconRemoval, the icon removed, SaveSettings, "hWnd" = "0",
  // help closed (when the tray window owns it).
  void TrayWindow_Unload();
  // The menu window's load and unload, where that window owns help.
  void MenuWindow_Load(uint32_t menuWindow);
  void MenuWindow_Unload();

  // The hook's event: the tray callback, the shell's taskbar-created broadcast and WM_GETMINMAXINFO
  // (lParam the record's address) here, every other watched message to OtherMessage.
  void Msghook1_Message(uint32_t msg, uint32_t wParam, uintptr_t lParam, int32_t& result);
  // Exactly what a left click on the icon does.
  void TrayIconClick();

  // The common menu items.
  virtual void mnuHelp_Click();
  void mnuAbout_Click();
  void mnuExit_Click() { Close(); }

  // The one close path: the Close item, a close request (Alt+F4) on any of the tool's windows, or a
  // reason of the tool's own. ReleaseResources, every window unloaded in load order, the end. Once.
  void Close();
  bool Closing() const { return m_closing; }

  MenuModel& Menu() { return m_menu; }
  const MenuModel& Menu() const { return m_menu; }
  const TrayIconData& TrayRecord() const { return m_tray.Data(); }
  const TrayToolSpec& Spec() const { return m_spec; }

 protected:
  // The tool's steps, in the order TrayWindow_Load and the unload run them.
  virtual bool BeforeTrayIcon() { return true; }  // false: the tool ended the program
  virtual TrayPicture FirstPicture() = 0;
  virtual void AfterTrayIcon() {}
  virtual void AfterHelp() {}
  virtual void MainAction() = 0;
  virtual void PreparePopup() {}
  // The tray window's outer size limits, asked at each WM_GETMINMAXINFO; none leaves the record alone.
  virtual std::optional<SizeLimits> TrayWindowSizeLimits() { return std::nullopt; }
  virtual void OtherMessage(uint32_t /*msg*/, uint32_t /*wParam*/, uintptr_t /*lParam*/, int32_t& /*result*/) {}
  virtual void ReleaseResources() {}  // first thing of the close, however it starts (Scrivelle's bitmaps)
  virtual void BeforeIconRemoval() {}
  virtual void SaveSettings() {}

  // The tray's items after the tool's own: separator, Help, About, separator, Close.
  void AppendCommonItems(MenuItem& popup, std::string separator1, std::string separator2);
  // The pop-up: PreparePopup, the tray window to the foreground, the menu; the chosen item's Click runs.
  void OpenPopup();
  void WriteHwnd();
  void ChangeTray(const TrayPicture& picture) { m_tray.Change(picture.icon, picture.tip); }

  SettingsStore& Settings() { return m_settings; }
  HelpAccess& Help() { return m_help; }
  TrayIcon& Tray() { return m_tray; }
  // Between the end of the start-up checks and the tray window's unload.
  bool Running() const { return m_loaded && !m_unloaded; }

 private:
  bool RunStartChecks();
  bool ExplorerCheck();
  bool SingleCopyCheck();
  void AnswerMinMaxInfo(uintptr_t address, int32_t& result);
  void RunReleaseOnce();

  TrayToolSpec m_spec;
  TrayToolPlatform& m_platform;
  SettingsStore& m_settings;
  HelpAccess m_help;
  TrayIcon m_tray;
  MenuModel m_menu;
  uint32_t m_taskbarCreated = 0;
  bool m_loaded = false;
  bool m_unloaded = false;
  bool m_closing = false;
  bool m_released = false;
};

}  // namespace orv
