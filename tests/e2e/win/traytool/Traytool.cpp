// A bare tray tool that proves the frame end to end: it starts hidden with its icon,
// toggles Idle/Active on a left click, opens its menu on a right click and saves on Close.
#include "frame/core/TrayTool.h"

#include <windows.h>

#include <string>

#include "frame/core/NumberText.h"
#include "frame/win/Form.h"
#include "frame/win/Program.h"
#include "frame/win/Resources.h"
#include "frame/win/Win32TrayTool.h"
#include "tests/e2e/win/traytool/TraytoolIds.h"

namespace orv {
namespace {

constexpr const char* kSection = "Traytool";

// The names set here tie the spec to the menu: mnuPopup and mnuToggle are the names the core's
// constructor gives its items, so a rename has to be made in both places.
TrayToolSpec TraytoolSpec() {
  TrayToolSpec spec;
  spec.section = kSection;
  spec.explorerText = "Traytool needs the Explorer taskbar and ends now.";
  spec.runningTitle = "Traytool already running";
  spec.runningText = "A copy of Traytool is already running.";
  spec.helpTopic = kHelpTopicDefault;
  spec.popupName = "mnuPopup";
  spec.defaultItem = "mnuToggle";
  return spec;
}

// The test tool's core: a click counter and two tray states.
class TraytoolCore : public TrayTool {
 public:
  // The two icons arrive as plain handle values that the core neither owns nor frees, so whoever
  // creates it must keep the icons alive for as long as it can change the tray.
  TraytoolCore(TrayToolPlatform& platform, SettingsStore& settings, HelpPlatform& help, uint32_t idle, uint32_t active)
      : TrayTool(TraytoolSpec(), platform, settings, help), m_idle(idle), m_active(active) {
    MenuItem popup = MakeItem("mnuPopup", "Popup");
    popup.items.push_back(MakeItem("mnuToggle", "Activate", [this] { TrayIconClick(); }));
    AppendCommonItems(popup, "mnuSep1", "mnuSep3");
    Menu().Add(std::move(popup));
  }

  void mnuHelp_Click() override { Help().HelpDefaultTopic(); }

 protected:
  TrayPicture FirstPicture() override { return {m_idle, "Traytool - Idle"}; }
  void AfterTrayIcon() override {
    // Counting goes on from the stored value, because SaveSettings writes under the same section
    // and key: 4 stored and three toggles give 7.
    m_clicks = WholeOr(Settings().ReadSetting(kSection, "Clicks", 0), 0);
    WriteHwnd();
  }
  void MainAction() override {
    // The result of Find is dereferenced unchecked, which relies on the constructor having added
    // mnuToggle.
    MenuItem& toggle = *Menu().Find("mnuToggle");
    ++m_clicks;
    // The caption is the only record of the state. It names what the next click does, so
    // "Activate" means idle now, matching FirstPicture at the start.
    if (toggle.caption == "Activate") {
      ChangeTray({m_active, "Traytool - Active"});
      toggle.caption = "Deactivate";
    } else {
      ChangeTray({m_idle, "Traytool - Idle"});
      toggle.caption = "Activate";
    }
  }
  void SaveSettings() override { Settings().WriteSetting(kSection, "Clicks", ToDecimalText(m_clicks)); }

 private:
  uint32_t m_idle, m_active;
  int64_t m_clicks = 0;  // a stored count at the 32-bit end still counts on
};

class TrayWindow : public Form {
 public:
  // Both must be set before the form loads or unloads, as calling an empty std::function throws.
  std::function<void()> onLoad, onUnload;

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
  void Form_Load() override { onLoad(); }
  void Form_Unload() override { onUnload(); }
};

class TraytoolProgram : public Program {
 public:
  int Main() {
    m_tray.onLoad = [this] { m_core.TrayWindow_Load(); };
    m_tray.onUnload = [this] { m_core.TrayWindow_Unload(); };
    m_platform.Connect(m_core);
    m_tray.Load();
    return Run();
  }

 private:
  // Declaration order matters: the platform takes the window, and the core takes the platform and
  // both icon handles. Destruction runs backwards, so the core goes before the icons are freed.
  TrayWindow m_tray;
  Win32TrayToolPlatform m_platform{"Traytool", m_tray, m_tray};
  UniqueIcon m_idle{LoadIconResource(kIdiIdle, 16)};
  UniqueIcon m_active{LoadIconResource(kIdiActive, 16)};
  TraytoolCore m_core{m_platform, m_platform.settings, m_platform.helpPlatform, HandleValue(m_idle.get()),
                      HandleValue(m_active.get())};
};

}  // namespace
}  // namespace orv

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  orv::TraytoolProgram program;
  return program.Main();
}
