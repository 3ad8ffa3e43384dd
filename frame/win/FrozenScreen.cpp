// The take on the frozen-screen window: place, copy the screen while hidden, show.
#include "frame/win/FrozenScreen.h"

namespace orv {

void FrozenScreen::Place() {
  Load();  // does nothing while it is loaded
  // Each metric is a round trip to the display driver (about 1.5 ms under Wine): once per take. The
  // screen's own pixels, not whole twips, which could leave a band uncovered at some scalings.
  m_screen = {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  // In place from the second take on, and a move to where the window stands is still a round trip.
  const RECT r = OuterRect();
  if (r.left != 0 || r.top != 0 || r.right != m_screen.width || r.bottom != m_screen.height) {
    MovePixels(0, 0, m_screen.width, m_screen.height);
  }
}

void FrozenScreen::CopyScreen() { Pane::CopyScreen(m_screen); }

void FrozenScreen::ShowFrozen() {
  Show();
  UpdateWindow(Hwnd());
  SetForegroundWindow(Hwnd());
  SetFocus(Hwnd());
}

}  // namespace orv
