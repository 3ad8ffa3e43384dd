// Scrivelle's platform on Win32: the frame's requests, and the surface's and menu pictures' carried
// out on its windows.
#pragma once
#include <windows.h>

#include "drawboard/core/ScrivellePlatform.h"
#include "drawboard/win/SurfaceCanvas.h"
#include "drawboard/win/frmMain.h"
#include "drawboard/win/frmScrivelle.h"
#include "frame/win/Win32TrayTool.h"

namespace orv {

// Joins the core's requests to the two windows that carry them out. Placing, copying, showing and
// hiding go to the surface window, and icons come from the tray window. Figures go through
// m_canvas into the surface's Drawing, so they land in the same window that CopyScreenToSurface
// fills. The menu font and picture requests need neither window.
class ScrivelleWin32Platform : public ScrivellePlatform, public Win32TrayToolPlatform {
 public:
  // Both windows are held by reference and not owned, so they must outlive this object; the
  // program object declares them ahead of it for that reason. The tray window serves the frame's
  // base class in two roles.
  ScrivelleWin32Platform(frmMain& main, frmScrivelle& surface)
      : Win32TrayToolPlatform("Scrivelle", main, main), m_main(main), m_surface(surface) {}

  uint32_t IconHandle(ScrivelleIcon icon) override;
  // The leading :: picks the Win32 function; without it the name would find this member and call
  // itself without end.
  uint32_t GetSysColor(int index) override { return ::GetSysColor(index); }
  void PlaceSurface() override { m_surface.Place(); }
  void CopyScreenToSurface() override { m_surface.CopyScreen(); }
  void ShowSurface() override { m_surface.ShowSurface(); }
  void HideSurface() override { m_surface.Hide(); }
  void LetMenuGo() override;

  std::optional<std::vector<uint8_t>> ReadMenuFontValue() override;
  MenuFontChoice DefaultMenuFont() override;
  SizePx MeasureText(const MenuFontChoice& font, std::string_view text) override;
  uint32_t MakeTextPicture(const MenuFontChoice& font, SizePx size, uint32_t back, std::string_view text,
                           uint32_t textColor) override;
  uint32_t MakeBarPicture(SizePx size, uint32_t back, const RectPx& bar, uint32_t barColor) override;
  void DeleteBitmap(uint32_t bitmap) override;

  // The width stays in the drawing until the next call, so the figure requests below carry only
  // colour and, for outlines, the pen mode.
  void SetPenWidth(int width) override { m_canvas.SetPenWidth(width); }
  void DrawLine(PointPx from, PointPx to, uint32_t c, PenMode m) override { m_canvas.DrawLine(from, to, c, m); }
  void DrawBox(PointPx p, PointPx q, uint32_t c, PenMode m) override { m_canvas.DrawBox(p, q, c, m); }
  void DrawCircle(PointPx centre, double r, uint32_t c, PenMode m) override { m_canvas.DrawCircle(centre, r, c, m); }
  void FillArrowHead(const ArrowHead& head, uint32_t c) override { m_canvas.FillArrowHead(head, c); }

 private:
  frmMain& m_main;
  frmScrivelle& m_surface;
  // Must stay declared after m_surface: members are initialised in declaration order, and this one
  // reads that reference.
  SurfaceCanvas m_canvas{m_surface.Drawing};
};

}  // namespace orv
