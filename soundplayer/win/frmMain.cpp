// The hidden window's load, unload and timer, each handed to the core in one line.
#include "soundplayer/win/frmMain.h"

#include "frame/win/Resources.h"
#include "soundplayer/res/TonaloIds.h"

namespace orv {

WindowSpec frmMain::Spec() {
  m_programIcon.reset(LoadIconResource(kIdiTonalo));
  m_programIconSmall.reset(LoadIconResource(kIdiTonalo, GetSystemMetrics(SM_CXSMICON)));
  WindowSpec spec;
  spec.className = "OrvTonaloMain";
  spec.title = "Tonalo";
  // No control box and no minimise or maximise buttons; it is never shown.
  spec.style = WS_OVERLAPPED | WS_CAPTION;
  spec.x = spec.y = 0;
  spec.width = 200;
  spec.height = 100;
  spec.icon = m_programIcon.get();
  spec.smallIcon = m_programIconSmall.get();
  return spec;
}

void frmMain::Form_Load() {
  // The tray shows 16 by 16 pictures: load the frames at that size, not the large one.
  m_first.reset(LoadIconResource(kIdiFrameFirst, GetSystemMetrics(SM_CXSMICON)));
  m_second.reset(LoadIconResource(kIdiFrameSecond, GetSystemMetrics(SM_CXSMICON)));
  Timer1.onTimer = [this] { Timer1_Timer(); };
  m_core->Form_Load();
}

void frmMain::Form_Unload() {
  Timer1.SetEnabled(false);
  m_core->Form_Unload();
}

}  // namespace orv
