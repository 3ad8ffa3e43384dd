// The menu host's menu and corner picture.
#include "magnifier/win/frmMain.h"

#include <string>

#include "frame/win/TrayTool.h"
#include "frame/win/Twips.h"
#include "magnifier/core/GlimmetTexts.h"
#include "magnifier/win/GlimmetIds.h"

namespace orv {

WindowSpec frmMain::Spec() {
  m_icon.reset(LoadIconResource(kIdiGlimmet));
  WindowSpec spec;
  spec.className = "OrvGlimmetMenu";
  spec.title = "frmMenu";
  spec.style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  spec.x = spec.y = 0;
  spec.width = TwipsToPixelsX(1860);
  spec.height = TwipsToPixelsY(1140);
  spec.icon = m_icon.get();
  return spec;
}

void frmMain::Form_Load() {
  // The corner picture keeps a persistent image, so its DC holds the picture
  // although its window is never shown.
  m_corner.reset(LoadBitmapResource(kIdbCorner));
  picCopyRite.Create(Hwnd(), 0, 0, TwipsToPixelsX(915), TwipsToPixelsY(735));
  picCopyRite.SetBackColor(SystemColor(COLOR_WINDOW));
  picCopyRite.SetAutoRedraw(true);
  picCopyRite.SetPicture(m_corner.get());

  MenuItem popup = MakeItem("mnuPopUp", "PopUp");
  popup.items.push_back(MakeItem("mnuWatch", kCaptionWatch, [this] { mnuWatch_Click(); }));
  popup.items.push_back(MakeSeparator("mnuSep1"));
  popup.items.push_back(MakeItem("mnuHelp", "Help", [this] { mnuHelp_Click(); }));
  popup.items.push_back(MakeItem("mnuAbout", "About", [this] { mnuAbout_Click(); }));
  popup.items.push_back(MakeSeparator("mnuSep3"));
  popup.items.push_back(MakeItem("mnuExit", "Close", [this] { mnuExit_Click(); }));
  m_menu.Add(std::move(popup));
}

void frmMain::SetWatchCaption(std::string_view caption) {
  if (MenuItem* item = m_menu.Find("mnuWatch")) item->caption = std::string(caption);
}

void frmMain::OpenPopup(HWND owner) {
  MenuItem* popup = m_menu.Find("mnuPopUp");
  if (popup) m_menu.PopupMenu(owner, *popup, m_menu.Find("mnuWatch"));
}

HDC frmMain::CornerDc() { return picCopyRite.Exists() ? picCopyRite.ImageDc() : nullptr; }

}  // namespace orv
