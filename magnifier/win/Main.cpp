// Glimmet's start: the one program object loads the watch window (which does the start-up) and the menu host.
#include <windows.h>

#include "frame/win/Program.h"
#include "magnifier/core/Glimmet.h"
#include "magnifier/win/GlimmetWin32Platform.h"
#include "magnifier/win/frmMain.h"
#include "magnifier/win/frmScreen.h"
#include "magnifier/win/frmWatchWindow.h"

namespace orv {
namespace {

class GlimmetProgram : public Program {
 public:
  int Main() {
    m_watch.Attach(m_core);
    m_platform.Connect(m_core);
    m_watch.Load();
    m_main.Load();
    return Run();
  }

 private:
  frmWatchWindow m_watch;
  frmMain m_main;
  frmScreen m_screen{m_watch};
  GlimmetWin32Platform m_platform{m_watch, m_main, m_screen};
  Glimmet m_core{m_platform, m_platform.settings, m_platform.helpPlatform};
};

}  // namespace
}  // namespace orv

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  orv::GlimmetProgram program;
  return program.Main();
}
