// The menu host and its corner picture.
#include "magnifier/win/frmMain.h"

#include "frame/win/Resources.h"
#include "frame/win/Twips.h"
#include "magnifier/res/GlimmetIds.h"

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
}

HDC frmMain::CornerDc() { return picCopyRite.Exists() ? picCopyRite.ImageDc() : nullptr; }

}  // namespace orv
