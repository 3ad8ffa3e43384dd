// Tonalo's start: the one program object loads the hidden window, which does the start-up.
#include <windows.h>

#include "frame/win/Program.h"
#include "soundplayer/core/Tonalo.h"
#include "soundplayer/win/TonaloWin32Platform.h"
#include "soundplayer/win/frmMain.h"

namespace orv {
namespace {

class TonaloProgram : public Program {
 public:
  int Main() {
    m_main.Attach(m_core);
    m_platform.Connect(m_core);
    m_main.Load();
    return Run();
  }

 private:
  frmMain m_main;
  TonaloWin32Platform m_platform{m_main};
  Tonalo m_core{m_platform, m_platform.settings, m_platform.helpPlatform};
};

}  // namespace
}  // namespace orv

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  orv::TonaloProgram program;
  return program.Main();
}
