// The zoom window's drawing pass.
#include "freeze/core/FrozenView.h"

namespace orv {

FrozenViewPass::FrozenViewPass(GdiWindow view, GdiDc frozen, GdiDc badgeBox, GdiDc sheet)
    : m_frozen(frozen), m_badgeBox(badgeBox), m_sheet(sheet) {
  if (view) m_target.emplace(view);
}

void FrozenViewPass::CopyView(const RectPx& dest, const PointPx& src) {
  if (Target() && m_frozen) Gdi().BitBlt(Target(), dest, m_frozen, src, kRopSrcCopy);
}

bool FrozenViewPass::StretchView(const RectPx& dest, const RectPx& src) {
  if (!Target() || !m_frozen) return false;
  return Gdi().StretchBlt(Target(), dest, m_frozen, src, kRopSrcCopy);
}

void FrozenViewPass::DrawBadge(const PointPx& cell) {
  if (!m_sheet) return;
  const RectPx box{0, 0, kBadgeWidth, kBadgeHeight};
  // The box keeps the cell for its own repaints; the window shows it now, drawn over the box's place.
  if (m_badgeBox) Gdi().BitBlt(m_badgeBox, box, m_sheet, cell, kRopSrcCopy);
  if (Target()) Gdi().BitBlt(Target(), box, m_sheet, cell, kRopSrcCopy);
}

}  // namespace orv
