// The splash window: its picture in a persistent image, so that the printed lines survive a repaint.
#include "launcher/win/frmAbout.h"

#include <string>

#include "frame/core/Gdi.h"
#include "frame/win/Label.h"
#include "frame/win/Resources.h"
#include "frame/win/Twips.h"
#include "launcher/core/Centring.h"
#include "launcher/res/WakelyIds.h"

namespace orv {
namespace {

constexpr int32_t kSplashWidth = 4980, kSplashHeight = 3000;  // twips: the picture's 332 x 200 pixels

}  // namespace

WindowSpec frmAbout::Spec() {
  m_icon.reset(LoadIconResource(kIdiWakely, 32));
  m_smallIcon.reset(LoadIconResource(kIdiWakely, 16));
  WindowSpec spec;
  spec.className = "OrvWakelySplash";
  spec.title = "Wakely";
  // No border, no title bar; a tool window so that it stays out of the taskbar.
  spec.style = WS_POPUP;
  spec.exStyle = WS_EX_TOOLWINDOW;
  spec.x = spec.y = 0;
  spec.width = TwipsToPixelsX(kSplashWidth);
  spec.height = TwipsToPixelsY(kSplashHeight);
  spec.icon = m_icon.get();
  spec.smallIcon = m_smallIcon.get();
  return spec;
}

void frmAbout::Form_Load() {
  m_font = MakeFont("MS Sans Serif", 9.75, false);
  m_picture.reset(LoadBitmapResource(kIdbSplash));
  SetBackColor(SystemColor(COLOR_WINDOW));
  SetAutoRedraw(true);
  SetPicture(m_picture.get());
  const TwipsPoint origin = CentredOrigin(ScreenWidthTwips(), ScreenHeightTwips(), WidthTwips(), HeightTwips());
  MoveTwips(origin.x, origin.y);
}

int32_t frmAbout::TextLineHeight() {
  HDC dc = ImageDc();
  if (!dc) return 0;
  ScopedSelect font(dc, m_font.get());
  return PixelsToTwipsY(Gdi().GetTextHeight(dc));
}

void frmAbout::PrintLine(int32_t x, int32_t y, std::string_view text) {
  HDC dc = ImageDc();
  if (!dc) return;
  const int px = TwipsToPixelsX(x), py = TwipsToPixelsY(y);
  ScopedSelect font(dc, m_font.get());
  Gdi().SetBkMode(dc, kBkTransparent);
  Gdi().SetTextColor(dc, ResolveColor(ForeColor()));
  Gdi().TextOutAt(dc, {px, py}, text);
  const SizePx extent = Gdi().GetTextExtent(dc, text);
  InvalidatePixels(RECT{px, py, px + extent.width, py + extent.height});
}

}  // namespace orv
