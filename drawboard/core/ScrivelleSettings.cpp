// Reading Scrivelle's settings text into values, with each key's fallback.
#include "drawboard/core/ScrivelleSettings.h"

#include "frame/core/NumberText.h"

namespace orv {

// Turns stored text into values the pen state can take, replacing unusable width and colour
// numbers with the default instead of moving them to the nearest limit: a width of 12 becomes 4,
// not 7.
int ColorIndexFromSetting(std::string_view text) {
  const int32_t n = WholeOr(text, kDefaultColorIndex);
  return n >= kFirstColorIndex && n <= 8 ? n : kDefaultColorIndex;
}

int WidthFromSetting(std::string_view text) {
  const int32_t n = WholeOr(text, kDefaultWidth);
  return n >= kMinWidth && n <= kMaxWidth ? n : kDefaultWidth;
}

SecondaryTool ToolFromSetting(std::string_view text) {
  // Compared unrounded, so a parsed 1.5 is not 1 and gives Circle.
  const std::optional<double> n = ParseNumber(text);
  return n && *n == 1 ? SecondaryTool::Rectangle : SecondaryTool::Circle;
}

bool IntroFromSetting(std::string_view text) {
  const std::optional<double> n = ParseNumber(text);
  return n && *n == 1;
}

int AutoHideCountFromSetting(std::string_view text) { return WholeOr(text, 0); }

}  // namespace orv
