// Location screen placement and clicks, in whole twips.
#include "magnifier/win/frmScreen.h"

#include "frame/win/Resources.h"
#include "frame/win/Twips.h"
#include "magnifier/core/LocationMapping.h"
#include "magnifier/res/GlimmetIds.h"

namespace orv {
namespace {
constexpr int32_t kInsideWidthTwips = 2925, kInsideHeightTwips = 2670;
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION;  // thin frame, title bar, no system menu
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW;
}  // namespace

WindowSpec frmScreen::Spec() {
  RECT outer{0, 0, TwipsToPixelsX(kInsideWidthTwips), TwipsToPixelsY(kInsideHeightTwips)};
  AdjustWindowRectEx(&outer, kStyle, FALSE, kExStyle);
  WindowSpec spec;
  spec.className = "OrvGlimmetScreen";
  spec.title = "Select New Location";
  spec.style = kStyle;
  spec.exStyle = kExStyle;
  spec.x = spec.y = 0;
  spec.width = outer.right - outer.left;
  spec.height = outer.bottom - outer.top;
  return spec;
}

void frmScreen::Form_Load() {
  m_monitor.reset(LoadBitmapResource(kIdbMonitor));
  m_locate.reset(LoadCursorResource(kIdcLocate));
  SetBackColor(0x00800000);  // the picture's navy, should the picture be missing
  SetPicture(m_monitor.get());
  SetCursor(m_locate.get());
  const TwipsPoint at = PlaceLocationScreen(ScreenWidthTwips(), ScreenHeightTwips(), WidthTwips(), HeightTwips(),
                                            m_watch.TopTwips(), m_watch.HeightTwips());
  MoveTwips(at.x, at.y);
}

void frmScreen::Form_MouseDown(int, int, int x, int y) {
  const TwipsPoint at =
      MapLocationClick(x, y, ScreenWidthTwips(), ScreenHeightTwips(), m_watch.WidthTwips(), m_watch.HeightTwips());
  m_watch.MoveTwips(at.x, at.y);  // position only: no resize handling runs
}

void frmScreen::ShowModeless() {
  Load();  // does nothing while it is loaded
  Show();
  SetForegroundWindow(Hwnd());
}

}  // namespace orv
