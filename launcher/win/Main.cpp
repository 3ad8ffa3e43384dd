// Wakely's program object and entry point: Main, then the message loop while the setup dialog is open.
#include <windows.h>

#include "frame/core/HelpAccess.h"
#include "frame/win/Program.h"
#include "frame/win/RegistrySettings.h"
#include "frame/win/Win32Platform.h"
#include "launcher/core/Launcher.h"
#include "launcher/win/WakelyWin32Platform.h"
#include "launcher/win/frmAbout.h"
#include "launcher/win/frmSetup.h"

namespace orv {
namespace {

class WakelyProgram : public Program {
 public:
  int Start() {
    orv::Main(m_platform, m_settings);
    // Launch mode has ended the program by now; setup mode runs until the dialog ends it.
    return Run();
  }

 private:
  RegistrySettings m_settings;
  Win32HelpPlatform m_helpPlatform;
  HelpAccess m_help{m_helpPlatform};
  frmAbout m_splash;
  frmSetup m_setup{m_settings, m_help};
  WakelyWin32Platform m_platform{*this, m_splash, m_setup};
};

}  // namespace
}  // namespace orv

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  orv::WakelyProgram program;
  return program.Start();
}
