// Framlet's menu window: never shown; its load sets up help and its unload closes it (the tray menu is
// the core's model).
#pragma once
#include <windows.h>

#include "frame/win/Form.h"
#include "frame/win/Handles.h"
#include "freeze/core/Framlet.h"

namespace orv {

class frmMain : public Form {
 public:
  void Attach(Framlet& core) { m_core = &core; }

 protected:
  WindowSpec Spec() override;
  void Form_Load() override;
  void Form_Unload() override;

 private:
  Framlet* m_core = nullptr;
  UniqueIcon m_icon;
};

}  // namespace orv
