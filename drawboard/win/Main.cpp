// Scrivelle's start: the one program object loads the tray window (which does the start-up), then the surface.
#include <windows.h>

#include "drawboard/core/Scrivelle.h"
#include "drawboard/win/ScrivelleWin32Platform.h"
#include "drawboard/win/frmMain.h"
#include "drawboard/win/frmScrivelle.h"
#include "frame/win/Program.h"

namespace orv {
namespace {

class ScrivelleProgram : public Program {
 public:
  int Main() {
    m_main.Attach(m_core);
    m_surface.Attach(m_core);
    m_platform.Connect(m_core);
    m_main.Load();
    m_surface.Load();
    return Run();
  }

 private:
  frmMain m_main;
  frmScrivelle m_surface;
  ScrivelleWin32Platform m_platform{m_main, m_surface};
  Scrivelle m_core{m_platform, m_platform.settings, m_platform.helpPlatform};
};

}  // namespace
}  // namespace orv

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  orv::ScrivelleProgram program;
  return program.Main();
}
