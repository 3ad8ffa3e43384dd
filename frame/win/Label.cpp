// Label painting and sizing with DrawText.
#include "frame/win/Label.h"

#include "frame/core/ControlDrawing.h"

namespace orv {

bool Label::Create(HWND parent, int x, int y, int width, int height) {
  return Window::Create(ChildSpec("OrvLabel", WS_CHILD | WS_VISIBLE, parent, x, y, width, height));
}

void Label::SetText(const std::string& text) {
  m_text = text;
  // Also the window text, so tests and screen readers can read the label.
  if (Hwnd()) SetWindowTextA(Hwnd(), m_text.c_str());
  // Sizing happens only here; the font, wrap and alignment setters just store their values, so
  // call them before SetText.
  if (m_autoSize) FitToText();
  Refresh();
}

static UINT FormatFlags(bool wordWrap) { return DT_LEFT | DT_NOPREFIX | (wordWrap ? DT_WORDBREAK : 0) | DT_EXPANDTABS; }

void Label::FitToText() {
  if (!Hwnd()) return;
  const SizePx size = MeasureLabelText(Hwnd(), m_font, m_text, m_wordWrap ? ClientWidth() : 0, FormatFlags(m_wordWrap));
  SetWindowPos(Hwnd(), nullptr, 0, 0, size.width, size.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Label::Paint(HDC dc) {
  DrawLabelText(dc, m_font, m_text, {0, 0, ClientWidth(), ClientHeight()}, FormatFlags(m_wordWrap),
                ResolveColor(ForeColor()));
}

}  // namespace orv
