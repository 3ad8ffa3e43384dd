// Scrivelle's hidden tray window: never shown, it owns the tray icon, the hook, help and the menu.
#pragma once
#include <windows.h>

#include "drawboard/core/Scrivelle.h"
#include "frame/win/Form.h"
#include "frame/win/Handles.h"

namespace orv {

class frmMain : public Form {
 public:
  void Attach(Scrivelle& core) { m_core = &core; }
  void TrayIconClick() { m_core->TrayIconClick(); }
  HICON IconFor(ScrivelleIcon icon) const { return icon == ScrivelleIcon::Idle ? m_idle.get() : m_drawing.get(); }

 protected:
  WindowSpec Spec() override;
  void Form_Load() override;
  void Form_Unload() override { m_core->Form_Unload(); }

 private:
  Scrivelle* m_core = nullptr;
  UniqueIcon m_programIcon, m_idle, m_drawing;
};

}  // namespace orv
