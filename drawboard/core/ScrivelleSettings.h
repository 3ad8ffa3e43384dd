// Scrivelle's stored settings: the keys, their defaults and the fallbacks of the values read.
#pragma once
#include <string_view>

#include "drawboard/core/PenState.h"

namespace orv {

inline constexpr const char* kScrivelleSection = "Scrivelle";
inline constexpr const char* kGeneralSection = "General";

// Color: 2 to 8 kept, anything else (9 itself, the hidden 1, text that is no number) gives 9.
int ColorIndexFromSetting(std::string_view text);
// Line_Width: 1 to 7 kept, anything else gives 4.
int WidthFromSetting(std::string_view text);
// Secondary_Tool: the number 1 is Rectangle, anything else Circle.
SecondaryTool ToolFromSetting(std::string_view text);
// Give_Intro: only the number 1 opens the introduction.
bool IntroFromSetting(std::string_view text);
// AutoHide_Warn: how often the advice was shown; text that is no number counts as 0.
int AutoHideCountFromSetting(std::string_view text);

}  // namespace orv
