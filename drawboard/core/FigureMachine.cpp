// Figures on the surface: each event changes the flags and asks the canvas for the figures it draws.
#include "drawboard/core/FigureMachine.h"

#include <cmath>

namespace orv {
namespace {

double Radius(PointPx centre, PointPx through) {
  const double dx = through.x - centre.x, dy = through.y - centre.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// Rubber figures are always XOR, so that drawing one twice leaves the picture as it was.
void FigureMachine::RubberLine() {
  m_canvas.DrawLine(AnchorPoint, RubberPoint, kRubberColor, PenMode::Xor);
  m_current = RubberPoint;
}

void FigureMachine::RubberBox() {
  m_canvas.DrawBox(AnchorPoint, RubberPoint, kRubberColor, PenMode::Xor);
  m_current = RubberPoint;
}

void FigureMachine::RubberCircle(PointPx through) {
  m_canvas.DrawCircle(AnchorPoint, Radius(AnchorPoint, through), kRubberColor, PenMode::Xor);
  m_current = AnchorPoint;
}

void FigureMachine::StartLine(PointPx at) {
  LineMode = true;
  m_mode = PenMode::Xor;
  AnchorPoint = at;
  RubberPoint = at;
  RubberLine();
}

void FigureMachine::Form_MouseDown(int button, int shift, int x, int y) {
  // The middle button is ignored: its release could never finish a figure it began.
  if (button != kLeftButton && button != kRightButton) return;
  // One figure at a time: the figures share one anchor, so a second button's figure would erase the
  // first one's rubber band at the wrong place and leave it inverted on the picture.
  if (PenDown || LineMode || CircleMode || RectMode) return;
  const PointPx at{x, y};
  m_current = at;
  if (button == kLeftButton) {
    PenDown = true;
    if (shift & kShiftMask) StartLine(at);
    return;
  }
  m_mode = PenMode::Xor;
  AnchorPoint = at;
  RubberPoint = at;
  if (m_pen.Tool() == SecondaryTool::Rectangle) {
    RubberBox();
    RectMode = true;
  } else {
    RubberCircle(RubberPoint);
    CircleMode = true;
  }
}

void FigureMachine::Form_MouseMove(int /*button*/, int shift, int x, int y) {
  const PointPx at{x, y};
  if (PenDown && LineMode) {
    if (!(shift & kShiftMask)) return;
    RubberLine();  // erase
    RubberPoint = at;
    RubberLine();
  } else if (PenDown) {
    m_canvas.DrawLine(m_current, at, m_pen.PenColor, m_mode);
    m_current = at;
    if (shift & kShiftMask) StartLine(at);  // the stroke turns into a straight line anchored here
  } else if (CircleMode) {
    const PointPx old = RubberPoint;
    RubberCircle(at);
    RubberCircle(old);  // erase
    RubberPoint = at;
  } else if (RectMode) {
    RubberBox();  // erase
    RubberPoint = at;
    RubberBox();
  }
}

void FigureMachine::Form_MouseUp(int button, int /*shift*/, int x, int y) {
  if (button == kMiddleButton) return;
  const PointPx at{x, y};
  if (button == kRightButton) {
    if (RectMode) {
      m_mode = PenMode::Copy;
      m_canvas.DrawBox(AnchorPoint, at, m_pen.PenColor, PenMode::Copy);
      m_current = at;
      RectMode = false;
    } else if (CircleMode) {
      m_mode = PenMode::Copy;
      m_canvas.DrawCircle(AnchorPoint, Radius(AnchorPoint, RubberPoint), m_pen.PenColor, PenMode::Copy);
      m_current = AnchorPoint;
      CircleMode = false;
    }
    return;
  }
  if (LineMode) {
    m_mode = PenMode::Copy;
    if (m_pen.ArrowHeads())
      m_canvas.FillArrowHead(ArrowHeadFor(AnchorPoint, RubberPoint, m_pen.Width()), m_pen.PenColor);
    m_canvas.DrawLine(AnchorPoint, at, m_pen.PenColor, PenMode::Copy);
    m_current = at;
    LineMode = false;
  }
  PenDown = false;
}

void FigureMachine::SetWidthKey(int width) {
  // Not while a rubber band is up: it must be erased with the width it was drawn with.
  if (LineMode || CircleMode || RectMode) return;
  m_pen.SetWidth(width);
  m_canvas.SetPenWidth(width);
}

void FigureMachine::Form_KeyDown(int keyCode, int /*shift*/) {
  if (keyCode >= '1' && keyCode <= '7') {
    SetWidthKey(keyCode - '0');
    return;
  }
  if (const int colorIndex = ColorIndexOfKey(keyCode)) {
    m_pen.SetColor(colorIndex);
    return;
  }
  switch (keyCode) {
    case kKeyA:
      m_pen.ToggleArrowHeads();
      break;
    case kKeyC:
      m_pen.SetSecondaryTool(SecondaryTool::Circle);
      break;
    case kKeyR:
      m_pen.SetSecondaryTool(SecondaryTool::Rectangle);
      break;
    case kKeyReturn:
    case kKeyE:
      m_trayIconClick();
      break;
    case kKeyEscape:
      if (RectMode) {
        RubberBox();
        m_mode = PenMode::Copy;
        RectMode = false;
      } else if (CircleMode) {
        RubberCircle(RubberPoint);
        m_mode = PenMode::Copy;
        CircleMode = false;
      } else if (LineMode) {
        RubberLine();
        m_mode = PenMode::Copy;
        LineMode = false;  // the pen stays down: the next move goes on freehand
      } else {
        m_trayIconClick();
      }
      break;
    default:  // F1, the keypad's digits and every other key
      break;
  }
}

void FigureMachine::Form_KeyUp(int /*keyCode*/, int shift) {
  if (!(PenDown && LineMode) || shift != 0) return;
  RubberLine();
  LineMode = false;
  m_mode = PenMode::Copy;
  PenDown = false;
}

void FigureMachine::ResetVars() {
  PenDown = LineMode = CircleMode = RectMode = false;
  m_mode = PenMode::Copy;
}

}  // namespace orv
