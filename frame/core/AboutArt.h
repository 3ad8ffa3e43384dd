// The About box's own GDI objects: its title and text fonts, the side picture and the grey brush behind
// its button, made when the box loads and deleted after its windows, the brush first.
#pragma once
#include "frame/core/GdiHandles.h"

namespace orv {

inline constexpr uint32_t kAboutBackColor = 0x00C0C0C0;  // a fixed grey, not the system colour

struct AboutArt {
  UniqueFont titleFont;  // Times New Roman 18 pt bold
  UniqueFont textFont;   // MS Sans Serif 8.25 pt
  UniqueBitmap clouds;
  UniqueBrush backBrush;

  // The brush, the fonts, then the picture from `module`'s resource `pictureResource`; what fails stays
  // empty, and the box shows without it.
  void Load(GdiModule module, const char* pictureResource);
};

}  // namespace orv
