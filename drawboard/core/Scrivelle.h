// Scrivelle's decisions as events in, platform requests out: start-up, the two tray states, the menus,
// the figure machine, the menu-colour watch and the close.
#pragma once
#include <cstdint>

#include "drawboard/core/FigureMachine.h"
#include "drawboard/core/MenuBitmaps.h"
#include "drawboard/core/PenState.h"
#include "drawboard/core/ScrivellePlatform.h"
#include "frame/core/HelpAccess.h"
#include "frame/core/SettingsStore.h"
#include "frame/core/TrayTool.h"

namespace orv {

class Scrivelle : public TrayTool {
 public:
  Scrivelle(ScrivellePlatform& platform, SettingsStore& settings, HelpPlatform& help);

  // frmMain. Form_Load returns false when a start-up check ended the program.
  bool Form_Load() { return TrayWindow_Load(); }
  void Form_Unload() { TrayWindow_Unload(); }

  // frmScrivelle's events go to the figure machine.
  FigureMachine& Figures() { return m_figures; }
  // modMain's: the screen frozen into the surface, which is then shown.
  void CaptureScreen();

  // frmMain's menu; About and Close are the frame's.
  void mnuDraw_Click();
  void mnuWIdth_Click(int index);
  void mnuColor_Click(int index);
  void mnuArrowHead_Click() { m_pen.ToggleArrowHeads(); }
  void mnuRightMouse_Click(int index);
  void mnuHelp_Click() override;

  const PenState& Pen() const { return m_pen; }
  const MenuBitmaps& Bitmaps() const { return m_bitmaps; }

 protected:
  bool BeforeTrayIcon() override;
  TrayPicture FirstPicture() override;
  void AfterTrayIcon() override;
  void AfterHelp() override;
  void MainAction() override;
  void OtherMessage(uint32_t msg, uint32_t wParam, uintptr_t lParam, int32_t& result) override;
  void ReleaseResources() override { m_bitmaps.DeleteAll(); }
  void SaveSettings() override;

 private:
  void AutoHideAdvice();
  void SetDrawCaption(const char* caption);

  ScrivellePlatform& m_platform;
  PenState m_pen{Menu()};
  MenuBitmaps m_bitmaps;
  FigureMachine m_figures;
  uint32_t m_menuBackColor = 0, m_menuTextColor = 0;
  bool m_colorWatchFired = false;
};

}  // namespace orv
