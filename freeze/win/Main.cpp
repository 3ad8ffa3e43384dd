// Framlet's start: the one program object loads the zoom window (which does the start-up), the menu
// window (help) and the frozen window, in this order; Close unloads them in the same order.
#include <windows.h>

#include "frame/win/Program.h"
#include "freeze/core/Framlet.h"
#include "freeze/win/FramletWin32Platform.h"
#include "freeze/win/frmFramlet.h"
#include "freeze/win/frmMain.h"
#include "freeze/win/frmScreen.h"

namespace orv {
namespace {

class FramletProgram : public Program {
 public:
  int Main() {
    m_zoom.Attach(m_core);
    m_main.Attach(m_core);
    m_screen.Attach(m_core);
    m_platform.Connect(m_core);
    m_zoom.Load();
    m_main.Load();
    m_screen.Load();
    return Run();
  }

 private:
  frmFramlet m_zoom;
  frmMain m_main;
  frmScreen m_screen;
  FramletWin32Platform m_platform{m_zoom, m_main, m_screen};
  Framlet m_core{m_platform, m_platform.settings, m_platform.helpPlatform};
};

}  // namespace
}  // namespace orv

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  orv::FramletProgram program;
  return program.Main();
}
