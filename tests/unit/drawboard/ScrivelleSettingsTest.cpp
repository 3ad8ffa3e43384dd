/*
 * Runs one list of stored texts through the five setting readers, since each must turn the same
 * text into a usable value by its own range and fallback.
 */
#include <gtest/gtest.h>

#include "drawboard/core/ScrivelleSettings.h"

namespace orv {
namespace {

TEST(ScrivelleSettings, StoredValuesAndTheirFallbacks) {
  struct Case {
    const char* text;
    int color, width;
    SecondaryTool tool;
    bool intro;
    int autoHide;
  };
  // Colour accepts 2 to 9 and otherwise gives 9; width accepts 1 to 7 and otherwise gives 4. Only
  // the number 1 means Rectangle or intro. The auto-hide count has no range, so -3 stays -3, while
  // text without a number gives 0. Surrounding blanks and a form such as "1.0" still read as
  // numbers.
  const Case cases[] = {
      {"1", 9, 1, SecondaryTool::Rectangle, true, 1},   {"2", 2, 2, SecondaryTool::Circle, false, 2},
      {"7", 7, 7, SecondaryTool::Circle, false, 7},     {"8", 8, 4, SecondaryTool::Circle, false, 8},
      {"9", 9, 4, SecondaryTool::Circle, false, 9},     {"10", 9, 4, SecondaryTool::Circle, false, 10},
      {"0", 9, 4, SecondaryTool::Circle, false, 0},     {"-3", 9, 4, SecondaryTool::Circle, false, -3},
      {"5", 5, 5, SecondaryTool::Circle, false, 5},     {"", 9, 4, SecondaryTool::Circle, false, 0},
      {"red", 9, 4, SecondaryTool::Circle, false, 0},   {" 3 ", 3, 3, SecondaryTool::Circle, false, 3},
      {"1.0", 9, 1, SecondaryTool::Rectangle, true, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColorIndexFromSetting(c.text), c.color) << "Color " << c.text;
    EXPECT_EQ(WidthFromSetting(c.text), c.width) << "Line_Width " << c.text;
    EXPECT_EQ(ToolFromSetting(c.text), c.tool) << "Secondary_Tool " << c.text;
    EXPECT_EQ(IntroFromSetting(c.text), c.intro) << "Give_Intro " << c.text;
    EXPECT_EQ(AutoHideCountFromSetting(c.text), c.autoHide) << "AutoHide_Warn " << c.text;
  }
}

}  // namespace
}  // namespace orv
