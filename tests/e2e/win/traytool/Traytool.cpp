// A bare tray tool that proves the frame end to end: it starts hidden with its icon,
// toggles Idle/Active on a left click, opens its menu on a right click and saves on Close.
#include "frame/win/TrayTool.h"

#include <windows.h>

#include <string>

#include "frame/core/NumberText.h"
#include "frame/win/AboutBox.h"
#include "frame/win/Form.h"
#include "frame/win/Program.h"
#include "tests/e2e/win/traytool/TraytoolIds.h"

namespace orv {
namespace {

constexpr const char* kSection = "Traytool";
constexpr const char* kExplorerText = "Traytool needs the Explorer taskbar and ends now.";
constexpr const char* kCopyTitle = "Traytool already running";
constexpr const char* kCopyText = "A copy of Traytool is already running.";

class TrayWindow : public Form {
 public:
  TrayWindow() : m_services("Traytool") {}

  void TrayIconClick() {
    int32_t result = 0;
    Msghook1_Message(kTrayCallbackMessage, 0, kWmLButtonUp, result);
  }

 protected:
  WindowSpec Spec() override {
    WindowSpec spec;
    spec.className = "OrvTraytoolTray";
    spec.title = "Traytool";
    spec.style = WS_OVERLAPPEDWINDOW;
    spec.x = spec.y = 0;
    spec.width = spec.height = 100;
    return spec;
  }

  void Form_Load() override {
    if (!ExplorerCheck(m_services.platform, kExplorerText)) return;
    if (!SingleCopyCheck(m_services.platform, NoMsgRule::LowerCased, kCopyTitle, kCopyText)) return;
    m_idleIcon = LoadIconResource(kIdiIdle, 16);
    m_activeIcon = LoadIconResource(kIdiActive, 16);
    m_services.trayIcon.Add(HandleValue(Hwnd()), HandleValue(m_idleIcon), "Traytool - Idle");
    m_services.Msghook1.Message = [this](uint32_t msg, uint32_t wParam, int32_t lParam, int32_t& result) {
      Msghook1_Message(msg, wParam, lParam, result);
    };
    m_services.HookTrayWindow(Hwnd(), {});
    m_clicks = WholeOr(m_services.settings.ReadSetting(kSection, "Clicks", 0), 0);
    m_services.settings.WriteSetting(kSection, "hWnd", ToDecimalText(HandleValue(Hwnd())));
    m_services.InitHelp(Hwnd());
    BuildMenu();
  }

  void Form_Unload() override {
    m_services.trayIcon.Remove();
    m_services.settings.WriteSetting(kSection, "Clicks", ToDecimalText(m_clicks));
    m_services.settings.WriteSetting(kSection, "hWnd", "0");
    m_services.help.HelpQuit();
  }

 private:
  void Msghook1_Message(uint32_t msg, uint32_t, int32_t lParam, int32_t&) {
    if (msg != kTrayCallbackMessage) return;
    switch (DispatchTrayCallback(static_cast<uint32_t>(lParam))) {
      case TrayAction::MainAction:
        MainAction();
        break;
      case TrayAction::PopupMenu:
        TrayToolServices::OpenTrayMenu(Hwnd(), m_menu, *m_menu.Find("mnuPopup"), m_menu.Find("mnuToggle"));
        break;
      case TrayAction::None:
        break;
    }
  }

  void MainAction() {
    MenuItem& toggle = *m_menu.Find("mnuToggle");
    ++m_clicks;
    if (toggle.caption == "Activate") {
      m_services.trayIcon.Change(HandleValue(m_activeIcon), "Traytool - Active");
      toggle.caption = "Deactivate";
    } else {
      m_services.trayIcon.Change(HandleValue(m_idleIcon), "Traytool - Idle");
      toggle.caption = "Activate";
    }
  }

  void BuildMenu() {
    MenuItem popup = MakeItem("mnuPopup", "Popup");
    popup.items.push_back(MakeItem("mnuToggle", "Activate", [this] { TrayIconClick(); }));
    popup.items.push_back(MakeSeparator("mnuSep1"));
    popup.items.push_back(MakeItem("mnuHelp", "Help", [this] { m_services.help.HelpDefaultTopic(); }));
    popup.items.push_back(MakeItem("mnuAbout", "About", [this] { ShowAboutBox(Window::Instance(), Hwnd()); }));
    popup.items.push_back(MakeSeparator("mnuSep3"));
    popup.items.push_back(MakeItem("mnuExit", "Close", [this] { mnuExit_Click(); }));
    m_menu.Add(std::move(popup));
  }

  void mnuExit_Click() {
    Unload();
    Program::EndProgram();
  }

  TrayToolServices m_services;
  MenuModel m_menu;
  HICON m_idleIcon = nullptr;
  HICON m_activeIcon = nullptr;
  int32_t m_clicks = 0;
};

class TraytoolProgram : public Program {
 public:
  int Main() {
    m_tray.Load();
    return Run();
  }

 private:
  TrayWindow m_tray;
};

}  // namespace
}  // namespace orv

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  orv::TraytoolProgram program;
  return program.Main();
}
