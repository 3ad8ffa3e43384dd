// The hidden tray window: its icons, and its load handing the start-up to the core.
#include "drawboard/win/frmMain.h"

#include "drawboard/res/ScrivelleIds.h"
#include "frame/win/Resources.h"

namespace orv {

WindowSpec frmMain::Spec() {
  m_programIcon.reset(LoadIconResource(kIdiScrivelle));
  WindowSpec spec;
  spec.className = "OrvScrivelleMain";
  spec.title = "";
  spec.style = WS_OVERLAPPEDWINDOW;
  spec.x = spec.y = 0;
  spec.width = spec.height = 100;
  spec.icon = m_programIcon.get();
  return spec;
}

void frmMain::Form_Load() {
  m_idle.reset(LoadIconResource(kIdiIdle, GetSystemMetrics(SM_CXSMICON)));
  m_drawing.reset(LoadIconResource(kIdiDrawing, GetSystemMetrics(SM_CXSMICON)));
  m_core->Form_Load();
}

}  // namespace orv
