// Glimmet's menu host: never shown, it holds the tray menu and the corner picture.
#pragma once
#include <windows.h>

#include <string_view>

#include "frame/win/Form.h"
#include "frame/win/Handles.h"
#include "frame/win/Menu.h"
#include "frame/win/Surface.h"
#include "magnifier/core/Glimmet.h"

namespace orv {

class frmMain : public Form {
 public:
  void Attach(Glimmet& core) { m_core = &core; }
  void SetWatchCaption(std::string_view caption);
  // mnuPopUp's items over `owner` at the pointer, mnuWatch in bold.
  void OpenPopup(HWND owner);
  // The corner picture's persistent image; nullptr before the menu host is loaded.
  HDC CornerDc();

  PictureBox picCopyRite;

 protected:
  WindowSpec Spec() override;
  void Form_Load() override;

 private:
  void mnuWatch_Click() { m_core->mnuWatch_Click(); }
  void mnuHelp_Click() { m_core->mnuHelp_Click(); }
  void mnuAbout_Click() { m_core->mnuAbout_Click(); }
  void mnuExit_Click() { m_core->mnuExit_Click(); }

  Glimmet* m_core = nullptr;
  UniqueIcon m_icon;
  UniqueBitmap m_corner;
  MenuModel m_menu;
};

}  // namespace orv
