// A label: text in a font and colour on the label's background, optionally sizing itself.
#pragma once
#include <windows.h>

#include <string>

#include "frame/core/ControlDrawing.h"  // MakeFont, for the labels' fonts
#include "frame/win/Pane.h"

namespace orv {

class Label : public Pane {
 public:
  // Position and size in pixels of the parent's client area.
  bool Create(HWND parent, int x, int y, int width, int height);
  void SetText(const std::string& text);
  const std::string& Text() const { return m_text; }
  void SetFont(HFONT font) { m_font = font; }  // not owned
  void SetWordWrap(bool wrap) { m_wordWrap = wrap; }
  // Sizes the label to its text (keeping the width when it wraps).
  void SetAutoSize(bool autoSize) { m_autoSize = autoSize; }

 protected:
  void Paint(HDC dc) override;

 private:
  void FitToText();
  std::string m_text;
  HFONT m_font = nullptr;
  bool m_wordWrap = false;
  bool m_autoSize = false;
};

}  // namespace orv
