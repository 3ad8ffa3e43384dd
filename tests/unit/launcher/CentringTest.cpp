#include <gtest/gtest.h>

#include "launcher/core/Centring.h"

namespace orv {
namespace {

TEST(Centring, HalvesEachSizeWithWholeNumberDivision) {
  struct Case {
    double screenW, screenH, windowW, windowH;
    TwipsPoint origin;
  } cases[] = {
      {19200, 12000, 4980, 3000, {7110, 4500}},  // the splash on 1280 x 800 at 15 twips per pixel
      {19200, 12000, 4981, 3001, {7110, 4500}},  // odd sizes lose their remainder
      {19201, 12001, 4980, 3000, {7110, 4500}},     {15360, 9216, 6180, 4710, {4590, 2253}},
      {19200.5, 12000, 4980.5, 3000, {7110, 4500}},  // halves to even: 19200, 4980
      {19201.5, 12000, 4981.5, 3000, {7110, 4500}},  // 19202 \ 2 - 4982 \ 2
      {3000, 2000, 4980, 3000, {-990, -500}},        // larger than the screen
  };
  for (const auto& c : cases)
    EXPECT_EQ(CentredOrigin(c.screenW, c.screenH, c.windowW, c.windowH), c.origin) << c.screenW << " " << c.windowW;
}

}  // namespace
}  // namespace orv
