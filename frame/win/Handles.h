// Owners of Win32 handles and scopes for DCs, paints and selections, so GDI stays balanced by construction.
#pragma once
#include <windows.h>

#include <utility>

namespace orv {

template <typename Traits>
class UniqueHandle {
 public:
  using Handle = typename Traits::Handle;
  UniqueHandle() = default;
  explicit UniqueHandle(Handle h) : m_handle(h) {}
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  UniqueHandle(UniqueHandle&& other) noexcept : m_handle(other.release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    reset(other.release());
    return *this;
  }
  ~UniqueHandle() { reset(); }

  Handle get() const { return m_handle; }
  explicit operator bool() const { return m_handle != Traits::Invalid(); }
  // For handles the system takes over (a region given to SetWindowRgn).
  Handle release() { return std::exchange(m_handle, Traits::Invalid()); }
  void reset(Handle h = Traits::Invalid()) {
    if (m_handle != Traits::Invalid()) Traits::Close(m_handle);
    m_handle = h;
  }

 private:
  Handle m_handle = Traits::Invalid();
};

struct DcTraits {
  using Handle = HDC;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { DeleteDC(h); }
};
template <typename T>
struct GdiObjectTraits {
  using Handle = T;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { DeleteObject(h); }
};
struct MenuTraits {
  using Handle = HMENU;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { DestroyMenu(h); }
};
struct IconTraits {
  using Handle = HICON;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { DestroyIcon(h); }
};
struct CursorTraits {
  using Handle = HCURSOR;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { DestroyCursor(h); }
};
struct KernelHandleTraits {
  using Handle = HANDLE;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { CloseHandle(h); }
};
struct RegKeyTraits {
  using Handle = HKEY;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { RegCloseKey(h); }
};

using UniqueDc = UniqueHandle<DcTraits>;
using UniqueBitmap = UniqueHandle<GdiObjectTraits<HBITMAP>>;
using UniqueRegion = UniqueHandle<GdiObjectTraits<HRGN>>;
using UniqueBrush = UniqueHandle<GdiObjectTraits<HBRUSH>>;
using UniquePen = UniqueHandle<GdiObjectTraits<HPEN>>;
using UniqueFont = UniqueHandle<GdiObjectTraits<HFONT>>;
using UniqueMenu = UniqueHandle<MenuTraits>;
using UniqueIcon = UniqueHandle<IconTraits>;
using UniqueCursor = UniqueHandle<CursorTraits>;
using UniqueKernelHandle = UniqueHandle<KernelHandleTraits>;
using UniqueRegKey = UniqueHandle<RegKeyTraits>;

// GetDC/ReleaseDC on the same window (0 for the whole screen).
class ScopedGetDc {
 public:
  explicit ScopedGetDc(HWND window) : m_window(window), m_dc(GetDC(window)) {}
  ~ScopedGetDc() {
    if (m_dc) ReleaseDC(m_window, m_dc);
  }
  ScopedGetDc(const ScopedGetDc&) = delete;
  ScopedGetDc& operator=(const ScopedGetDc&) = delete;
  HDC get() const { return m_dc; }

 private:
  HWND m_window;
  HDC m_dc;
};

class ScopedPaint {
 public:
  explicit ScopedPaint(HWND window) : m_window(window) { m_dc = BeginPaint(window, &m_ps); }
  ~ScopedPaint() { EndPaint(m_window, &m_ps); }
  ScopedPaint(const ScopedPaint&) = delete;
  ScopedPaint& operator=(const ScopedPaint&) = delete;
  HDC get() const { return m_dc; }
  const RECT& Area() const { return m_ps.rcPaint; }

 private:
  HWND m_window;
  PAINTSTRUCT m_ps{};
  HDC m_dc;
};

// Selects an object into a DC and puts the old one back at the end of the scope.
class ScopedSelect {
 public:
  ScopedSelect(HDC dc, HGDIOBJ object) : m_dc(dc), m_old(SelectObject(dc, object)) {}
  ~ScopedSelect() {
    if (m_old) SelectObject(m_dc, m_old);
  }
  ScopedSelect(const ScopedSelect&) = delete;
  ScopedSelect& operator=(const ScopedSelect&) = delete;

 private:
  HDC m_dc;
  HGDIOBJ m_old;
};

// A memory DC with its own bitmap; torn down in the safe order: old bitmap back
// into the DC, then the DC deleted, then the bitmap.
class MemoryCanvas {
 public:
  MemoryCanvas() = default;
  MemoryCanvas(const MemoryCanvas&) = delete;
  MemoryCanvas& operator=(const MemoryCanvas&) = delete;
  ~MemoryCanvas() { Reset(); }

  // (Re)creates a canvas compatible with the given DC, keeping nothing of the old one.
  bool Create(HDC compatibleWith, int width, int height) {
    Reset();
    m_dc.reset(CreateCompatibleDC(compatibleWith));
    m_bitmap.reset(CreateCompatibleBitmap(compatibleWith, width > 0 ? width : 1, height > 0 ? height : 1));
    if (!m_dc || !m_bitmap) {
      Reset();
      return false;
    }
    m_oldBitmap = SelectObject(m_dc.get(), m_bitmap.get());
    m_width = width;
    m_height = height;
    return true;
  }
  void Reset() {
    if (m_dc && m_oldBitmap) SelectObject(m_dc.get(), m_oldBitmap);
    m_oldBitmap = nullptr;
    m_dc.reset();
    m_bitmap.reset();
    m_width = m_height = 0;
  }
  void Swap(MemoryCanvas& other) {
    std::swap(m_dc, other.m_dc);
    std::swap(m_bitmap, other.m_bitmap);
    std::swap(m_oldBitmap, other.m_oldBitmap);
    std::swap(m_width, other.m_width);
    std::swap(m_height, other.m_height);
  }
  HDC Dc() const { return m_dc.get(); }
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  explicit operator bool() const { return static_cast<bool>(m_dc); }

 private:
  UniqueDc m_dc;
  UniqueBitmap m_bitmap;
  HGDIOBJ m_oldBitmap = nullptr;
  int m_width = 0, m_height = 0;
};

}  // namespace orv
