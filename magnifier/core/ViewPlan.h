// The magnified paint as a short list of drawing requests: the plain stretch, or the screen-edge cases.
#pragma once
#include <array>
#include <cstddef>

#include "frame/core/Geometry.h"
#include "magnifier/core/WatchState.h"

namespace orv {

enum class DrawKind {
  Black,   // StretchBlt with BLACKNESS onto dest
  Copy,    // StretchBlt with SRCCOPY from src on the screen onto dest
  Corner,  // BitBlt of the corner picture from (src.x, src.y) onto dest
};

struct DrawRequest {
  DrawKind kind = DrawKind::Black;
  RectPx dest;
  RectPx src;
  bool operator==(const DrawRequest&) const = default;
};

// At most four requests; no allocation, so a paint cannot fail half way for want of memory.
class ViewPlan {
 public:
  void Add(const DrawRequest& request) {
    if (m_count < m_steps.size()) m_steps[m_count++] = request;
  }
  size_t size() const { return m_count; }
  const DrawRequest& operator[](size_t i) const { return m_steps[i]; }
  const DrawRequest* begin() const { return m_steps.data(); }
  const DrawRequest* end() const { return m_steps.data() + m_count; }

 private:
  std::array<DrawRequest, 4> m_steps{};
  size_t m_count = 0;
};

// What PaintView draws for the state as it stands (source, zoom, view size, screen size).
ViewPlan PlanView(const WatchState& s);

// The screen-edge part alone, for overflow amounts that are not both 0.
ViewPlan PlanClippedView(const WatchState& s, Overflow overflow);

}  // namespace orv
