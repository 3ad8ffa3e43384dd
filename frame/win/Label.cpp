// Label painting and sizing with DrawText.
#include "frame/win/Label.h"

#include <cmath>

#include "frame/core/NumberText.h"

namespace orv {

UniqueFont MakeFont(const char* face, double points, bool bold) {
  ScopedGetDc screen(nullptr);
  LOGFONTA lf{};
  // A point is 1/72 inch, and the negative sign asks for character height rather than cell height:
  // 9 points at 96 dots per inch give 9 * 96 / 72 = 12, stored as -12.
  lf.lfHeight = -static_cast<LONG>(RoundHalfEven(points * GetDeviceCaps(screen.get(), LOGPIXELSY) / 72.0));
  lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  lf.lfCharSet = DEFAULT_CHARSET;
  // Copies at most LF_FACESIZE - 1 characters and ends with a NUL, so a longer face name is cut.
  lstrcpynA(lf.lfFaceName, face, LF_FACESIZE);
  return UniqueFont(CreateFontIndirectA(&lf));
}

bool Label::Create(HWND parent, int x, int y, int width, int height) {
  WindowSpec spec;
  spec.className = "OrvLabel";
  spec.style = WS_CHILD | WS_VISIBLE;
  spec.parent = parent;
  spec.x = x;
  spec.y = y;
  spec.width = width;
  spec.height = height;
  return Window::Create(spec);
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

static UINT FormatFlags(bool wordWrap, UINT align) {
  // DT_NOPREFIX draws an ampersand as itself. FitToText and Paint share these flags so that lines
  // break alike in both.
  return align | DT_NOPREFIX | (wordWrap ? DT_WORDBREAK : 0) | DT_EXPANDTABS;
}

void Label::FitToText() {
  if (!Hwnd()) return;
  ScopedGetDc dc(Hwnd());
  ScopedSelect font(dc.get(), m_font ? static_cast<HGDIOBJ>(m_font) : GetStockObject(DEFAULT_GUI_FONT));
  // Wrapped text keeps the client width and grows downwards; otherwise the zero width is widened
  // by DT_CALCRECT to the longest line.
  RECT r{0, 0, m_wordWrap ? ClientWidth() : 0, 0};
  DrawTextA(dc.get(), m_text.c_str(), -1, &r, FormatFlags(m_wordWrap, m_align) | DT_CALCRECT);
  SetWindowPos(Hwnd(), nullptr, 0, 0, r.right, r.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Label::Paint(HDC dc) {
  // The same font choice as in FitToText, or the text would not match its measured size.
  ScopedSelect font(dc, m_font ? static_cast<HGDIOBJ>(m_font) : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ResolveColor(ForeColor()));
  RECT r{0, 0, ClientWidth(), ClientHeight()};
  DrawTextA(dc, m_text.c_str(), -1, &r, FormatFlags(m_wordWrap, m_align));
}

}  // namespace orv
