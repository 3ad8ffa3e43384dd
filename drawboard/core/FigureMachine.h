// The drawing surface's figure state machine: freehand strokes, the straight line with its rubber band,
// the right button's rectangle or circle, the keys, and ResetVars. Nothing drawn is kept.
#pragma once
#include <cstdint>
#include <functional>

#include "drawboard/core/PenState.h"
#include "drawboard/core/ScrivelleCanvas.h"
#include "frame/core/Geometry.h"
#include "frame/core/InputCodes.h"

namespace orv {

class FigureMachine {
 public:
  // `trayIconClick` ends drawing (Enter, E, Escape with no figure up).
  FigureMachine(ScrivelleCanvas& canvas, PenState& pen, std::function<void()> trayIconClick)
      : m_canvas(canvas), m_pen(pen), m_trayIconClick(std::move(trayIconClick)) {}

  void Form_MouseDown(int button, int shift, int x, int y);
  void Form_MouseMove(int button, int shift, int x, int y);
  void Form_MouseUp(int button, int shift, int x, int y);
  void Form_KeyDown(int keyCode, int shift);
  void Form_KeyUp(int keyCode, int shift);
  // Ends any figure in progress without erasing anything: the surface is hidden by then.
  void ResetVars();

  bool PenDown = false;
  bool LineMode = false;
  bool CircleMode = false;
  bool RectMode = false;
  PointPx AnchorPoint, RubberPoint;
  PointPx CurrentPosition() const { return m_current; }
  PenMode Mode() const { return m_mode; }

 private:
  void StartLine(PointPx at);
  void RubberLine();
  void RubberBox();
  void RubberCircle(PointPx through);
  void SetWidthKey(int width);

  ScrivelleCanvas& m_canvas;
  PenState& m_pen;
  std::function<void()> m_trayIconClick;
  PointPx m_current;
  PenMode m_mode = PenMode::Copy;
};

}  // namespace orv
