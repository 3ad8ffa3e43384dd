// The menu window.
#include "freeze/win/frmMain.h"

#include "frame/win/Resources.h"
#include "frame/win/Twips.h"
#include "frame/win/Win32Platform.h"
#include "freeze/res/FramletIds.h"

namespace orv {

WindowSpec frmMain::Spec() {
  m_icon.reset(LoadIconResource(kIdiFramlet));
  WindowSpec spec;
  spec.className = "OrvFramletMenu";
  spec.title = "frmMenu";
  // A fixed dialog border without control box or minimize and maximize buttons.
  spec.style = WS_POPUP | WS_CAPTION;
  spec.exStyle = WS_EX_DLGMODALFRAME;
  spec.x = spec.y = 0;
  spec.width = TwipsToPixelsX(2370);
  spec.height = TwipsToPixelsY(915);
  spec.icon = m_icon.get();
  return spec;
}

void frmMain::Form_Load() {
  SetBackColor(0x00800000);
  m_core->frmMain_Load(HandleValue(Hwnd()));
}

void frmMain::Form_Unload() { m_core->frmMain_Unload(); }

}  // namespace orv
