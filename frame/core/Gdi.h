// The GDI and window calls the handle owners and painters make, as one small interface: the system's in
// the programs, a recording fake in the host tests.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/core/Geometry.h"

// The system's own handle types, declared by their tags alone: the Win32 side passes them on unchanged,
// and on the host they are opaque values that nothing dereferences.
struct HDC__;
struct HWND__;
struct HBITMAP__;
struct HRGN__;
struct HBRUSH__;
struct HPEN__;
struct HFONT__;
struct HINSTANCE__;

namespace orv {

using GdiDc = HDC__*;
using GdiWindow = HWND__*;
using GdiBitmap = HBITMAP__*;
using GdiRegion = HRGN__*;
using GdiFont = HFONT__*;
using GdiModule = HINSTANCE__*;
using GdiObject = void*;  // any object SelectObject and DeleteObject take (HGDIOBJ)

// Raster operations of the paint (the system's values).
inline constexpr uint32_t kRopSrcCopy = 0x00CC0020;
inline constexpr uint32_t kRopBlackness = 0x00000042;

// Modes and flags of the text and picture calls (the system's values).
inline constexpr int kBkTransparent = 1;        // SetBkMode
inline constexpr int kStretchColorOnColor = 3;  // SetStretchBltMode
inline constexpr int kLogPixelsY = 90;          // GetDeviceCaps
inline constexpr uint32_t kDrawTextCalcRect = 0x400;

// A font as CreateFontIndirect is given it here: the face, the height in pixels (negative: the character
// height), bold (weight 700) or normal (400), italic; the default character set.
struct FontSpec {
  std::string face;
  int32_t height = 0;
  bool bold = false;
  bool italic = false;
  bool operator==(const FontSpec&) const = default;
};

// What BeginPaint fills and EndPaint takes back: kept whole for the system, the area to repaint read out.
struct PaintRecord {
  alignas(8) unsigned char system[80] = {};
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

class GdiApi {
 public:
  virtual ~GdiApi() = default;

  virtual GdiDc GetDC(GdiWindow window) = 0;  // nullptr window: the whole screen
  virtual int ReleaseDC(GdiWindow window, GdiDc dc) = 0;
  virtual GdiDc BeginPaint(GdiWindow window, PaintRecord& paint) = 0;
  virtual void EndPaint(GdiWindow window, const PaintRecord& paint) = 0;

  virtual GdiDc CreateDisplayDC() = 0;  // the whole display, as GetDC(nullptr) sees it, kept until DeleteDC
  virtual GdiDc CreateCompatibleDC(GdiDc dc) = 0;
  virtual GdiBitmap CreateCompatibleBitmap(GdiDc dc, int width, int height) = 0;
  virtual GdiObject SelectObject(GdiDc dc, GdiObject object) = 0;  // the object it replaced
  virtual bool DeleteObject(GdiObject object) = 0;
  virtual bool DeleteDC(GdiDc dc) = 0;

  virtual GdiRegion CreateEllipticRgn(int left, int top, int right, int bottom) = 0;
  // On success the region belongs to the window (the system deletes it with the next one or the window).
  virtual bool SetWindowRgn(GdiWindow window, GdiRegion region, bool redraw) = 0;

  virtual bool BitBlt(GdiDc dest, const RectPx& d, GdiDc src, PointPx from, uint32_t rop) = 0;
  virtual bool StretchBlt(GdiDc dest, const RectPx& d, GdiDc src, const RectPx& s, uint32_t rop) = 0;
  virtual bool PatBlt(GdiDc dest, const RectPx& d, uint32_t rop) = 0;

  // Pen figures into an image (the drawing board). Each does nothing where the seam does not draw.
  virtual GdiObject CreatePen(int /*width*/, uint32_t /*color*/) { return nullptr; }  // solid
  virtual GdiObject CreateSolidBrush(uint32_t /*color*/) { return nullptr; }
  virtual GdiObject NullBrush() { return nullptr; }  // the system's own: never deleted
  virtual GdiRegion CreatePolygonRgn(const PointPx* /*points*/, int /*count*/) { return nullptr; }  // alternate fill
  virtual bool FillRgn(GdiDc /*dc*/, GdiRegion /*region*/, GdiObject /*brush*/) { return false; }
  virtual int SetROP2(GdiDc /*dc*/, int /*mode*/) { return 0; }  // the mode it replaced; 0 on failure
  virtual bool Line(GdiDc /*dc*/, PointPx /*from*/, PointPx /*to*/) { return false; }  // MoveToEx, LineTo
  virtual bool Rectangle(GdiDc /*dc*/, const EllipseBox& /*box*/) { return false; }
  virtual bool Ellipse(GdiDc /*dc*/, const EllipseBox& /*box*/) { return false; }

  // Backgrounds, pictures and text (the window layer's painting and the menu pictures). Each makes and
  // draws nothing where the seam does not draw.
  virtual bool FillRect(GdiDc /*dc*/, const RectPx& /*area*/, GdiObject /*brush*/) { return false; }
  virtual SizePx GetBitmapSize(GdiBitmap /*bitmap*/) { return {}; }  // GetObject; 0 x 0 when it fails
  // LoadImage of a bitmap resource of `module` by name (or MAKEINTRESOURCE number), as it is stored.
  virtual GdiBitmap LoadBitmapResource(GdiModule /*module*/, const char* /*name*/) { return nullptr; }
  virtual GdiFont CreateTextFont(const FontSpec& /*font*/) { return nullptr; }
  virtual GdiObject DefaultGuiFont() { return nullptr; }  // the system's own: never deleted
  virtual int GetDeviceCaps(GdiDc /*dc*/, int /*index*/) { return 0; }
  virtual uint32_t GetSysColor(int /*index*/) { return 0; }
  virtual SizePx GetClientSize(GdiWindow /*window*/) { return {}; }  // GetClientRect
  virtual int SetBkMode(GdiDc /*dc*/, int /*mode*/) { return 0; }
  virtual uint32_t SetTextColor(GdiDc /*dc*/, uint32_t /*color*/) { return 0; }
  virtual int SetStretchBltMode(GdiDc /*dc*/, int /*mode*/) { return 0; }  // the mode it replaced; 0 on failure
  virtual bool TextOutAt(GdiDc /*dc*/, PointPx /*at*/, std::string_view /*text*/) { return false; }
  virtual SizePx GetTextExtent(GdiDc /*dc*/, std::string_view /*text*/) { return {}; }  // GetTextExtentPoint32
  virtual int GetTextHeight(GdiDc /*dc*/) { return 0; }                                 // tmHeight of GetTextMetrics
  // DrawText into `box`; with kDrawTextCalcRect it only measures, widening or heightening `box`.
  virtual int DrawTextIn(GdiDc /*dc*/, std::string_view /*text*/, EllipseBox& /*box*/, uint32_t /*format*/) {
    return 0;
  }
  virtual bool DrawEdge(GdiDc /*dc*/, const EllipseBox& /*box*/, uint32_t /*edge*/, uint32_t /*flags*/) {
    return false;
  }
  virtual bool SetPixel(GdiDc /*dc*/, PointPx /*at*/, uint32_t /*color*/) { return false; }  // SetPixelV
};

// The process's GDI. Before any is set it is one that makes nothing and draws nothing.
GdiApi& Gdi();
// Puts `api` in place (nullptr: the one that does nothing) and returns the one it replaced.
GdiApi* SetGdi(GdiApi* api);

}  // namespace orv
