// The GDI seam on the system's own calls, put in place before the program's first line.
#include <windows.h>

#include <cstring>
#include <new>

#include "frame/core/Gdi.h"

namespace orv {
namespace {

// Forwards the cores' drawing requests to the GDI and USER functions that do them, converting
// between the cores' plain types and the Win32 structs on the way. The one object, g_system, keeps
// no state of its own; g_install hands it to SetGdi during static initialisation. Handles pass
// through unchanged, so whoever asks for a DC, region, pen or bitmap also has to give it back. The
// first assert makes sure that a PAINTSTRUCT fits into PaintRecord::system, where BeginPaint
// builds it.
static_assert(sizeof(PAINTSTRUCT) <= sizeof(PaintRecord::system) && alignof(PAINTSTRUCT) <= 8);
// Compares the sizes only, not the order of the fields; ToRect therefore goes by field name.
static_assert(sizeof(RECT) == sizeof(EllipseBox), "RECT and EllipseBox share their layout");

RECT ToRect(const EllipseBox& b) { return {b.left, b.top, b.right, b.bottom}; }

class Win32Gdi : public GdiApi {
 public:
  GdiDc GetDC(GdiWindow window) override { return ::GetDC(window); }
  int ReleaseDC(GdiWindow window, GdiDc dc) override { return ::ReleaseDC(window, dc); }
  // The PAINTSTRUCT is built inside the caller's record because EndPaint needs the one BeginPaint
  // filled: keep the record intact until then.
  GdiDc BeginPaint(GdiWindow window, PaintRecord& paint) override {
    PAINTSTRUCT* ps = new (paint.system) PAINTSTRUCT{};
    const HDC dc = ::BeginPaint(window, ps);
    paint.left = ps->rcPaint.left;
    paint.top = ps->rcPaint.top;
    paint.right = ps->rcPaint.right;
    paint.bottom = ps->rcPaint.bottom;
    return dc;
  }
  // launder is needed because paint.system is a byte array and the PAINTSTRUCT was made in it by
  // placement new.
  void EndPaint(GdiWindow window, const PaintRecord& paint) override {
    ::EndPaint(window, std::launder(reinterpret_cast<const PAINTSTRUCT*>(paint.system)));
  }
  // Ends with DeleteDC, whereas a DC from GetDC ends with ReleaseDC.
  GdiDc CreateDisplayDC() override { return ::CreateDCA("DISPLAY", nullptr, nullptr, nullptr); }
  GdiDc CreateCompatibleDC(GdiDc dc) override { return ::CreateCompatibleDC(dc); }
  // The bitmap takes the colour format of `dc`. Pass a screen DC: a fresh memory DC holds a
  // monochrome bitmap and would give another one.
  GdiBitmap CreateCompatibleBitmap(GdiDc dc, int width, int height) override {
    return ::CreateCompatibleBitmap(dc, width, height);
  }
  // Returns the object selected before, to be put back before the new one is deleted.
  GdiObject SelectObject(GdiDc dc, GdiObject object) override { return ::SelectObject(dc, object); }
  bool DeleteObject(GdiObject object) override { return ::DeleteObject(object) != FALSE; }
  bool DeleteDC(GdiDc dc) override { return ::DeleteDC(dc) != FALSE; }
  GdiRegion CreateEllipticRgn(int left, int top, int right, int bottom) override {
    return ::CreateEllipticRgn(left, top, right, bottom);
  }
  // After success the system owns the region: the caller must neither use nor delete it.
  bool SetWindowRgn(GdiWindow window, GdiRegion region, bool redraw) override {
    return ::SetWindowRgn(window, region, redraw ? TRUE : FALSE) != 0;
  }
  bool BitBlt(GdiDc dest, const RectPx& d, GdiDc src, PointPx from, uint32_t rop) override {
    return ::BitBlt(dest, d.x, d.y, d.width, d.height, src, from.x, from.y, rop) != FALSE;
  }
  bool StretchBlt(GdiDc dest, const RectPx& d, GdiDc src, const RectPx& s, uint32_t rop) override {
    return ::StretchBlt(dest, d.x, d.y, d.width, d.height, src, s.x, s.y, s.width, s.height, rop) != FALSE;
  }
  bool PatBlt(GdiDc dest, const RectPx& d, uint32_t rop) override {
    return ::PatBlt(dest, d.x, d.y, d.width, d.height, rop) != FALSE;
  }
  GdiObject CreatePen(int width, uint32_t color) override { return ::CreatePen(PS_SOLID, width, color); }
  GdiObject CreateSolidBrush(uint32_t color) override { return ::CreateSolidBrush(color); }
  GdiObject NullBrush() override { return ::GetStockObject(NULL_BRUSH); }
  // ALTERNATE counts crossings, so the middle of a five-pointed star drawn in one stroke stays
  // outside the region.
  GdiRegion CreatePolygonRgn(const PointPx* points, int count) override {
    static_assert(sizeof(POINT) == sizeof(PointPx), "POINT and PointPx share their layout");
    return ::CreatePolygonRgn(reinterpret_cast<const POINT*>(points), count, ALTERNATE);
  }
  bool FillRgn(GdiDc dc, GdiRegion region, GdiObject brush) override {
    return ::FillRgn(dc, region, static_cast<HBRUSH>(brush)) != FALSE;
  }
  int SetROP2(GdiDc dc, int mode) override { return ::SetROP2(dc, mode); }
  // LineTo leaves out the end point: from (0,0) to (5,0) colours x 0 to 4.
  bool Line(GdiDc dc, PointPx from, PointPx to) override {
    return ::MoveToEx(dc, from.x, from.y, nullptr) && ::LineTo(dc, to.x, to.y);
  }
  bool Rectangle(GdiDc dc, const EllipseBox& b) override {
    return ::Rectangle(dc, b.left, b.top, b.right, b.bottom) != FALSE;
  }
  bool Ellipse(GdiDc dc, const EllipseBox& b) override {
    return ::Ellipse(dc, b.left, b.top, b.right, b.bottom) != FALSE;
  }

  bool FillRect(GdiDc dc, const RectPx& a, GdiObject brush) override {
    // Right and bottom are exclusive: x 10 with width 5 gives right 15 and fills columns 10 to 14.
    const RECT r{a.x, a.y, a.x + a.width, a.y + a.height};
    return ::FillRect(dc, &r, static_cast<HBRUSH>(brush)) != 0;
  }
  SizePx GetBitmapSize(GdiBitmap bitmap) override {
    BITMAP info{};
    if (!::GetObjectA(bitmap, sizeof(info), &info)) return {};
    return {info.bmWidth, info.bmHeight};
  }
  GdiBitmap LoadBitmapResource(GdiModule module, const char* name) override {
    // Zero width and height without LR_DEFAULTSIZE keep the resource's own size.
    return static_cast<HBITMAP>(::LoadImageA(module, name, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
  }
  GdiFont CreateTextFont(const FontSpec& font) override {
    LOGFONTA lf{};
    lf.lfHeight = font.height;
    lf.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = font.italic ? 1 : 0;
    lf.lfCharSet = DEFAULT_CHARSET;
    // Copies at most 31 characters into the zeroed 32-byte field, so the terminator stays and a
    // longer name is cut.
    std::strncpy(lf.lfFaceName, font.face.c_str(), LF_FACESIZE - 1);
    return ::CreateFontIndirectA(&lf);
  }
  GdiObject DefaultGuiFont() override { return ::GetStockObject(DEFAULT_GUI_FONT); }
  int GetDeviceCaps(GdiDc dc, int index) override { return ::GetDeviceCaps(dc, index); }
  uint32_t GetSysColor(int index) override { return ::GetSysColor(index); }
  SizePx GetClientSize(GdiWindow window) override {
    RECT r{};
    ::GetClientRect(window, &r);
    // A client rectangle starts at 0,0, so right and bottom are the size.
    return {r.right, r.bottom};
  }
  int SetBkMode(GdiDc dc, int mode) override { return ::SetBkMode(dc, mode); }
  uint32_t SetTextColor(GdiDc dc, uint32_t color) override { return ::SetTextColor(dc, color); }
  int SetStretchBltMode(GdiDc dc, int mode) override { return ::SetStretchBltMode(dc, mode); }
  bool TextOutAt(GdiDc dc, PointPx at, std::string_view text) override {
    // The length is passed because a string_view need not end in a null.
    return ::TextOutA(dc, at.x, at.y, text.data(), static_cast<int>(text.size())) != FALSE;
  }
  SizePx GetTextExtent(GdiDc dc, std::string_view text) override {
    SIZE extent{};
    ::GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &extent);
    return {extent.cx, extent.cy};
  }
  int GetTextHeight(GdiDc dc) override {
    TEXTMETRICA tm{};
    ::GetTextMetricsA(dc, &tm);
    return tm.tmHeight;
  }
  int DrawTextIn(GdiDc dc, std::string_view text, EllipseBox& box, uint32_t format) override {
    RECT r = ToRect(box);
    const int height = ::DrawTextA(dc, text.data(), static_cast<int>(text.size()), &r, format);
    // With DT_CALCRECT the call draws nothing and resizes the rectangle instead; copying it back
    // gives the caller the measured box.
    box = {r.left, r.top, r.right, r.bottom};
    return height;
  }
  bool DrawEdge(GdiDc dc, const EllipseBox& box, uint32_t edge, uint32_t flags) override {
    // A local copy, so BF_ADJUST in `flags` does not shrink the caller's box.
    RECT r = ToRect(box);
    return ::DrawEdge(dc, &r, edge, flags) != FALSE;
  }
  bool SetPixel(GdiDc dc, PointPx at, uint32_t color) override { return ::SetPixelV(dc, at.x, at.y, color) != FALSE; }
};

// Has to stay above g_install: objects of one file are initialised in the order of their
// definitions.
Win32Gdi g_system;

// Every program that links the window layer compiles this file in (frame/CMakeLists.txt), so the system's
// GDI is in place before anything draws, whether or not the program has a Program object.
struct Install {
  Install() { SetGdi(&g_system); }
} g_install;

}  // namespace
}  // namespace orv
