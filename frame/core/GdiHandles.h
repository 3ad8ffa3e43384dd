// Owners of GDI handles and scopes for DCs, paints and selections, so GDI stays balanced by construction.
#pragma once
#include <utility>

#include "frame/core/Gdi.h"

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
  using Handle = GdiDc;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { Gdi().DeleteDC(h); }
};
template <typename T>
struct GdiObjectTraits {
  using Handle = T;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { Gdi().DeleteObject(h); }
};

using UniqueDc = UniqueHandle<DcTraits>;
using UniqueBitmap = UniqueHandle<GdiObjectTraits<HBITMAP__*>>;
using UniqueRegion = UniqueHandle<GdiObjectTraits<HRGN__*>>;
using UniqueBrush = UniqueHandle<GdiObjectTraits<HBRUSH__*>>;
using UniquePen = UniqueHandle<GdiObjectTraits<HPEN__*>>;
using UniqueFont = UniqueHandle<GdiObjectTraits<HFONT__*>>;

// GetDC/ReleaseDC on the same window (nullptr for the whole screen).
class ScopedGetDc {
 public:
  explicit ScopedGetDc(GdiWindow window) : m_window(window), m_dc(Gdi().GetDC(window)) {}
  ~ScopedGetDc() {
    if (m_dc) Gdi().ReleaseDC(m_window, m_dc);
  }
  ScopedGetDc(const ScopedGetDc&) = delete;
  ScopedGetDc& operator=(const ScopedGetDc&) = delete;
  GdiDc get() const { return m_dc; }

 private:
  GdiWindow m_window;
  GdiDc m_dc;
};

class ScopedPaint {
 public:
  explicit ScopedPaint(GdiWindow window) : m_window(window), m_dc(Gdi().BeginPaint(window, m_paint)) {}
  ~ScopedPaint() { Gdi().EndPaint(m_window, m_paint); }
  ScopedPaint(const ScopedPaint&) = delete;
  ScopedPaint& operator=(const ScopedPaint&) = delete;
  GdiDc get() const { return m_dc; }
  const PaintRecord& Area() const { return m_paint; }

 private:
  GdiWindow m_window;
  PaintRecord m_paint;
  GdiDc m_dc;
};

// Selects an object into a DC and puts the old one back at the end of the scope. No object (one that could
// not be made) selects nothing, and the DC keeps what it has.
class ScopedSelect {
 public:
  ScopedSelect(GdiDc dc, GdiObject object) : m_dc(dc), m_old(object ? Gdi().SelectObject(dc, object) : nullptr) {}
  ~ScopedSelect() {
    if (m_old) Gdi().SelectObject(m_dc, m_old);
  }
  ScopedSelect(const ScopedSelect&) = delete;
  ScopedSelect& operator=(const ScopedSelect&) = delete;

 private:
  GdiDc m_dc;
  GdiObject m_old;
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
  bool Create(GdiDc compatibleWith, int width, int height) {
    Reset();
    m_dc.reset(Gdi().CreateCompatibleDC(compatibleWith));
    if (!m_dc) return false;
    m_bitmap.reset(Gdi().CreateCompatibleBitmap(compatibleWith, width > 0 ? width : 1, height > 0 ? height : 1));
    if (m_bitmap) m_oldBitmap = Gdi().SelectObject(m_dc.get(), m_bitmap.get());
    if (!m_oldBitmap) {
      Reset();
      return false;
    }
    m_width = width;
    m_height = height;
    return true;
  }
  void Reset() {
    if (m_dc && m_oldBitmap) Gdi().SelectObject(m_dc.get(), m_oldBitmap);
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
  GdiDc Dc() const { return m_dc.get(); }
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  explicit operator bool() const { return static_cast<bool>(m_dc); }

 private:
  UniqueDc m_dc;
  UniqueBitmap m_bitmap;
  GdiObject m_oldBitmap = nullptr;
  int m_width = 0, m_height = 0;
};

}  // namespace orv
