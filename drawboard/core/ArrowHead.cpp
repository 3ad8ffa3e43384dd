// Arrow-head geometry: the direction in single precision, every corner made whole half to even.
#include "drawboard/core/ArrowHead.h"

#include <cmath>

#include "frame/core/NumberText.h"

namespace orv {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kPiOver8 = 0.39269908169872375;

int32_t Whole(double value) { return static_cast<int32_t>(RoundHalfEven(value)); }

}  // namespace

ArrowHead ArrowHeadFor(PointPx tail, PointPx tip, int width) {
  // y grows downwards on the screen, so the angle is measured with y turned up.
  float theta;
  if (tip.x == tail.x) {
    theta = static_cast<float>(tail.y > tip.y ? kPi / 2 : -kPi / 2);
  } else {
    theta = static_cast<float>(std::atan(static_cast<double>(tail.y - tip.y) / static_cast<double>(tip.x - tail.x)));
    if (tip.x < tail.x) theta = static_cast<float>(theta + kPi);
  }
  const double t = theta;
  const double length = 15 + 3 * width;
  const PointPx point{Whole(tip.x + 2.1 * width * std::cos(t)), Whole(tip.y - 2.1 * width * std::sin(t))};
  auto wing = [&](double angle) {
    return PointPx{Whole(point.x + length * std::cos(angle)), Whole(point.y - length * std::sin(angle))};
  };
  const PointPx w1 = wing(t + kPi + kPiOver8);
  const PointPx w2 = wing(t + kPi - kPiOver8);
  return {w2, w1, point, w2};
}

}  // namespace orv
