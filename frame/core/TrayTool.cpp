// The shared start-up, tray dispatch, pop-up, close and unload of a tray tool.
#include "frame/core/TrayTool.h"

#include "frame/core/CommandLine.h"
#include "frame/core/LetterCase.h"
#include "frame/core/NumberText.h"

namespace orv {
namespace {

// Carries a tray tool from its start-up checks to its end. TrayWindow_Load runs the checks, adds
// the icon and registers the messages to watch; Msghook1_Message then turns these into the main
// action, the pop-up, a restored icon or the tool's own handling. Close and TrayWindow_Unload can
// each come first, so four flags (loaded, unloaded, closing, released) keep the clean-up steps
// from running twice.
constexpr const char* kExplorerTitle = "Explorer not present";

}  // namespace

bool IsNoMessageSwitch(std::string_view args, NoMsgRule rule) {
  const std::string_view tail = LastFiveCharacters(args);
  return rule == NoMsgRule::ExactCase ? tail == "NoMsg" : ToLowerAscii(tail) == "nomsg";
}

TrayTool::TrayTool(TrayToolSpec spec, TrayToolPlatform& platform, SettingsStore& settings, HelpPlatform& help)
    : m_spec(std::move(spec)), m_platform(platform), m_settings(settings), m_help(help), m_tray(platform) {}

bool TrayTool::ExplorerCheck() {
  AppBarData data;
  data.cbSize = 36;
  if (m_platform.AppBarMessage(kAbmGetTaskbarPos, data) == 1) return true;
  m_platform.ShowMessage(kMbIconStop, kExplorerTitle, m_spec.explorerText);
  m_platform.EndProgram();
  return false;
}

bool TrayTool::SingleCopyCheck() {
  switch (m_platform.OtherCopyRunning()) {
    case CopyState::NoOtherCopy:
      return true;
    case CopyState::OtherCopy:
      // The switch silences only this message; the second copy still ends below.
      if (!IsNoMessageSwitch(m_platform.CommandLineArgs(), m_spec.noMsgRule)) {
        m_platform.ShowMessage(kMbIconInformation, m_spec.runningTitle, m_spec.runningText);
      }
      break;
    case CopyState::CannotTell:
      // Running on as if alone could start a second copy on the same settings and icon: say so and end.
      m_platform.ShowMessage(kMbIconStop, m_spec.section,
                             m_spec.section + " cannot tell whether another copy of it is running, and will close.");
      break;
  }
  m_platform.EndProgram();
  return false;
}

bool TrayTool::RunStartChecks() {
  switch (m_spec.checks) {
    case StartChecks::ExplorerThenCopy:
      // The && stops at the first failed check, so a user sees at most one of the two messages.
      return ExplorerCheck() && SingleCopyCheck();
    case StartChecks::CopyThenExplorer:
      return SingleCopyCheck() && ExplorerCheck();
    case StartChecks::ExplorerOnly:
      return ExplorerCheck();
  }
  // Reached only with a value outside the enum, which counts as a failed check.
  return false;
}

bool TrayTool::TrayWindow_Load() {
  if (!RunStartChecks()) return false;
  // Leaving here or above keeps m_loaded false, so a later TrayWindow_Unload does nothing: there
  // is no icon to remove and no settings are saved.
  if (!BeforeTrayIcon()) return false;
  const uint32_t window = m_platform.TrayWindowHandle();
  const TrayPicture first = FirstPicture();
  m_tray.Add(window, first.icon, first.tip);
  m_platform.SetWatchedWindow(window);
  m_platform.WatchMessage(kTrayCallbackMessage);
  for (uint32_t message : m_spec.furtherMessages) m_platform.WatchMessage(message);
  // A shell that starts after us, or starts again, has lost the icon: it says so with this broadcast.
  m_taskbarCreated = m_platform.TaskbarCreatedMessage();
  // Zero means there is no such broadcast. Msghook1_Message makes the same test, or message 0
  // would be taken for it.
  if (m_taskbarCreated != 0) m_platform.WatchMessage(m_taskbarCreated);
  // Set before AfterTrayIcon, so that Running() is already true there and an unload started from
  // that step does its full work.
  m_loaded = true;
  AfterTrayIcon();
  if (m_spec.helpOwner == HelpOwner::TrayWindow) {
    m_help.InitHelp(window, m_platform.ProgramFolder(), m_spec.helpFileName);
  }
  AfterHelp();
  return true;
}

void TrayTool::RunReleaseOnce() {
  if (m_released) return;
  // Set before the call, so a close that starts inside ReleaseResources does not enter it again.
  m_released = true;
  ReleaseResources();
}

void TrayTool::TrayWindow_Unload() {
  if (!m_loaded || m_unloaded) return;
  m_unloaded = true;
  // Does the release when the windows are unloaded without Close, as at the session's end; after
  // Close it has no effect.
  RunReleaseOnce();
  BeforeIconRemoval();
  m_tray.Remove();
  SaveSettings();
  // Overwrites the handle that WriteHwnd may have stored, which is no longer valid once the window
  // has gone.
  if (m_spec.writesHwnd) m_settings.WriteSetting(m_spec.section, "hWnd", "0");
  if (m_spec.helpOwner == HelpOwner::TrayWindow) m_help.HelpQuit();
}

void TrayTool::MenuWindow_Load(uint32_t menuWindow) {
  if (m_spec.helpOwner == HelpOwner::MenuWindow) {
    m_help.InitHelp(menuWindow, m_platform.ProgramFolder(), m_spec.helpFileName);
  }
}

void TrayTool::MenuWindow_Unload() {
  if (m_spec.helpOwner == HelpOwner::MenuWindow) m_help.HelpQuit();
}

void TrayTool::WriteHwnd() {
  m_settings.WriteSetting(m_spec.section, "hWnd", ToDecimalText(m_platform.TrayWindowHandle()));
}

void TrayTool::Msghook1_Message(uint32_t msg, uint32_t wParam, uintptr_t lParam, int32_t& result) {
  if (m_closing) return;
  if (msg == kTrayCallbackMessage) {
    switch (static_cast<uint32_t>(lParam)) {
      case kWmLButtonUp:
        MainAction();
        break;
      case kWmRButtonUp:
        OpenPopup();
        break;
      default:  // moves, button downs, double clicks, other buttons
        break;
    }
  } else if (m_taskbarCreated != 0 && msg == m_taskbarCreated) {
    m_tray.AddAgain();
  } else if (msg == kWmGetMinMaxInfo) {
    AnswerMinMaxInfo(lParam, result);
  } else {
    OtherMessage(msg, wParam, lParam, result);
  }
}

void TrayTool::AnswerMinMaxInfo(uintptr_t address, int32_t& result) {
  const std::optional<SizeLimits> limits = TrayWindowSizeLimits();
  if (!limits) return;
  MinMaxInfo local;
  m_platform.ReadMinMaxInfo(address, local);
  ApplySizeLimits(local, *limits);
  m_platform.WriteMinMaxInfo(address, local);
  result = 0;  // handled: the system applies what was written
}

void TrayTool::TrayIconClick() {
  int32_t result = 0;
  Msghook1_Message(kTrayCallbackMessage, 0, kWmLButtonUp, result);
}

void TrayTool::OpenPopup() {
  PreparePopup();
  // Windows closes a tray menu on a click elsewhere only if its owner window is in the foreground.
  m_platform.SetForeground(m_platform.TrayWindowHandle());
  // Looked up after PreparePopup, so the menu shown includes what that step changed.
  const MenuItem* popup = m_menu.Find(m_spec.popupName);
  if (!popup) return;
  RunClick(m_platform.TrackPopupMenu(*popup, m_menu.Find(m_spec.defaultItem)));
}

void TrayTool::AppendCommonItems(MenuItem& popup, std::string separator1, std::string separator2) {
  popup.items.push_back(MakeSeparator(std::move(separator1)));
  // The item's action holds a bare this, so the items must not outlive the tool. The call is
  // virtual, so a tool's own mnuHelp_Click runs.
  popup.items.push_back(MakeItem("mnuHelp", "Help", [this] { mnuHelp_Click(); }));
  popup.items.push_back(MakeItem("mnuAbout", "About", [this] { mnuAbout_Click(); }));
  popup.items.push_back(MakeSeparator(std::move(separator2)));
  popup.items.push_back(MakeItem("mnuExit", "Close", [this] { mnuExit_Click(); }));
}

void TrayTool::mnuHelp_Click() { m_help.HelpContext(m_spec.helpTopic); }
void TrayTool::mnuAbout_Click() { m_platform.ShowAbout(); }

void TrayTool::Close() {
  if (m_closing) return;
  m_closing = true;
  RunReleaseOnce();
  // Must come before EndProgram, which runs no unload handlers: the icon would stay and the
  // settings would be lost.
  m_platform.UnloadAllWindows();  // the tray window first: its unload removes the icon and saves
  m_platform.EndProgram();
}

}  // namespace orv
