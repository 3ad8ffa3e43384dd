// Centring arithmetic, done the way the window layer's whole twips expect it.
#include "launcher/core/Centring.h"

#include "frame/core/NumberText.h"

namespace orv {
namespace {

int64_t Whole(double value) { return static_cast<int64_t>(RoundHalfEven(value)); }

int32_t CentredEdge(double screen, double window) {
  // C++ division truncates toward zero, as whole-number division does.
  return static_cast<int32_t>(Whole(screen) / 2 - Whole(window) / 2);
}

}  // namespace

TwipsPoint CentredOrigin(double screenWidth, double screenHeight, double windowWidth, double windowHeight) {
  return {CentredEdge(screenWidth, windowWidth), CentredEdge(screenHeight, windowHeight)};
}

}  // namespace orv
