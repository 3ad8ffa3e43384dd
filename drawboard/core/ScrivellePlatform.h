// What Scrivelle asks of the platform beyond the frame's: its icons, the system colours, the drawing
// surface and its image, the menu font and the menu pictures.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "drawboard/core/MenuAttrib.h"
#include "drawboard/core/ScrivelleCanvas.h"
#include "frame/core/Geometry.h"
#include "frame/core/TrayToolPlatform.h"

namespace orv {

enum class ScrivelleIcon { Idle, Drawing };

inline constexpr int kColorMenu = 4, kColorMenuText = 7;  // GetSysColor indexes

class ScrivellePlatform : public virtual TrayToolPlatform, public ScrivelleCanvas {
 public:
  virtual uint32_t IconHandle(ScrivelleIcon icon) = 0;
  virtual uint32_t GetSysColor(int index) = 0;

  // The surface (frmScrivelle): loaded, at (0, 0) with the screen's size; the desktop copied into its
  // image while it is hidden (GetDC, BitBlt, ReleaseDC); shown with that picture, active, with the keys.
  virtual void PlaceSurface() = 0;
  virtual void CopyScreenToSurface() = 0;
  virtual void ShowSurface() = 0;
  // Lets the windows under a just-closed pop-up menu repaint, so that a capture does not freeze the
  // menu into the picture.
  virtual void LetMenuGo() = 0;
  virtual void HideSurface() = 0;

  // HKCU "Control Panel\Desktop\WindowMetrics" value "MenuFont", whole; nothing when missing.
  virtual std::optional<std::vector<uint8_t>> ReadMenuFontValue() = 0;
  // The system's menu font (SPI_GETNONCLIENTMETRICS), the pictures' font when the record gives none.
  virtual MenuFontChoice DefaultMenuFont() = 0;
  virtual SizePx MeasureText(const MenuFontChoice& font, std::string_view text) = 0;
  // A new bitmap of `size` in `back` with the text written from its top-left corner; 0 when none
  // could be made. The caller owns it.
  virtual uint32_t MakeTextPicture(const MenuFontChoice& font, SizePx size, uint32_t back, std::string_view text,
                                   uint32_t textColor) = 0;
  // A new bitmap of `size` in `back` with a filled bar; 0 when none could be made.
  virtual uint32_t MakeBarPicture(SizePx size, uint32_t back, const RectPx& bar, uint32_t barColor) = 0;
  virtual void DeleteBitmap(uint32_t bitmap) = 0;  // DeleteObject
};

}  // namespace orv
